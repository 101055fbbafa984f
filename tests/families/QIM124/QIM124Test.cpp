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
    ASSERT_TRUE(play.Until("Main:returnFromBonus", 60000));
    BannerManager& banners = *game.BannerManager;
    EXPECT_EQ(banners.Current()[banners.currentBanner].tag, "LogoBanner");
    EXPECT_FALSE(banners.frozen);
    for (const Banner& entry : banners.Current())
        if (entry.tag.starts_with("PickBanner") || entry.tag == "NoBanner" || entry.tag == "FGAwardedBanner") {
            EXPECT_FALSE(entry.enabled) << entry.tag;
        }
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
