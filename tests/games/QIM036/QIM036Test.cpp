#include <gmock/gmock.h>

#include "common/Game.h"
#include "common/Library/Banners.h"
#include "common/MainStates/Spin.h"
#include "common/ReelSpinSound.h"
#include "common/StageUtility.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

// The first act of a spin sounds the reels, each later act of the tumble its own drop.
TEST(QIM036, EachTumbleActSoundsItsOwnDrop) {
    Play play(PackConfig("game-QIM036"));
    play.Round("drops");
    const std::vector<std::string> played = play.Lines({"Main.PlaySound \""});
    std::vector<std::string> names;
    for (const std::string& line : played)
        if (line.find("\"ReelSpin\"") != std::string::npos || line.find("\"DropSymbol") != std::string::npos)
            names.push_back(line.substr(line.find('"') + 1, line.find('"', line.find('"') + 1) - line.find('"') - 1));
    ASSERT_GE(names.size(), 2);
    EXPECT_EQ(names[0], "ReelSpin");
    EXPECT_FALSE(play.Lines({"Main.StopSound \"ReelSpin\""}).empty()) << "the layout cuts the trail";
    for (int act = 2; act <= int(names.size()); ++act) EXPECT_EQ(names[act - 1], Cat("DropSymbol", act - 1));
}

// The reels' sound trails past the spin state unless the layout says exactly "FALSE" or the player slammed the spin.
TEST(QIM036, TheReelSoundTrailsUnlessCutOrSlammed) {
    struct Case {
        const char* trail;
        bool slam, stopped;
    };
    for (const Case& c : {Case{"TRUE", false, false}, Case{"false", false, false}, Case{"TRUE", true, true}}) {
        Play play(PackConfig("game-QIM036", Cat("[layout.SOUND.SPIN_SOUND]\nTRAIL = \"", c.trail, "\"\n")));
        play.Start("no-win");
        ASSERT_TRUE(play.Until("Main:spin"));
        if (c.slam) {
            play.session.Step();
            play.Press();
            play.session.Step();
            play.session.host.ReleaseKey(dev::KeySpace);
            ASSERT_TRUE(play.game().MainStates.spin->Ext<SpinSound>().Slammed);
        }
        // The spin state ends in the frame after idle is entered.
        for (int frame = 0; frame < 600 && !play.session.AtRest(); ++frame) play.session.Step();
        play.session.Step();
        EXPECT_EQ(!play.Lines({"Main.StopSound \"ReelSpin\""}).empty(), c.stopped) << c.trail << (c.slam ? " slammed" : "");
    }
}

// An act of the same line win; a spin of two of them is a spin and its respin.
constexpr const char* LineWinAct = R"(
[[gaffes.two-acts.result.acts]]
win = "50"
stops = [3, 3, 3, 3, 3]
[[gaffes.two-acts.result.acts.awards]]
win = "50"
type = 7
paylines = [1]
involved = [[0, 1], [1, 1], [2, 1]]
ofAKindCount = 3
)";

// Without tumbling reels every act of a spin sounds "ReelSpin".
TEST(QIM036, AStageThatDoesNotTumbleSoundsEveryActAsASpin) {
    Play play(
        PackConfig("game-QIM036", Cat("[maths.Main]\nflags = \"\"\n[gaffes.two-acts.result]\nwin = \"100\"\n", LineWinAct, LineWinAct)));
    play.Round("two-acts");
    ASSERT_EQ(play.game().MainUtility->CurrentAct, 2);
    EXPECT_EQ(play.Lines({"Play Reel Spin Sound: ReelSpin"}).size(), 2);
    EXPECT_TRUE(play.Lines({"DropSymbol"}).empty());
}

TEST(QIM036, TheBonusCyclesFourBannersOfItsOwn) {
    Play play(PackConfig("game-QIM036"));
    const BannerManager& banners = *play.game().BannerManager;
    ASSERT_EQ(banners.BonusBanners.size(), 7);
    EXPECT_EQ(banners.BonusBanners[3].tag, "Banner01");
    EXPECT_FALSE(banners.BonusBanners[7].enabled);
    EXPECT_EQ(banners.MainBanners.size(), 3);
}

}  // namespace
}  // namespace rw::test
