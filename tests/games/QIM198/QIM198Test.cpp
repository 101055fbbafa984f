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

// The music's volumes from the second losing spin's arrival in idle on.
std::vector<double> VolumesAfterLosingSpin(Play& play) {
    play.Round("no-win");
    play.trace.clear();
    play.Round("no-win");
    for (int frame = 0; frame < 150; ++frame) play.session.Step();
    const int idle = play.FrameOf("state Main:idle");
    std::vector<double> volumes;
    for (const std::string& line : play.Lines({"Main.SetVoiceVolume"}))
        if (std::stoi(line) >= idle) volumes.push_back(std::stod(line.substr(line.rfind(' '))));
    return volumes;
}

// A losing spin lets the ducked music rise back over the layout's time; at a ducking level of 1, a fade of no length, or
// without the layout's section, it is set straight to full volume.
TEST(QIM198Ducking, ALosingSpinBringsTheMusicBack) {
    const struct {
        std::string layout;
        bool fades;
        bool withoutSection = false;
    } cases[] = {
        {"", true},
        {"[layout.GAME_FEATURE.REELSPIN_DUCKING]\nDUCK_VALUE = \"1.0\"\nFADE_IN_TIME = \"1.5\"\n", false},
        {"[layout.GAME_FEATURE.REELSPIN_DUCKING]\nDUCK_VALUE = \"0.4\"\nFADE_IN_TIME = \"0\"\n", false},
        {"", false, true},
    };
    for (const auto& c : cases) {
        Play play(PackConfig("game-QIM198", c.layout));
        if (c.withoutSection) play.game().LYT.Erase("FEATURE.REELSPIN_DUCKING");
        const std::vector<double> volumes = VolumesAfterLosingSpin(play);
        ASSERT_THAT(volumes, Not(IsEmpty())) << c.layout;
        EXPECT_DOUBLE_EQ(volumes.back(), 1) << c.layout;
        EXPECT_EQ(std::any_of(volumes.begin(), volumes.end(), [](double v) { return v > 0.4 && v < 1; }), c.fades) << c.layout;
    }
}

TEST(QIM198Ducking, AWinningSpinLeavesTheMusicDucked) {
    Play play(PackConfig("game-QIM198"));
    play.Round("no-win");
    for (int frame = 0; frame < 150; ++frame) play.session.Step();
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
