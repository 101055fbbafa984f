#include "common/Game.h"
#include "common/Library/Banners.h"
#include "common/Library/Settings.h"
#include "common/Library/Spinner.h"
#include "common/Library/Stage.h"
#include "common/MainUtility/MainFinishAct.h"
#include "common/MainUtility/MainParseAwards.h"
#include "common/Platform.h"
#include "common/RollupPlayer.h"
#include "common/StageUtility.h"
#include "families/QIM135/QIM135.h"
#include "features/STACKS/Stacks.h"
#include "tests/common/LayerTest.h"

namespace rw::test {
namespace {

// Symbols: 2 and 3 may mix, 4 is the mixed one, 5 the hairpin; 6 mixes with nothing.
constexpr int M1 = 2, M2 = 3, Mixed = 4, Hairpin = 5, Plain = 6;

struct QIM135Test : LayerTest {
    Game& game = BootFamily();

    Game& BootFamily() {
        testHost.rows = 4;
        testHost.attributes = {{M1, "MixedSymbols"}, {M2, "MixedSymbols"}, {Mixed, "Mixed"}, {Hairpin, "HairPin"}};
        return Boot({{"features/STACKS"}, {"families/QIM135"}}, "16X10_4X5_SETTINGS");
    }

    void EnterBonus() {
        game.Stage = game.BonusStage;
        game.BonusUtility->GetCurrentAct = game.MainUtility->GetCurrentAct;
    }
};

TEST_F(QIM135Test, AFreeGameWithHairpinAwardsTakesOneHairpinOnceHoweverOftenItsActEnds) {
    game.GameResults["Main"].acts.push_back({.awards = {{.type = Hairpin}, {.type = Hairpin}}});
    game.GameResults["Bonus"].acts.push_back(game.GameResults["Main"].acts[1]);
    FinishAct& main = *game.MainUtility->finishAct;
    game.BonusUtility->OnStageStart();
    Hairpins& pins = HairpinsOf(game);
    EXPECT_EQ(pins.PinDisplayCount, 3);
    EXPECT_NE(main.CallNewBet(), "hairpinStop") << "the main stage takes none";
    EXPECT_EQ(pins.PinDisplayCount, 3);

    EnterBonus();
    FinishAct& bonus = *game.BonusUtility->finishAct;
    EXPECT_EQ(bonus.TransitionCall("Retrigger"), "hairpinStop");
    EXPECT_EQ(pins.PinDisplayCount, 2) << "one a free game, whatever its hairpin awards";
    EXPECT_THAT(testHost.log.Starting("Bonus.RewindMovie"),
                testing::ElementsAre("Bonus.RewindMovie PartingMovie3", "Bonus.RewindMovie HairpinDisapper3"));
    EXPECT_NE(bonus.CallNewBet(), "hairpinStop") << "the retrigger's return to the same act takes none";
    EXPECT_EQ(pins.PinDisplayCount, 2);

    testHost.spinsPlayed = 2;
    EXPECT_EQ(bonus.CallNewBet(), "hairpinStop");
    EXPECT_EQ(pins.PinDisplayCount, 1);
    game.BonusUtility->OnStageStart();
    EXPECT_EQ(pins.PinDisplayCount, 3) << "a new bonus stands all three";
    game.MainUtility->OnStageStart();
    EXPECT_EQ(pins.PinDisplayCount, 0);
}

TEST_F(QIM135Test, StacksOfTwoMixableSymbolsJoinIntoOneMixedRun) {
    using Type = StackCheck::Type;
    StackCheck& check = StackCheckOf(game);
    struct Case {
        Type top, running;
        std::pair<bool, Type> result;
    };
    const Case cases[] = {
        {M1, std::nullopt, {false, std::nullopt}},
        {M1, M1, {true, M1}},
        {M2, M1, {true, Mixed}},
        {M1, Mixed, {true, Mixed}},
        {Plain, Mixed, {false, Mixed}},
        {Plain, M1, {false, M1}},
    };
    for (const Case& c : cases) EXPECT_EQ(check.RegulateContinuedStackCondition(c.top, c.running, true), c.result) << c.top.value_or(-1);
    EXPECT_EQ(check.RunningStackTypeCopy(Mixed, Plain), (std::pair<Type, Type>{Mixed, Plain})) << "once mixed, it stays mixed";
    EXPECT_EQ(check.RunningStackTypeCopy(M1, M2), (std::pair<Type, Type>{M2, M2}));
    EXPECT_EQ(check.GetStackSymbolName(Mixed), "AABB");
    EXPECT_EQ(check.GetStackSymbolName(M1), "M1");
    EXPECT_EQ(game.MainUtility->parseAwards->GetWinSoundForSymbolType(Mixed), "AABB");
}

TEST_F(QIM135Test, TheBannerIsAPlainSpriteFullyOpaqueWhileHeld) {
    BannerManager& banners = *game.BannerManager;
    testHost.main.sprites = {"Banner03"};
    banners.currentBanner = 1;
    banners.alpha = 1.4;
    banners.Draw();
    ASSERT_TRUE(testHost.main.spriteDrawn.contains("Banner03"));
    EXPECT_DOUBLE_EQ(testHost.main.spriteDrawn["Banner03"].color->alpha, 1.4) << "the fade goes to the host as it is";
    banners.frozen = true;
    banners.Draw();
    EXPECT_DOUBLE_EQ(testHost.main.spriteDrawn["Banner03"].color->alpha, 1);
    banners.currentBanner = 9;
    testHost.log.clear();
    banners.Draw();
    EXPECT_TRUE(testHost.log.Starting("Main.DrawSprite").empty()) << "no entry, no banner";
}

struct QIM135MobileTest : QIM135Test {
    Game& BootFamily() {
        testHost.platform = "TABLET";
        testHost.subDirectory = "Mobile";
        return QIM135Test::BootFamily();
    }
    Game& mobile = BootFamily();
};

TEST_F(QIM135MobileTest, ThePanoramaPansByAtMostAFrameAndStartsAgainAtItsEnd) {
    Game& g = mobile;
    for (const std::string_view layer : {"CoupleStatic", "TreeStatic"}) g.LYT.Set(Cat("LAYERS.", layer), 1);
    testHost.SetScene({{"BACKGROUND_PANNING/ASSETSCALE_X", "2"},
                       {"BACKGROUND_PANNING/ASSETSCALE_Y", "1"},
                       {"BACKGROUND_PANNING/DELTA", "60"},
                       {"BACKGROUND_PANNING/DELTA_CONST", "1"},
                       {"BACKGROUND_PANNING/WINDOW_WIDTH", "200"},
                       {"BACKGROUND_PANNING/WINDOW_HEIGHT", "50"},
                       {"BACKGROUND_PANNING/IMG_SOURCE_WIDTH", "130"}});
    testHost.main.sprites = {"PanoramicBackground", "TreeStatic"};
    PlatformUI& ui = *g.Platform->UI;
    const auto left = [&] { return testHost.main.spriteDrawn["PanoramicBackground"].source->left; };
    testHost.now += 5;
    ui.DrawAppBackground();
    EXPECT_NEAR(left(), 2, 1e-9) << "a long pause counts one sixtieth of a second: 60 / 60 + 1";
    testHost.now += 1.0 / 60;
    ui.DrawAppBackground();
    EXPECT_NEAR(left(), 4, 1e-9);
    g.RollupPlayer->celebration = true;
    testHost.now += 1.0 / 60;
    ui.DrawAppBackground();
    EXPECT_NEAR(left(), 4, 1e-9) << "still while the win celebrates";
    EXPECT_TRUE(testHost.main.spriteDrawn.contains("TreeStatic"));
    g.RollupPlayer->celebration = false;
    for (int frame = 0; frame < 30; ++frame) {
        testHost.now += 1.0 / 60;
        ui.DrawAppBackground();
    }
    EXPECT_LT(left(), 30) << "the window came round to the start of the panorama";
    EXPECT_NEAR(testHost.main.spriteDrawn["PanoramicBackground"].source->right - left(), 100, 1e-9);
}

TEST_F(QIM135MobileTest, EveryReelStartsAtOnceWithItsStopTwoStepsAfterTheNext) {
    Game& g = mobile;
    g.GameResults["Main"].acts.push_back({.stops = {0, 0, 0, 0, 0}});
    g.LYT.Set("SPINNER.SPEED", 1.0);
    g.LYT.Set("SPINNER.DURATION", 2.0);
    static_cast<Grid<int>&>(g.Utility().VisibleSymbols) = Grid<int>::Filled(5, List<int>::Filled(4, Plain));
    g.StandardSpinner->Start();
    std::vector<int> advances;
    for (const Ref<SpinRecord>& record : g.SpinnerState) {
        EXPECT_EQ(record->state, "Advance");
        advances.push_back(record->advances);
    }
    EXPECT_THAT(advances, testing::ElementsAre(8, 6, 4, 2, 0));
}

}  // namespace
}  // namespace rw::test
