#include <gmock/gmock.h>

#include "common/Game.h"
#include "common/Library/Banners.h"
#include "common/MainStates/WinCycle.h"
#include "families/QIM119/QIM119.h"
#include "tests/common/BannerRotation.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

// Plays the gaffe's trigger through both picks into the free games' meter roll-up.
bool IntoTheFreeGames(Play& play) {
    play.Start("bonus");
    for (const int position : {3, 1}) {
        if (!play.Until("Bonus:PickLoop")) return false;
        const PickChoice& choice = play.game().Settings2->Ext<HighLowSettings>().choices[position];
        play.Tap({choice.x + choice.width / 2, choice.y + choice.height / 2});
    }
    if (!play.Until("Bonus:freeSpinMeterRollup")) return false;
    play.session.Step();
    return true;
}

// High symbol 2 and low symbol 5: the meter roll-up lets the pair's banner go, to cycle with the logo and the stacks banner;
// the other pair banners stay out, and the win cycle's background pieces are the high symbol's.
TEST(QIM181FreeGames, TheMeterRollupFollowsTheChosenPair) {
    Play play(PackConfig("game-QIM181"));
    ASSERT_TRUE(IntoTheFreeGames(play));
    Game& game = play.game();
    BannerManager& banners = *game.BannerManager;
    EXPECT_EQ(banners.Current()[banners.currentBanner].tag, "FGBanner25");
    EXPECT_FALSE(banners.frozen);
    EXPECT_THAT(BannerRotation(banners), ElementsAre("LogoBanner", "HiLoStacksBonus", "FGBanner25"));
    EXPECT_EQ(game.BonusStates.winCycle->BackgroundOverlayAsset, "GameBackground2");
}

// On touch screens the free games' bezel and background are the high symbol's (the background movie is the platform's
// drawing; the family draws the sprite); the main stage keeps the plain ones, and a bezel movie, where the stage has one,
// stands in both.
TEST(QIM181TouchScreens, TheBezelAndBackgroundFollowTheHighSymbol) {
    struct Case {
        std::string extra, mainBezel, bonusBezel;
    };
    const Case cases[] = {{"", "sprite \"Bezel\" ", "sprite \"Bezel2\" "},
                          {"[assets.movies]\nBezel = [1440, 900, 1]\n", "movie \"Bezel\" ", "movie \"Bezel\" "}};
    for (const Case& c : cases) {
        Play play(PackConfig("game-QIM181", c.extra), "TABLET/VRX");
        play.session.Step();
        EXPECT_THAT(play.Lines({"Main.", c.mainBezel}), Not(IsEmpty())) << c.extra;
        EXPECT_THAT(play.Lines({"Main.movie \"Background\" "}), Not(IsEmpty()));
        ASSERT_TRUE(IntoTheFreeGames(play));
        EXPECT_THAT(play.Lines({"Bonus.", c.bonusBezel}), Not(IsEmpty())) << c.extra;
        EXPECT_THAT(play.Lines({"Bonus.movie \"Background2\" "}), Not(IsEmpty()));
        EXPECT_THAT(play.Lines({"Bonus.sprite \"Bezel\" "}), IsEmpty());
    }
}

// The game's bezel is its own: under a layer whose phones draw the bezel still, a phone still plays the stage's bezel movie.
TEST(QIM181TouchScreens, TheBezelIsTheGamesOwnWhateverTheLayersBeneathDraw) {
    const std::string beneath =
        "layers = [\"common\", \"features/STACKS\", \"families/QIM119\", "
        "{ layer = \"features/LUCKYSYMBOLS\", only = [\"Platform/Mobile/UIRender\"] }, \"games/QIM181\"]\n"
        "[assets.movies]\nBezel = [1440, 900, 1]\n";
    Play play(PackConfig("game-QIM181", beneath), "SMARTPHONE/VRX");
    play.session.Step();
    EXPECT_THAT(play.Lines({"Main.movie \"Bezel\" "}), Not(IsEmpty()));
    EXPECT_THAT(play.Lines({"Main.sprite \"Bezel\" "}), IsEmpty());
}

}  // namespace
}  // namespace rw::test
