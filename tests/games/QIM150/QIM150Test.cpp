// The game QIM150: a still pistons sprite over the banner strip for the spin's multiplier and through the bonus, slams that
// leave it up, the multiplier cells in every award but the bonus symbol's, and the bonus total written "X".
#include <gmock/gmock.h>

#include "common/Game.h"
#include "common/Library/Banners.h"
#include "common/Library/Settings.h"
#include "common/MainStates/Spin.h"
#include "common/MainUtility/MainFinishAct.h"
#include "common/RollupPlayer.h"
#include "common/StageUtility.h"
#include "families/QIM088/QIM088.h"
#include "features/BLOCKERMULTIPLIERS/BlockerMultipliers.h"
#include "features/INCREASINGMULTIPLIERS/IncreasingMultipliers.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct QIM150 : testing::Test {
    Play play{PackConfig("game-QIM150")};
    Game& game = play.game();
    BannerManager& banners = *game.BannerManager;
    Pistons& pistons = banners.Ext<Pistons>();

    int Symbol(std::string_view name) const { return play.config.maths.SymbolIndex(name); }
    void InStage(std::string_view stage, int multiplier) {
        game.Stage = stage == "Main" ? game.MainStage : game.BonusStage;
        game.Utility().Ext<BlockerStage>().MultiplierThisSpin = multiplier;
    }
    // What the banner strip draws this frame: "sprite <name>" and "text <text>".
    std::vector<std::string> Drawn() {
        dev::Recorder& recorder = play.session.host.recorder;
        recorder.draws.clear();
        banners.Draw();
        std::vector<std::string> drawn;
        for (const dev::DrawCall& call : recorder.draws)
            drawn.push_back(call.kind == dev::DrawCall::Kind::String ? Cat("text ", call.text) : Cat("sprite ", call.name));
        return drawn;
    }
};

TEST_F(QIM150, TheFamilysCentredReelsOnTheGamesArtAndTheLowPanel) {
    const Settings& settings = ActiveSettings(game);
    EXPECT_EQ(std::pair(settings.symbolImageWidth, settings.symbolImageHeight), std::pair(208.0, 128.0));
    EXPECT_EQ(std::pair(settings.symbolAnimationWidth, settings.symbolAnimationHeight), std::pair(208.0, 128.0));
    EXPECT_EQ(settings.transitionOffset.x, 0);
    EXPECT_EQ(settings.Cell(1, 1).y, settings.Cell(3, 1).y + settings.symbolHeight);
    EXPECT_EQ(settings.Cell(2, 1).y, settings.Cell(3, 1).y + settings.symbolHeight / 2);
    EXPECT_EQ(settings.dividerY.size(), 19);
    EXPECT_EQ(std::pair(settings.creditDisplay->x, settings.creditDisplay->y), std::pair(412.0, 812.0));
    EXPECT_EQ(settings.denomButton->x, 1304);
    EXPECT_FALSE(settings.doubleUpButton->width);
    EXPECT_EQ(settings.FeatureIndicators, -1);
    EXPECT_TRUE(settings.symbolOffsets.empty());
}

// The pistons open on the spin's multiplier without movie or sound, timed by the layout, and restart the banners' interval;
// without one the strip stays.
TEST_F(QIM150, AMultiplierRaisesTheStillPistonsAndNoneLeavesTheStripWhereItIs) {
    InStage("Main", 0);
    banners.GoTo("RTL", false);
    banners.SetWinBanner(nullptr);
    EXPECT_FALSE(pistons.PistonsActive);
    EXPECT_EQ(banners.Current()[banners.currentBanner].tag, "RTL") << "the family's would go to the logo";
    EXPECT_THAT(Drawn(), ElementsAre("sprite RTL"));

    InStage("Main", 5);
    const double now = game.Now();
    banners.timer = now - 10;
    banners.SetWinBanner(nullptr);
    EXPECT_DOUBLE_EQ(banners.timer, now);
    EXPECT_TRUE(pistons.PistonsActive);
    EXPECT_EQ(banners.WIN_BANNER_QTY, 5);
    EXPECT_DOUBLE_EQ(pistons.pistonsDelay, now + 1.2);
    EXPECT_FALSE(pistons.ArePistonsOpen());
    EXPECT_THAT(Drawn(), ElementsAre("sprite Pistons", "text x5", "sprite RTL")) << "the banners go on beneath";
    EXPECT_THAT(play.Lines({"PlaySound \"Pistons\""}), IsEmpty());

    // Up, the pistons take no other multiplier until they close.
    InStage("Main", 3);
    banners.SetWinBanner(nullptr);
    EXPECT_EQ(banners.WIN_BANNER_QTY, 5);
}

// A slam ends the roll-up alone; the act's end closes the pistons.
TEST_F(QIM150, ASlamLeavesThePistonsUpUntilTheActEnds) {
    InStage("Main", 2);
    banners.SetWinBanner(nullptr);
    FinishAct& finishAct = *game.MainUtility->finishAct;
    EXPECT_EQ(finishAct.HandleUserSlam(), "spin");
    EXPECT_TRUE(pistons.PistonsActive);
    EXPECT_EQ(banners.WIN_BANNER_QTY, 2);
    finishAct.DisableWinBanners();
    EXPECT_FALSE(pistons.PistonsActive);
    EXPECT_EQ(banners.WIN_BANNER_QTY, 0);
}

// In the free games the pistons stand from the first frame and never hold the presentation; the meter writes the total.
TEST_F(QIM150, TheBonusShowsThePistonsWithTheMetersTotalAlone) {
    InStage("Bonus", 0);
    EXPECT_TRUE(pistons.ShowStaticPistons());
    EXPECT_THAT(Drawn(), ElementsAre("sprite Pistons", "sprite LogoBanner"));
    pistons.PistonsActive = true;
    pistons.pistonsDelay = game.Now() + 10;
    EXPECT_TRUE(pistons.ArePistonsOpen());
    game.BonusUtility->Ext<BonusMultiplier>().TotalMultiplier = 3;
    EXPECT_EQ(game.BonusUtility->CommonRender->Ext<TotalMultiplierMeter>().GetMultiplierString(), "X3");
}

// Each multiplier in view joins every award but the bonus symbol's, after the award's own cells, even where it is listed.
TEST_F(QIM150, MultiplierCellsJoinEveryAwardButTheBonusSymbols) {
    StageUtility& main = *game.MainUtility;
    for (List<int>& reel : main.VisibleSymbols)
        for (int& symbol : reel) symbol = Symbol("F9");
    main.VisibleSymbols[1][2] = Symbol("X2");
    main.VisibleSymbols[3][5] = Symbol("X3");
    const host::Cell x2{0, 1}, x3{2, 4}, line{0, 0};
    List<host::Award> awards = {{.type = Symbol("F9"), .involved = {line}},
                                {.type = Symbol("B1"), .involved = {line}},
                                {.type = -1, .involved = {}},
                                {.type = Symbol("F9"), .involved = {x3, line}}};
    game.MainStates.spin->ModifyAwardList(awards);
    EXPECT_THAT(awards[1].involved, ElementsAre(line, x2, x3));
    EXPECT_THAT(awards[2].involved, ElementsAre(line)) << "a bonus symbol's award";
    EXPECT_THAT(awards[3].involved, ElementsAre(x2, x3)) << "an award of no symbol";
    EXPECT_THAT(awards[4].involved, ElementsAre(x3, line, x2, x3)) << "a cell already listed is listed again";
}

// A main win beside multipliers: the animate state waits for the pistons, which stay up through the win cycle.
TEST_F(QIM150, AWinBesideMultipliersHoldsTheAnimationUntilThePistonsStandOpen) {
    play.Start("pistons");
    ASSERT_TRUE(play.Until("Main:winCycle"));
    EXPECT_TRUE(pistons.PistonsActive);
    EXPECT_GE(game.Now(), pistons.pistonsDelay);
    EXPECT_FALSE(play.Lines({"draw Main.string", "\"x5\""}).empty());
}

}  // namespace
}  // namespace rw::test
