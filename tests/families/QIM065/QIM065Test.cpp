/*
 * Checks how a stack of one symbol gets a border, a multiplier movie and a banner when the act
 * carries a multiplier, and how an act that leads into the bonus hands over to the major pick. Act
 * writes the multiplier into the act of the current stage and a stack into that stage's utility.
 * The animate state, the overlay drawing and the banner manager then work from these two. Tests
 * start a state or call a drawing method directly and compare the host's log and its records of
 * drawn sprites and movies with the layout values. The phone test covers the texts that describe
 * line wins.
 */
#include <limits>

#include "common/Game.h"
#include "common/Library/Banners.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/MainStates/Animate.h"
#include "common/MainStates/WinCycle.h"
#include "common/MainUtility/MainDescribeAward.h"
#include "common/MainUtility/MainParseAwards.h"
#include "common/StageUtility.h"
#include "common/TransitionState.h"
#include "families/QIM065/QIM065.h"
#include "features/STACKS/Stacks.h"
#include "tests/common/LayerTest.h"

namespace rw::test {
namespace {

using testing::ElementsAre;

// The major pick's layout, which the feature reads as it loads.
void Rest(Game& game) {
    // Fills both stages with symbol 4, so that no test depends on what the boot left in the grids.
    // The utilities come from the booted game, so this can run only after Boot.
    for (StageUtility* utility : {game.MainUtility.get(), game.BonusUtility.get()})
        static_cast<Grid<int>&>(utility->VisibleSymbols) = Grid<int>::Filled(5, List<int>::Filled(3, 4));
}

// Has to run before Boot. The values are given as text, numbers and the reel list included, under
// keys that share the PICK_BONUS_MAJOR_CONFIG prefix.
void PickLayout(TestHost& host) {
    Tree feature = Tree::Table("GAME_FEATURE");
    for (const auto& [key, value] : {std::pair("OUTRO_TYPE", "static"),
                                     {"REELS", "{2, 4}"},
                                     {"MOVE.REEL", "3"},
                                     {"MOVE.SEGMENT", "2"},
                                     {"MOVE.Z", "105"},
                                     {"MOVE.DURATION", "1"}})
        feature.Set(Cat("PICK_BONUS_MAJOR_CONFIG.", key), value);
    host.tags["GAME_FEATURE"] = feature;
}

struct QIM065 : LayerGame {
    Game& game = BootFamily();

    void Prepare() {
        PickLayout(testHost);
        testHost.slot.movies.insert("B1");  // win movies, so that the game is not the reduced one
        // Start values are given for 3x in the main stage and for 2x in the bonus, and the tests
        // lean on the gaps: a main stage stack at 4x, for instance, has no start value.
        testHost.SetScene({{"BORDER_SCALE/X", "1.5"},
                           {"BORDER_SCALE/Y", "1.25"},
                           {"MULTIPLIER_SCALE/X", "2"},
                           {"MULTIPLIER_SCALE/Y", "2"},
                           {"BANNERFONT/X", "700"},
                           {"BANNERFONT/Y", "40"},
                           {"REELS_TOP_LEFT/X", "160"},
                           {"REELS_TOP_LEFT/Y", "85"},
                           {"BEZEL_SIZE/WIDTH", "1400"},
                           {"BEZEL_SIZE/HEIGHT", "800"},
                           {"3xMultiplierStartMain/3X", "50"},
                           {"3xMultiplierStartMain/4X", "30"},
                           {"3xMultiplierStartMain/5X", "10"},
                           {"2xMultiplierStartBonus/5X", "7"},
                           {"PRESENTATION.ANIMATE.ENABLE_SUPERSTACKS/MAIN", "TRUE"},
                           {"PRESENTATION.ANIMATE.ENABLE_SUPERSTACKS/BONUS", "TRUE"}});
    }
    Game& BootFamily() {
        Prepare();
        Game& booted = Boot({{"features/STACKS"}, {"features/PICKBONUSMAJOR"}, {"families/QIM065"}});
        booted.LYT.Set("LAYERS.Banners", 70);
        Rest(booted);
        return booted;
    }

    StageUtility& main() { return *game.MainUtility; }
    // An act of the stage in play with this multiplier, and a stack of M2 over these reels.
    void Act(double multiplier, int firstReel = 2, int width = 3) {
        // Results are kept by stage name, so a test that wants the bonus must change game.Stage
        // before it calls Act. With the defaults the stack covers reels 2, 3 and 4.
        game.GameResults[std::string(game.StageName())].acts = {host::Act{.multiplier = multiplier}};
        game.Utility().stackMovies = List<SuperStack>{{.startReel = firstReel, .width = width, .symbolName = "M2"}};
    }
    BannerManager& banners() { return *game.BannerManager; }
};

struct QIM065Test : testing::Test, QIM065 {};

TEST_F(QIM065Test, TheSettingsCarryTheFamilysPanelAndItsStackMultiplierValues) {
    Settings& settings = *game.Settings2;
    EXPECT_EQ(settings.backgroundDimensions.at("Main").SrcImageWidth, 1400);
    EXPECT_EQ(settings.dividerHeight, 0);
    EXPECT_EQ(settings.banner->z, 4);
    EXPECT_FALSE(settings.totalSpins || settings.denomButton);
    EXPECT_EQ(settings.symbolAnimationWidth, 256) << "the movies scale as the statics";
    const StackMultiplierSettings& stacks = settings.Ext<StackMultiplierSettings>();
    EXPECT_EQ(stacks.Borderscale, (Point{1.5, 1.25}));
    // The start values of one multiplier are held as one point with a coordinate per stack width:
    // 4X, here 30, is read from y, and the 3X value of 50 turns up below as the left edge of the
    // crop.
    EXPECT_EQ(stacks.MultiplierStart.at("Main").at("x3").y, 30);
    EXPECT_EQ(stacks.bannerFont.z, 5);
}

// Three-wide M2 on reels 2 to 4, tripled: sound, movie rewound, banner with the number, border, and the movie cropped.
TEST_F(QIM065Test, AWinningStackGetsItsBorderMultiplierMovieAndBanner) {
    testHost.main.movies = {"x3_3x5"};
    Act(3);
    Animate& animate = *game.MainStates.animate;
    // Starting the state plays the sound, rewinds the movie and sets the banner, but the overlay
    // is a separate call, which the test makes itself below.
    animate.OnStateStart(nullptr);
    EXPECT_THAT(testHost.log.Starting("Main.PlaySound x3"), ElementsAre("Main.PlaySound x3Multiplier"));
    EXPECT_FALSE(testHost.log.Starting("Main.RewindMovie x3_3x5").empty());
    EXPECT_EQ(std::pair(banners().WIN_BANNER_QTY, banners().WIN_BANNER_TYPE), std::pair(3, std::string("M2")));
    EXPECT_TRUE(banners().frozen);

    // Lists count from 1, so this is the one stack that Act put in.
    SuperStacksOf(animate).DrawSuperStackOverlay((*main().stackMovies)[1], "M2_3Reels");
    const Settings& settings = *game.Settings2;
    const host::SpriteDraw& border = testHost.main.spriteDrawn.at("BorderM2_3x3");
    // The border starts at the left edge of the stack's first reel and at the layout's reel top,
    // 85, and takes its scale from BORDER_SCALE.
    EXPECT_EQ(std::tuple(border.x, border.y, border.layer, border.scaleX), std::tuple(settings.Cell(2, 1).x, 85.0, 8, 1.5));
    const host::MovieDraw& movie = testHost.main.movieDrawn.at("x3_3x5");
    EXPECT_EQ(std::pair(movie.x, movie.scaleX), std::pair(settings.Cell(2, 1).x, 2.0));
    // From the left edge of reel 2 to the right edge of reel 4, whatever lies between the reels
    // included.
    const double width = settings.Cell(4, 1).x + settings.symbolWidth - settings.Cell(2, 1).x;
    ASSERT_TRUE(movie.source);
    // The crop is measured in the movie's own pixels, so the width on screen is divided by the
    // scale of 2 and rounded to the nearest whole number. A width of 769 would give 384.5, rounded
    // to 385, and a crop from 50 to 435.
    EXPECT_EQ(std::pair(movie.source->left, movie.source->right), std::pair(50.0, 50 + std::floor(width / 2 + 0.5)));
}

// With the animate zoom the border takes the zoom of the stack's own movie; the multiplier movie keeps its place and scale.
TEST_F(QIM065Test, WithTheAnimateZoomTheBorderFollowsTheStacksOwnMovie) {
    testHost.main.movies = {"x3_3x5"};
    Act(3);
    game.LYT.Set("PRESENTATION.ANIMATE.ZOOM.ZOOM", true);
    Animate& animate = *game.MainStates.animate;
    // Gives the stack's own movie a zoom of 2 and other movies 1, so the result shows whose zoom
    // the border took.
    animate.GetScale = [](Animate&, std::string_view movie) {
        const double scale = movie == "M2_3Reels" ? 2 : 1;
        return host::Point{scale, scale};
    };
    animate.GetOffset = [](Animate&, int, int, double, double) { return host::Point{10, 20}; };
    SuperStacksOf(animate).DrawSuperStackOverlay((*main().stackMovies)[1], "M2_3Reels");
    const Settings& settings = *game.Settings2;
    const host::SpriteDraw& border = testHost.main.spriteDrawn.at("BorderM2_3x3");
    // The zoom multiplies the border's scale, 1.5 to 3 and 1.25 to 2.5, and the offset is added to
    // its place, 85 + 20 = 105 in y.
    EXPECT_EQ(std::tuple(border.x, border.y, border.scaleX, border.scaleY), std::tuple(settings.Cell(2, 1).x + 10, 105.0, 3.0, 2.5));
    const host::MovieDraw& movie = testHost.main.movieDrawn.at("x3_3x5");
    EXPECT_EQ(std::tuple(movie.x, movie.y, movie.scaleX), std::tuple(settings.Cell(2, 1).x, 85.0, 2.0));
}

TEST_F(QIM065Test, WithoutAMultiplierOrACropOnlyTheBorderShows) {
    testHost.main.movies = {"x1_3x5", "x4_3x5", "x3_3x5"};
    Animate& animate = *game.MainStates.animate;
    // Three ways to have no multiplier movie: a multiplier of 1, a 4 without start values, and a
    // stack two reels wide, for which the layout has no column. The host does have movies for 1
    // and 4 at width three, so in those cases a missing movie is not the reason.
    for (const auto& [multiplier, width] : {std::pair(1.0, 3), {4.0, 3}, {3.0, 2}}) {
        Act(multiplier, 1, width);
        testHost.log.clear();
        SuperStacksOf(animate).DrawSuperStackOverlay((*main().stackMovies)[1], "M2");
        EXPECT_EQ(testHost.log.Starting("Main.DrawSprite Border").size(), 1u) << multiplier;
        EXPECT_TRUE(testHost.log.Starting("Main.DrawMovie").empty()) << multiplier << " " << width;
    }
}

// A multiplier that the host spoilt shows as none: no banner number, sound or movie of a multiplier that cannot be.
TEST_F(QIM065Test, AMultiplierNoWholeNumberCanShowReadsAsNone) {
    Animate& animate = *game.MainStates.animate;
    // Fractions round to the nearest whole number, 2.6 to 3, and results below 1 count as 1. The
    // last three need a check before the conversion, since turning them into an int is undefined
    // in C++. NaN fails every ordering comparison, so a test for "less than 1" does not catch it,
    // and 1e308 is finite, so a test for infinity does not either.
    for (const auto& [multiplier, shown] : {std::pair(2.0, 2),
                                            {2.6, 3},
                                            {0.0, 1},
                                            {-3.0, 1},
                                            {0.4, 1},
                                            {std::numeric_limits<double>::quiet_NaN(), 1},
                                            {std::numeric_limits<double>::infinity(), 1},
                                            {1e308, 1}}) {
        Act(multiplier);
        testHost.log.clear();
        animate.OnStateStart(nullptr);
        EXPECT_EQ(banners().WIN_BANNER_QTY, shown) << multiplier;
        EXPECT_THAT(testHost.log.Starting("Main.PlaySound x"), ElementsAre(Cat("Main.PlaySound x", shown, "Multiplier"))) << multiplier;
    }
}

TEST_F(QIM065Test, TheBannerShowsTheMultiplierAboveOneInTheStagesFont) {
    testHost.main.sprites = {"M2Multiplied"};
    testHost.bonus.sprites = {"M2Multiplied"};
    for (const auto& [stage, font] : {std::pair("Main", "BaseBanner"), {"Bonus", "BonusBanner"}}) {
        // The loop variable is a plain C string. The view makes this compare the text, where == on
        // the pointers would compare addresses.
        game.Stage = std::string_view(stage) == "Main" ? game.MainStage : game.BonusStage;
        Act(2);
        banners().Ext<MultipliedBanners>().SetMultiplierBanner("M2", 2);
        // Cleared after the banner is set, so that the count below covers the drawing alone.
        testHost.log.clear();
        banners().Draw();
        EXPECT_EQ(testHost.log.Starting("Slot.DrawString").size(), 1u) << stage;
        EXPECT_THAT(testHost.log.Starting("Slot.DrawString")[0], testing::StartsWith(Cat("Slot.DrawString ", font))) << stage;
    }
    banners().WIN_BANNER_QTY = 1;
    testHost.log.clear();
    banners().Draw();
    EXPECT_TRUE(testHost.log.Starting("Slot.DrawString").empty()) << "no number for 1";
    game.Social = true;
    banners().Draw();
    // The loop ended in the bonus stage, so this draw is recorded there.
    EXPECT_DOUBLE_EQ(testHost.bonus.spriteDrawn.at("M2Multiplied").scaleX, 0.5);
}

TEST_F(QIM065Test, OnlyAnAwardOfTheStacksSymbolSetsTheWinBanner) {
    Act(3);
    const int before = banners().currentBanner;
    // Type 3 is the number behind the stack's M2 in this family; type 4 stands for a win of
    // another symbol in the same act.
    const host::Award other{.type = 4}, stacked{.type = 3};
    banners().SetWinBanner(&other);
    EXPECT_EQ(banners().currentBanner, before);
    EXPECT_EQ(banners().WIN_BANNER_QTY, 0);
    banners().SetWinBanner(&stacked);
    EXPECT_EQ(std::pair(banners().WIN_BANNER_QTY, banners().WIN_BANNER_TYPE), std::pair(3, std::string("M2")));
    // The reset also lifts the freeze, without which the banner would stay held after its win.
    banners().Ext<MultipliedBanners>().ResetWinQuantity();
    EXPECT_EQ(std::pair(banners().WIN_BANNER_QTY, banners().frozen), std::pair(0, false));
}

TEST_F(QIM065Test, TheWinCycleStepOfParsingFindsTheStacksToo) {
    static int checks;
    checks = 0;
    // The hook captures nothing, so it counts in a static, which has to be set back to 0 above for
    // a repeated run.
    main().StackCheck = [](StageUtility&) { return ++checks; };
    Act(2);
    ParseAwards::Awards awards;
    main().parseAwards->HandleWinCycle(awards);
    EXPECT_EQ(checks, 1);
    // The list of stacks is optional. Emptying it stands for a stage that has none, and the check
    // must then be skipped.
    main().stackMovies.reset();
    main().parseAwards->HandleWinCycle(awards);
    EXPECT_EQ(checks, 1) << "a stage without stacks";
}

// The pick passes the win cycle by: the act's win goes onto the stage's meters as the animation hands on. The bonus copy of
// the animate state carries the rule, so a free spin that retriggers goes to the pick too.
TEST_F(QIM065Test, AnActIntoTheBonusGoesFromItsAnimationToThePickInEitherStage) {
    const Money before = main().winMeter;
    for (const char* stage : {"Main", "Bonus"}) {
        game.Stage = std::string_view(stage) == "Main" ? game.MainStage : game.BonusStage;
        // The next stage key is what sends this act to the pick: the state is asked to go to
        // "winCycle" below and answers PickLoop.
        game.GameResults[stage].acts = {host::Act{.win = Money(10000), .nextStageKey = "Bonus"}};
        Animate& state = std::string_view(stage) == "Main" ? *game.MainStates.animate : *game.BonusStates.animate;
        // The state counts as done, so that it hands on at once and does not wait for its
        // animation.
        state.Finished = true;
        const Ref<State> next = state.DeriveNextState("winCycle");
        ASSERT_TRUE(next) << stage;
        EXPECT_EQ(next->Name, "PickLoop") << stage;
    }
    // The main meter grows by 10000 and not by 20000, because the second act's win goes to the
    // bonus total instead.
    EXPECT_EQ(main().winMeter, before + Money(10000));
    EXPECT_EQ(game.BonusUtility->totalBonusWin, Money(10000)) << "the retrigger's win, which no win cycle rolls up";
}

TEST_F(QIM065Test, TheIntoBonusTransitionPlaysOneSoundForEveryMajor) {
    const Ref<State> intro = game.TransitionStates.Find("TransitionIntro");
    ASSERT_TRUE(intro);
    // Components count from 1 and are picked by position: the movie is first and the sound second
    // of the two read here, at 1 and 2. The sound has a fixed name, while the movie's is generated
    // from the pick.
    const Component& sound = *intro->As<TransitionState>().Components[2];
    EXPECT_EQ(sound.Asset.Get(game), "TransitionIntro");
    EXPECT_TRUE(intro->As<TransitionState>().Components[1]->HasGeneratorAsset()) << "the picked major's movie";
}

TEST(QIM065Phone, LineWinTextsSpellTheMultiplicationOut) {
    LayerGame test;
    test.testHost.platform = "SMARTPHONE";
    test.testHost.subDirectory = "Mobile";
    test.testHost.slot.movies.insert("B1");
    PickLayout(test.testHost);
    test.testHost.SetScene({{"BEZEL_SIZE/WIDTH", "1400"}, {"BEZEL_SIZE/HEIGHT", "800"}});
    Game& game = test.Boot({{"features/STACKS"}, {"features/PICKBONUSMAJOR"}, {"families/QIM065"}});
    Rest(game);
    DescribeAward& describe = *game.MainUtility->DescribeAward;
    // A plain format of the test's own keeps the expected texts free of currency and separators.
    describe.MoneyFormatFunc = [](DescribeAward&, const Money& amount, std::string_view) { return Cat("$", amount.ToText()); };
    game.GameResults["Main"].acts = {host::Act{.multiplier = 3}};
    EXPECT_EQ(describe.DescribeLineWin(host::Award{.win = Money(600), .paylines = {4}}, 1), "InGame.LinePayout");
    // The award's win already includes the multiplier, so the text divides it out first: 600 / 3 =
    // 200.
    EXPECT_THAT(test.testHost.log.Starting("Main.SetVarValue LINE_PAYOUT"), ElementsAre("Main.SetVarValue LINE_PAYOUT $200 x 3 = $600"));
    game.GameResults["Main"].acts = {host::Act{.multiplier = 2}};
    EXPECT_EQ(describe.DescribeGroupedLineWin(host::Award{.win = Money(800), .paylines = {1, 2}}, 1), "InGame.WinLineGroup");
    // A grouped win is split over its lines as well: 800 over two lines is 400 each, and 400 / 2
    // gives the 200 shown.
    EXPECT_THAT(test.testHost.log.Starting("Main.SetVarValue GROUP_PAYOUT"), ElementsAre("Main.SetVarValue GROUP_PAYOUT $200 x 2"));
    game.GameResults["Main"].acts = {host::Act{}};
    describe.DescribeLineWin(host::Award{.win = Money(600), .paylines = {4}}, 1);
    // The log still holds the text of the first line win, so the latest entry is the one to read.
    // An act without a multiplier shows the bare amount.
    EXPECT_EQ(test.testHost.log.Starting("Main.SetVarValue LINE_PAYOUT").back(), "Main.SetVarValue LINE_PAYOUT $600");
    // Every win cycle of the phone lets go of the multiplied banner.
    game.BannerManager->WIN_BANNER_QTY = 3;
    game.MainStates.winCycle->OnStateEnd(nullptr);
    EXPECT_EQ(game.BannerManager->WIN_BANNER_QTY, 0);
}

}  // namespace
}  // namespace rw::test
