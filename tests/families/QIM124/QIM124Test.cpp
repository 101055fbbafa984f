#include <gmock/gmock.h>

#include "common/Library/Banners.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/Platform.h"
#include "common/PrizeBet.h"
#include "common/StageUtility.h"
#include "common/TransitionLookup.h"
#include "common/TransitionState.h"
#include "features/STACKS/Stacks.h"
#include "features/SUPERSELECT/SuperSelect.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

using testing::IsEmpty;
using testing::Not;

struct QIM124 {
    Play play{PackConfig("family-QIM124")};
    Game& game = play.game();

    int Symbol(std::string_view name) const { return play.config.maths.SymbolIndex(name); }

    // Fills the main stage's reels, one symbol name a reel, and marks the winning cells of the reels given.
    void Land(const std::vector<std::string_view>& reels, const std::vector<int>& winningReels) {
        StageUtility& main = *game.MainUtility;
        main.AnimateMatrix = Grid<bool>::Filled(main.VisibleSymbols.size(), List<bool>::Filled(main.VisibleSymbols[1].size(), false));
        for (int reel = 1; reel <= static_cast<int>(reels.size()); ++reel)
            for (int segment = 1; segment <= main.VisibleSymbols[reel].size(); ++segment) {
                main.VisibleSymbols[reel][segment] = Symbol(reels[reel - 1]);
                main.AnimateMatrix[reel][segment] = std::find(winningReels.begin(), winningReels.end(), reel) != winningReels.end();
            }
    }

    std::vector<std::tuple<int, int, std::string>> Stacks() {
        game.MainUtility->StackCheck();
        std::vector<std::tuple<int, int, std::string>> found;
        for (const SuperStack& stack : *game.MainUtility->stackMovies) found.emplace_back(stack.startReel, stack.width, stack.symbolName);
        return found;
    }

    const dev::DrawCall& LastDraw() { return play.session.host.recorder.draws.back(); }
};

// The pick's three touches, each once the loop waits for it.
void PickThree(Play& play, std::string_view stage = "Main") {
    for (int pick = 1; pick <= 3; ++pick) {
        ASSERT_TRUE(play.Until(Cat(stage, ":PickLoop"), 60000));
        const SelectChoice& choice = PickListOf(play.game()).choices[pick];
        play.Tap({(choice.left + choice.right) / 2, (choice.top + choice.bottom) / 2});
    }
}

TEST(QIM124, ARunOfMajorStacksBeginsOnAWinningReelAndIsKeptFromThreeReels) {
    using Stack = std::tuple<int, int, std::string>;
    struct Case {
        std::vector<std::string_view> reels;
        std::vector<int> wins;
        std::vector<Stack> stacks;
    };
    const Case cases[] = {
        // A full reel of a symbol that is no major never starts or continues a run.
        {{"F5", "F5", "F5", "F5", "F5"}, {1, 2, 3}, {}},
        // The win on reel 2 begins the run there: two reels are too few.
        {{"M1", "M1", "M1", "F5", "F6"}, {2}, {}},
        // A run reaching the last reel includes it; the reels after the first need no win.
        {{"M1", "M1", "M1", "M1", "M1"}, {1}, {{1, 5, "M1"}}},
        // Another major breaks the run; the second run of two is too short.
        {{"M2", "M2", "M2", "M3", "M3"}, {1, 4}, {{1, 3, "M2"}}},
        // The stage has no four-reel movie of M2: the record is written all the same.
        {{"M2", "M2", "M2", "M2", "F5"}, {1}, {{1, 4, "M2"}}},
    };
    for (const Case& c : cases) {
        QIM124 family;
        family.Land(c.reels, c.wins);
        EXPECT_EQ(family.Stacks(), c.stacks) << c.reels[0] << c.reels[3];
    }
}

TEST(QIM124, StacksAreCutFromReelWideArtByTheLayoutsOffsetForTheStageSymbolAndWidth) {
    QIM124 family;
    Game& game = family.game;
    // The platform places the reel window on the first frame.
    family.play.session.Step();
    Surface& owner = SymbolSurface(game);
    const Settings& settings = *game.Settings2;
    const Area& window = game.Platform->Settings->reelArea;
    const double width = owner.GetMovieWidth("M1SuperStack"), height = owner.GetMovieHeight("M1SuperStack");
    const double scaleX = window.width / width, scaleY = window.height / height;
    const double span = settings.Cell(3, 1).x + settings.symbolWidth - settings.Cell(1, 1).x;
    const double length = std::floor(span / scaleX + 0.5);
    SuperStackDrawing& drawing = SuperStackDrawingOf(game);

    // MAIN_M1_3 is 12; the offset argument is not used.
    drawing.AnimateCroppedSuperStack({.startReel = 1, .width = 3, .symbolName = "M1"}, "M1SuperStack", std::nullopt, 99.0, 1.0, 1.0, 0.0,
                                     0.0);
    ASSERT_GT(window.width, 0);
    const dev::DrawCall three = family.LastDraw();
    ASSERT_TRUE(three.source);
    EXPECT_DOUBLE_EQ(three.source->left, width / 2 - length / 2 + 12);
    EXPECT_DOUBLE_EQ(three.source->right, width / 2 + length / 2 + 12);
    EXPECT_DOUBLE_EQ(three.place.scaleX, scaleX);
    EXPECT_DOUBLE_EQ(three.place.y, settings.reelStripStart.y);

    // The free games read their own key, BONUS_M1_3, which is -8.
    game.Stage = game.BonusStage;
    const double bonusWidth = SymbolSurface(game).GetMovieWidth("M1SuperStack");
    drawing.AnimateCroppedSuperStack({.startReel = 1, .width = 3, .symbolName = "M1"}, "M1SuperStack");
    ASSERT_TRUE(family.LastDraw().source);
    EXPECT_DOUBLE_EQ(family.LastDraw().source->left, bonusWidth / 2 - std::floor(span / (window.width / bonusWidth) + 0.5) / 2 - 8);
    game.Stage = game.MainStage;

    // Over every reel the movie takes SUPERSTACK_SCALE_5, while the cut still follows the reel window.
    drawing.AnimateCroppedSuperStack({.startReel = 1, .width = 5, .symbolName = "M1"}, "M1SuperStack", std::nullopt, std::nullopt, 2.0, 1.0,
                                     0.0, 0.0);
    const dev::DrawCall five = family.LastDraw();
    const double all = std::floor((settings.Cell(5, 1).x + settings.symbolWidth - settings.Cell(1, 1).x) / scaleX + 0.5);
    EXPECT_DOUBLE_EQ(five.place.scaleX, 1.25 * 2);
    EXPECT_DOUBLE_EQ(five.place.scaleY, 1.1);
    EXPECT_DOUBLE_EQ(five.source->right - five.source->left, all);

    // The sprite is never drawn at the full-width scale.
    game.Symbol->Ext<SuperSelectSymbol>().DrawCroppedSuperStack({.startReel = 1, .width = 5, .symbolName = "M1"}, "M1SuperStack");
    EXPECT_DOUBLE_EQ(family.LastDraw().place.scaleX, window.width / owner.GetSpriteWidth("M1SuperStack"));
    EXPECT_DOUBLE_EQ(three.place.scaleY, scaleY);
}

TEST(QIM124, TheBonusTotalLeavesOutTheMainPickWinWhenChoosingTheMathScreen) {
    QIM124 family;
    Game& game = family.game;
    const Money bet = PrizeBetOf(*game.MainUtility).GetBetNew(), pick = Money(500);
    SuperSelectOf(*game.MainUtility).pickWinAmount = pick;
    for (const auto& [win, screen] : std::vector<std::pair<Money, std::string>>{
             {bet + pick, "BonusComplete"}, {bet + pick + Money(1), "Mathscreen"}, {pick, "BonusComplete"}}) {
        game.BonusUtility->winMeter = win;
        EXPECT_EQ(game.Transition->Lookup->Find("Bonus", "Main"), screen) << win.ToText();
    }
}

// The family's art size, touching rows, looping movies, a bezel of the free games' own, and each tier's places of the pick.
TEST(QIM124, TheSettingsTakeTheArtSizeTheBonusBezelAndEveryTiersPickPlaces) {
    Play play(
        PackConfig("family-QIM124",
                   "[layout.DIVIDER]\nHEIGHT = \"6\"\n[layout.BONUS_BEZEL]\nX = \"6\"\nY = \"-4\"\nWIDTH = \"1400\"\nHEIGHT = \"880\"\n"
                   "[layout.PICKGAME2.CREDITS_STATIC]\nOFFSETX = \"17\"\nOFFSETY = \"-3\"\nSCALEX = \"0.5\"\nSCALEY = \"0.75\"\n"
                   "ALTERNATE_OFFSETY = \"31\"\n"
                   "[layout.PICKGAME3.TRANSITION]\nOFFSETX = \"2\"\nOFFSETY = \"3\"\nSCALEX = \"1.5\"\nSCALEY = \"1.5\"\n"
                   "XB_ADD_SCALE = \"1.2\"\n"));
    Game& game = play.game();
    const Settings& settings = *game.Settings2;
    EXPECT_EQ(
        std::tuple(settings.symbolImageWidth, settings.symbolImageHeight, settings.symbolAnimationWidth, settings.symbolAnimationHeight),
        std::tuple(236, 140, 236, 140));
    EXPECT_EQ(settings.dividerHeight, 0);
    EXPECT_TRUE(settings.animationsLoop);
    const BackgroundSize& bezel = settings.backgroundDimensions.at("Bonus");
    EXPECT_EQ(std::tuple(bezel.Width, bezel.Height, bezel.SrcImageWidth, bezel.SrcImageHeight), std::tuple(1400.0, 880.0, 1024.0, 768.0));
    ASSERT_TRUE(settings.backgroundOffsets);
    EXPECT_DOUBLE_EQ(settings.backgroundOffsets->at("Bonus").x, play.session.host.GetSceneX("BONUS_BEZEL", "X"));
    EXPECT_DOUBLE_EQ(settings.backgroundOffsets->at("Bonus").y, play.session.host.GetSceneY("BONUS_BEZEL", "Y"));
    const Tree& keys = settings.Keys;
    EXPECT_DOUBLE_EQ(keys.Number("pickCreditsStatic.2.x"), 17);
    EXPECT_DOUBLE_EQ(keys.Number("pickCreditsStatic.2.y"), -3);
    EXPECT_DOUBLE_EQ(keys.Number("pickCreditsStatic.2.scaleX"), 0.5);
    EXPECT_DOUBLE_EQ(keys.Number("pickCreditsStatic.2.scaleY"), 0.75);
    EXPECT_DOUBLE_EQ(keys.Number("pickCreditsStatic.2.alternateOffset"), 31);
    EXPECT_DOUBLE_EQ(keys.Number("pickTransition.3.scaleX"), 1.5);
    EXPECT_DOUBLE_EQ(keys.Number("pickTransition.3.xbAddScale"), 1.2);
    for (const std::string_view list : {"pickBGStatic", "pickRevealAnim", "bonusRevealAnim", "pickTransition", "pickBonusStatic",
                                        "pickCreditsStatic", "pickCreditsString"})
        for (const int tier : {1, 2, 3}) EXPECT_TRUE(keys.Has(Cat(list, ".", tier, ".scaleY"))) << list << tier;
}

// Both lists carry the pick's banners, off, since the pick runs in either stage.
TEST(QIM124, TheBannerListsCarryThePicksBannersInBothStages) {
    QIM124 family;
    const BannerManager& banners = *family.game.BannerManager;
    EXPECT_EQ(banners.InitMainBanners, (BannerList{{"LogoBanner"},
                                                   {"WinFreeGamesBanner"},
                                                   {"WinsCanAwardBanner"},
                                                   {"FGAwardedBanner", false},
                                                   {"PickBanner1", false},
                                                   {"PickBanner2", false},
                                                   {"PickBanner3", false},
                                                   {"PickLogoBanner", false},
                                                   {"NoBanner", false}}));
    EXPECT_EQ(banners.InitBonusBanners, (BannerList{{"LogoBanner"},
                                                    {"FGBanner"},
                                                    {"PickBanner1", false},
                                                    {"PickBanner2", false},
                                                    {"PickBanner3", false},
                                                    {"PickLogoBanner", false},
                                                    {"NoBanner", false}}));
}

// The math screen's total is the free games' win meter less the main stage's pick win; with no pick win, the whole meter.
TEST(QIM124, TheMathScreensTotalLeavesOutTheMainPickWin) {
    QIM124 family;
    Game& game = family.game;
    TransitionState& screen = *game.TransitionStates.Slot<TransitionState>("Mathscreen");
    game.BonusUtility->winMeter = Money(2000);
    for (const Money& pick : {Money(500), Money(0)}) {
        SuperSelectOf(*game.MainUtility).pickWinAmount = pick;
        const std::size_t lines = family.play.trace.size();
        for (double t = 0; t < 6; t += 0.25) screen.Components[2]->Present(t, 1);
        const std::vector<std::string> drawn(family.play.trace.begin() + lines, family.play.trace.end());
        EXPECT_THAT(drawn, testing::Contains(
                               testing::HasSubstr(Cat("\"TotalBonusWin\" \"", game.MONETARY_FORMAT(Money(2000) - pick, false), "\""))))
            << pick.ToText();
    }
}

// A pick that leads into the free games: the intro shows the games won beside the common text, and back in the main stage the
// rotation that the pick froze runs from the logo, with the pick banners out of it.
TEST(QIM124, APickIntoTheFreeGamesNamesItsGamesAndReturnsToTheLogoBanner) {
    QIM124 family;
    Play& play = family.play;
    Game& game = family.game;
    play.Start("pick-free-games");
    PickThree(play);
    ASSERT_TRUE(play.Until("Bonus:freeSpinMeterRollup"));
    EXPECT_THAT(play.Lines({"string \"TranIntroFont\" \"5\""}), Not(IsEmpty()));
    // What a game turned on or off in the main list meanwhile stays, but for the pick's banners.
    BannerManager& banners = *game.BannerManager;
    for (Banner& entry : banners.Banners.at("Main"))
        if (entry.tag == "PickLogoBanner" || entry.tag == "PickBanner2")
            entry.enabled = true;
        else if (entry.tag == "WinsCanAwardBanner")
            entry.enabled = false;
    ASSERT_TRUE(play.Until("Main:returnFromBonus", 60000));
    EXPECT_EQ(banners.Current()[banners.currentBanner].tag, "LogoBanner");
    EXPECT_FALSE(banners.frozen);
    std::vector<std::string> on;
    for (const Banner& entry : banners.Current())
        if (entry.enabled) on.push_back(entry.tag);
    EXPECT_THAT(on, testing::ElementsAre("LogoBanner", "WinFreeGamesBanner", "PickLogoBanner"));
}

// A super stack in a free game starts the pick there: the board is the bonus record's, drawn through the same hook, and its
// credits reach the bonus meter once.
TEST(QIM124, APickInTheFreeGamesRunsOnTheBonusRecord) {
    QIM124 family;
    Play& play = family.play;
    Game& game = family.game;
    play.Start("pick-in-free-games");
    ASSERT_TRUE(play.Until("Bonus:PickLoop", 60000));
    SuperSelectStage& bonus = SuperSelectOf(*game.BonusUtility);
    EXPECT_TRUE(bonus.InPickBonus);
    const std::size_t lines = play.trace.size();
    play.session.Step();
    const std::vector<std::string> frame(play.trace.begin() + lines, play.trace.end());
    EXPECT_THAT(frame, testing::Contains(testing::HasSubstr("\"PickLoop"))) << "the board, drawn by the customised hook";
    const Money credits = SuperSelectOf(*game.BonusUtility).pickWinAmount;
    EXPECT_EQ(credits, game.BonusStage->GetBet() * Money(5 + 10 + 2));
    EXPECT_EQ(SuperSelectOf(*game.MainUtility).pickWinAmount, Money(0));
    const Money before = game.BonusUtility->winMeter;
    PickThree(play, "Bonus");
    ASSERT_TRUE(play.Until("Bonus:winCycle", 60000));
    EXPECT_FALSE(bonus.InPickBonus);
    ASSERT_TRUE(play.Until("Main:returnFromBonus", 60000));
    Money paid;
    for (const host::StageResult& spin : game.StoredBonusSpins) paid += spin.win;
    EXPECT_GE(game.BonusUtility->winMeter - before, credits);
    EXPECT_EQ(game.BonusUtility->winMeter, game.FindCurrentAct("Main") ? game.FindCurrentAct("Main")->win + paid : paid);
}

// Off the phone the free-games indicator shows as soon as the bonus stage is current, while the transition into it still
// plays; a phone keeps the platform's drawer, which waits for the transition.
TEST(QIM124, OffThePhoneTheFreeGamesIndicatorShowsAsSoonAsTheBonusIsCurrent) {
    struct Widgets {
        std::optional<bool> indicator;
    };
    for (const auto& [platform, shown] : {std::pair{"TABLET/VRX", true}, {"SMARTPHONE/VRX", false}}) {
        Play play(PackConfig("family-QIM124", "[layout.PRESENTATION]\nSHOW_FREE_GAMES_WIDGET = \"TRUE\"\n"), platform);
        Game& game = play.game();
        game.Slot->ShowWidget.Wrap([](Previous<&SlotObject::ShowWidget> previous, SlotObject& self, std::string_view widget, bool on) {
            if (widget == "FreeSpinsIndicator") self.game.Ext<Widgets>().indicator = on;
            previous(self, widget, on);
        });
        play.Start("pick-free-games");
        PickThree(play);
        for (int frame = 0; frame < 20000 && !(game.InBonus() && game.TransitionPlaying); ++frame) play.session.Step();
        ASSERT_TRUE(game.InBonus() && game.TransitionPlaying) << platform;
        game.Ext<Widgets>().indicator.reset();
        play.session.Step();
        EXPECT_EQ(game.Ext<Widgets>().indicator, shown) << platform;
    }
}

}  // namespace
}  // namespace rw::test
