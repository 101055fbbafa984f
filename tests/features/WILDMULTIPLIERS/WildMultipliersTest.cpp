#include <gmock/gmock.h>

#include "common/Library/Banners.h"
#include "common/Library/Reel.h"
#include "common/Library/Spinner.h"
#include "common/MainStates/WinCycle.h"
#include "common/StageUtility.h"
#include "features/WILDMULTIPLIERS/WildMultipliers.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

constexpr int W2 = 11, W3 = 12, W5 = 13, W10 = 14;

// Plays the gaffe until its act's win cycle has started, or the round is back at rest.
void ToWinCycle(Play& play, std::string_view gaffe) {
    play.Start(gaffe);
    for (int frame = 0; frame < 5000 && play.session.StateName() != "Main:winCycle" && (frame < 3 || !play.session.AtRest()); ++frame)
        play.session.Step();
    play.session.Step();
}

List<int> Row(Game& game, int row) {
    List<int> symbols;
    for (int reel = 1; reel <= 5; ++reel) symbols.push_back(game.MainUtility->VisibleSymbols[reel][row]);
    return symbols;
}

TEST(WildMultipliers, LandingWildsShowTheirValuesAndTheWinCycleHoldsTheirSum) {
    Play play(PackConfig("wildmultipliers"));
    Game& game = play.game();
    ToWinCycle(play, "multipliers");
    ASSERT_EQ(play.session.StateName(), "Main:winCycle");
    EXPECT_THAT(*game.CurrentAct().Ext<WildMultiplierAct>().WILD_MULTIPLIER_VALUES, ElementsAre(2, 3, 5));
    // Reels 2, 3 and 5 hold the wilds of the middle row.
    EXPECT_THAT(Row(game, 2), ElementsAre(2, W2, W3, 2, W5));
    BannerManager& banners = *game.BannerManager;
    EXPECT_EQ(banners.WIN_BANNER_QTY, 10);
    EXPECT_TRUE(banners.frozen);
    EXPECT_EQ(game.Ext<WildMultipliers>().banner, "WildMultiplierBanner");
    EXPECT_EQ(banners.Current()[banners.currentBanner].tag, "WildMultiplierBanner");
    EXPECT_THAT(play.Lines({"draw Main.sprite \"WildMultiplierBanner\""}), Not(IsEmpty()));
    // The act's awards cycle without touching the banner.
    for (int frame = 0; frame < 300; ++frame) play.session.Step();
    EXPECT_EQ(banners.WIN_BANNER_QTY, 10);
    // The end of the act takes the banner down and shows the next one, unheld.
    play.Round("");
    EXPECT_EQ(banners.WIN_BANNER_QTY, 0);
    EXPECT_FALSE(banners.frozen);
    EXPECT_TRUE(game.Ext<WildMultipliers>().banner.empty());
    EXPECT_EQ(banners.Current()[banners.currentBanner].tag, "LogoBanner");
}

// Kept as the reels have it: the first landing wild of a reel gives every wild of that reel its value.
TEST(WildMultipliers, TheWildsOfOneReelShareTheValueOfItsFirst) {
    Play play(PackConfig("wildmultipliers"));
    Game& game = play.game();
    ToWinCycle(play, "shared-reel");
    EXPECT_EQ(game.MainUtility->VisibleSymbols[2][1], W2);
    EXPECT_EQ(game.MainUtility->VisibleSymbols[2][2], W2);
    EXPECT_EQ(game.MainUtility->VisibleSymbols[4][2], W5);
    EXPECT_EQ(game.BannerManager->WIN_BANNER_QTY, 10);
}

// With fewer values than landing wilds the values start again from the first.
TEST(WildMultipliers, FourWildsWithTwoValuesShowTheValuesInTurn) {
    Play play(PackConfig("wildmultipliers"));
    Game& game = play.game();
    ToWinCycle(play, "fewer-values");
    ASSERT_EQ(play.session.StateName(), "Main:winCycle");
    EXPECT_THAT(*game.CurrentAct().Ext<WildMultiplierAct>().WILD_MULTIPLIER_VALUES, ElementsAre(2, 3));
    EXPECT_THAT(Row(game, 2), ElementsAre(Not(0), W2, W3, W2, W3));
    EXPECT_EQ(game.BannerManager->WIN_BANNER_QTY, 5);
}

// The start is a copy of the earlier one under the pack's id, so a later layer can replace its records' step and still run
// the earlier step through the parent.
TEST(WildMultipliers, TheStartExtendsTheEarlierOne) {
    Play play(PackConfig("wildmultipliers"));
    Game& game = play.game();
    play.Start("multipliers");
    ASSERT_TRUE(play.Until("Main:spin"));
    play.session.Step();
    StandardStart& start = game.StandardSpinner->start();
    const auto wilds = [&game](int reel) {
        std::set<int> symbols;
        for (const int symbol : game.SpinnerState[reel]->advanceReelStrip)
            if (symbol == 0 || symbol >= W2) symbols.insert(symbol);
        return symbols;
    };
    start.Parent("WILDMULTIPLIERS.ReelSpinner.Start").SpinnerStart.Get()(start);
    EXPECT_THAT(wilds(2), ElementsAre(0));
    start.SpinnerStart();
    EXPECT_THAT(wilds(2), ElementsAre(W2));
}

// With USES_REPLACEMENT a reel's passing wilds are the group entry that its replacement for the starting region numbers.
TEST(WildMultipliers, ThePassingWildsFollowEachReelsReplacement) {
    Play play(PackConfig("wildmultipliers-replacement"));
    Game& game = play.game();
    play.Start("replacements");
    ASSERT_TRUE(play.Until("Main:spin"));
    play.session.Step();
    const List<int> expected{W2, W3, W5, W2, W3};
    int swapped = 0;
    for (int reel = 1; reel <= 5; ++reel)
        for (const int symbol : game.SpinnerState[reel]->advanceReelStrip) {
            EXPECT_NE(symbol, 0) << "reel " << reel;
            if (symbol < W2) continue;
            EXPECT_EQ(symbol, expected[reel]) << "reel " << reel;
            ++swapped;
        }
    EXPECT_GT(swapped, 0);
    // Every reel follows its replacement, so a start draws nothing from the generator.
    StandardStart& start = game.StandardSpinner->start();
    game.Seed(5);
    const double first = game.Random();
    game.Seed(5);
    start.SpinnerStart();
    EXPECT_EQ(game.Random(), first);
}

// A progressive symbol placed over a landing wild gives the cell back as the multiplier wild that the reel shows: the second
// wild of reel 2 as the first one's W2, that of reel 4 as its own W5.
TEST(WildMultipliers, ACellUnderAProgressiveSymbolComesBackAsItsMultiplierWild) {
    Play play(PackConfig("wildmultipliers"));
    Game& game = play.game();
    play.session.Step();
    game.ProgressiveReplacedSymbols = {{.reel = 2, .segment = 2, .SymbolID = 0}, {.reel = 4, .segment = 2, .SymbolID = 0}};
    play.Start("shared-reel");
    ASSERT_TRUE(play.Until("Main:spin"));
    play.session.Step();
    ASSERT_EQ(game.ProgressiveReplacedSymbols.size(), 2);
    EXPECT_EQ(game.ProgressiveReplacedSymbols[1].SymbolID, W2);
    EXPECT_EQ(game.ProgressiveReplacedSymbols[2].SymbolID, W5);
}

TEST(WildMultipliers, WithoutValuesTheWildsThatSpinByComeFromTheGroupAndNoBannerShows) {
    Play play(PackConfig("wildmultipliers"));
    Game& game = play.game();
    play.Start("no-wilds");
    ASSERT_TRUE(play.Until("Main:spin"));
    play.session.Step();
    EXPECT_EQ(game.CurrentAct().FindExt<WildMultiplierAct>(), nullptr);
    for (const Ref<SpinRecord>& record : game.SpinnerState)
        for (const int symbol : record->advanceReelStrip) {
            EXPECT_NE(symbol, 0);
            if (symbol >= W2) {
                EXPECT_LE(symbol, W5) << "GROUP holds the first three";
            }
        }
    play.Round("");
    EXPECT_EQ(game.BannerManager->WIN_BANNER_QTY, 0);
    EXPECT_THAT(play.Lines({"WildMultiplierBanner"}), IsEmpty());
}

TEST(WildMultipliers, WithoutAGroupThePlayersBonusChoiceChoosesIt) {
    Play play(PackConfig("wildmultipliers", "[layout.GAME_FEATURE.WILD_MULTIPLIER.MAIN]\nGROUP_2 = \"{4}\"\n"));
    Game& game = play.game();
    game.LYT.Erase("FEATURE.WILD_MULTIPLIER.MAIN.GROUP");
    const auto passing = [&game] {
        std::set<int> symbols;
        for (const Ref<SpinRecord>& record : game.SpinnerState)
            for (const int symbol : record->advanceReelStrip)
                if (symbol >= W2) symbols.insert(symbol);
        return symbols;
    };
    game.MainUtility->pickChoice = 2;
    play.Start("no-wilds");
    ASSERT_TRUE(play.Until("Main:spin"));
    play.session.Step();
    EXPECT_THAT(passing(), ElementsAre(W10));
    play.Round("");
    // No choice made: the first three.
    game.MainUtility->pickChoice = 0;
    play.Start("no-wilds");
    ASSERT_TRUE(play.Until("Main:spin"));
    play.session.Step();
    for (const int symbol : passing()) {
        EXPECT_LE(symbol, W5);
    }
}

TEST(WildMultipliers, AWildThatReplacementBringsInTakesTheNextValue) {
    Play play(PackConfig("wildmultipliers"));
    Game& game = play.game();
    ToWinCycle(play, "multipliers");
    SpinRecord& record = *game.SpinnerState[1];
    record.replacementData = std::map<int, int>{{6, 0}};
    // The counter stands where the spin left it; it starts again at every spinner start.
    game.Ext<WildMultipliers>().WildCounter = 1;
    List<int> shown;
    for (int pull = 0; pull < 4; ++pull) shown.push_back(game.Reel->ReplacementCheck(record, 6));
    EXPECT_THAT(shown, ElementsAre(W2, W3, W5, W2));
    EXPECT_EQ(game.Reel->ReplacementCheck(record, 7), 7);
}

TEST(WildMultipliers, ALevelUpKeepsTheBannerUp) {
    Play play(PackConfig("wildmultipliers"));
    Game& game = play.game();
    ToWinCycle(play, "multipliers");
    WinCycle& winCycle = *game.MainStates.winCycle;
    const Ref<State> levelUp = game.Make<State>("levelUp");
    winCycle.OnStateEnd(levelUp.get());
    EXPECT_EQ(game.Ext<WildMultipliers>().banner, "WildMultiplierBanner");
    EXPECT_TRUE(game.BannerManager->frozen);
    const Ref<State> idle = game.Make<State>("idle");
    winCycle.OnStateEnd(idle.get());
    EXPECT_TRUE(game.Ext<WildMultipliers>().banner.empty());
}

// The end of an act takes the banner down where the win cycle has not; the win cycle's own end then only shows the next
// banner again.
TEST(WildMultipliers, TheFinishActTakesTheBannerDownFirst) {
    Play play(PackConfig("wildmultipliers"));
    Game& game = play.game();
    ToWinCycle(play, "multipliers");
    BannerManager& banners = *game.BannerManager;
    const auto enabled = [&banners](std::string_view tag) {
        for (const Banner& banner : banners.Current())
            if (banner.tag == tag) return banner.enabled;
        return false;
    };
    ASSERT_EQ(banners.WIN_BANNER_QTY, 10);
    banners.EnableBanner("WildMultiplierBanner", true);
    game.MainUtility->finishAct->DisableWinBanners();
    EXPECT_EQ(banners.WIN_BANNER_QTY, 0);
    EXPECT_FALSE(enabled("WildMultiplierBanner"));
    EXPECT_FALSE(banners.frozen);
    EXPECT_EQ(banners.Current()[banners.currentBanner].tag, "LogoBanner");
    EXPECT_EQ(game.Ext<WildMultipliers>().banner, "WildMultiplierBanner");
    banners.frozen = true;
    const Ref<State> idle = game.Make<State>("idle");
    game.MainStates.winCycle->OnStateEnd(idle.get());
    EXPECT_FALSE(banners.frozen);
    EXPECT_EQ(banners.Current()[banners.currentBanner].tag, "LogoBanner");
    EXPECT_TRUE(game.Ext<WildMultipliers>().banner.empty());
}

TEST(WildMultipliers, TheFreeSpinsPresentTheirOwnMultipliers) {
    Play play(PackConfig("wildmultipliers"));
    Game& game = play.game();
    play.Start("bonus-multipliers");
    ASSERT_TRUE(play.Until("Bonus:winCycle"));
    play.session.Step();
    const List<int>& values = *game.CurrentAct().Ext<WildMultiplierAct>().WILD_MULTIPLIER_VALUES;
    ASSERT_EQ(values.size(), 3);
    EXPECT_EQ(game.BannerManager->WIN_BANNER_QTY, values[1] + values[2] + values[3]);
    EXPECT_GE(game.BonusUtility->VisibleSymbols[2][2], W2);
}

}  // namespace
}  // namespace rw::test
