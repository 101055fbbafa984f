#include <gmock/gmock.h>

#include "common/Game.h"
#include "common/MainStates/WinCycle.h"
#include "common/Platform.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// The music starts after the first win's roll-up, and has faded in two seconds later.
void StartTheMusic(Play& play) {
    play.Round("small-win");
    for (int frame = 0; frame < 120; ++frame) play.session.Step();
}

// The music's volumes in a losing spin once it plays: those set before the spin's arrival in idle, and those from then on.
struct SpinVolumes {
    std::vector<double> spinning, after;
};

SpinVolumes LosingSpin(Play& play) {
    StartTheMusic(play);
    play.trace.clear();
    play.Round("no-win");
    for (int frame = 0; frame < 150; ++frame) play.session.Step();
    const int idle = play.FrameOf("state Main:idle");
    SpinVolumes volumes;
    for (const std::string& line : play.Lines({"Main.SetVoiceVolume"}))
        (std::stoi(line) >= idle ? volumes.after : volumes.spinning).push_back(std::stod(line.substr(line.rfind(' '))));
    return volumes;
}

// The reel-spin sound ducks the music to a level of its own here, after the game's duck at the spin's start.
constexpr std::string_view ReelSpinLevel = "[layout.SOUND.SPIN_SOUND]\nUNDERSCORE_DUCKING_REEL_SPIN = \"0.7\"\n";

// A spin ducks the music as it starts only where the layout has the section. A losing spin lets it rise back over the
// layout's time; at a ducking level of 1, a fade of no length, or without the section, it is set straight to full volume.
TEST(QIM198Ducking, ALosingSpinBringsTheMusicBack) {
    const struct {
        std::string layout;
        bool ducks, fades;
        bool withoutSection = false;
    } cases[] = {
        {"", true, true},
        {"[layout.GAME_FEATURE.REELSPIN_DUCKING]\nDUCK_VALUE = \"1.0\"\nFADE_IN_TIME = \"1.5\"\n", false, false},
        {"[layout.GAME_FEATURE.REELSPIN_DUCKING]\nDUCK_VALUE = \"0.4\"\nFADE_IN_TIME = \"0\"\n", true, false},
        {"", false, false, true},
    };
    for (const auto& c : cases) {
        Play play(PackConfig("game-QIM198", std::string(ReelSpinLevel) + c.layout));
        if (c.withoutSection) play.game().LYT.Erase("FEATURE.REELSPIN_DUCKING");
        const SpinVolumes volumes = LosingSpin(play);
        EXPECT_EQ(std::count(volumes.spinning.begin(), volumes.spinning.end(), 0.4) > 0, c.ducks) << c.layout;
        ASSERT_THAT(volumes.after, Not(IsEmpty())) << c.layout;
        EXPECT_DOUBLE_EQ(volumes.after.back(), 1) << c.layout;
        EXPECT_EQ(std::any_of(volumes.after.begin(), volumes.after.end(), [](double v) { return v > 0.4 && v < 1; }), c.fades) << c.layout;
    }
}

// A spin that starts while the music still rises ends the rise: the music stays ducked until the reels stop.
TEST(QIM198Ducking, ASpinDuringTheRiseStaysDucked) {
    Play play(PackConfig("game-QIM198"));
    StartTheMusic(play);
    play.Round("no-win");
    for (int frame = 0; frame < 20; ++frame) play.session.Step();
    play.trace.clear();
    play.Start("no-win");
    ASSERT_TRUE(play.Until("Main:idle"));
    const int spin = play.FrameOf("state Main:spin");
    int set = 0;
    for (const std::string& line : play.Lines({"Main.SetVoiceVolume"})) {
        if (std::stoi(line) <= spin) continue;
        EXPECT_LE(std::stod(line.substr(line.rfind(' '))), 0.4) << line;
        ++set;
    }
    EXPECT_GT(set, 0);
}

TEST(QIM198Ducking, AWinningSpinLeavesTheMusicDucked) {
    Play play(PackConfig("game-QIM198"));
    StartTheMusic(play);
    play.trace.clear();
    play.Start("small-win");
    ASSERT_TRUE(play.Until("Main:winCycle"));
    EXPECT_THAT(play.Lines({"Main.SetVoiceVolume", " 0.4"}), Not(IsEmpty()));
    EXPECT_THAT(play.Lines({"event SpinUnderscoreFadeIn"}), IsEmpty());
}

// On the touch platforms the pop-up dim is the centre pixel of "ReelFade" in the win cycle, and the shared dim elsewhere.
TEST(QIM198Dim, TheReelFadeDimsOnlyTheWinCycle) {
    Play play(PackConfig("game-QIM198"), "TABLET/VRX");
    play.Round("no-win");
    play.trace.clear();
    play.game().Platform->UI->DrawDimOverlay(50);
    EXPECT_THAT(play.Lines({"\"common_Dim\"", " 50 "}), Not(IsEmpty()));
    EXPECT_THAT(play.Lines({"\"ReelFade\""}), IsEmpty());
    play.Start("small-win");
    ASSERT_TRUE(play.Until("Main:winCycle"));
    play.trace.clear();
    play.game().Platform->UI->DrawDimOverlay(50);
    EXPECT_THAT(play.Lines({"\"ReelFade\"", " 50 ", "720,450,721,451"}), Not(IsEmpty()));
    EXPECT_THAT(play.Lines({"\"common_Dim\""}), IsEmpty());
}

TEST(QIM198ReturnFromBonus, WinningSymbolsDrawAsTheMainWinCycleDrawsThem) {
    Play play(PackConfig("game-QIM198"));
    StageStates& main = play.game().MainStates;
    EXPECT_EQ(main.returnFromBonusWinCycle->DrawSymbolMovieAtPosition.Get(), main.winCycle->DrawSymbolMovieAtPosition.Get());
}

}  // namespace
}  // namespace rw::test
