/*
 * Follows the progressive jackpots from the host's data to the meters, the texts and the bridge.
 * The tests call Init to hand the helper its jackpots, move the bet or the clock, and then read
 * the helper's fields or the host's log. Jackpots are known to the host by id and to the helper by
 * a position from 1, in the order minor, major, grand. The later tests draw the progressive symbol
 * on the reels and let scrolling texts follow the phone's bet widget.
 */
#include "common/Library/DirectInputKeys.h"
#include "common/Library/ProgressiveHelper.h"
#include "common/Library/Reel.h"
#include "common/Library/Symbol.h"
#include "tests/common/Library/ProgressiveTest.h"

namespace rw::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// Init is left out on purpose: updating and drawing must do nothing at all until the jackpots are
// known, since the game may run frames before then.
TEST_F(ProgressiveTest, NothingIsEligibleOrDrawnBeforeTheData) {
    EXPECT_FALSE(helper.IsEligible());
    helper.UpdateProgressives();
    helper.DrawProgressives();
    EXPECT_THAT(testHost.log.lines, IsEmpty());
}

TEST_F(ProgressiveTest, TheMetersScaleToEligibleBetsOnly) {
    Init();
    helper.UpdateProgressiveValues();
    struct Case {
        int bet;
        const char* font;
        const char* minor;
    };
    // The minor jackpot stands at 1000, shown as 10 at the minimum bet of 1000 and as 20 at twice
    // that. A bet of 999 is too low, so the amount is shown as at the minimum bet, in the dim
    // font.
    for (const Case& c : std::initializer_list<Case>{
             {1000, "Progressive1Font", "10"}, {2000, "Progressive1Font", "20"}, {999, "ProgressiveDimFont", "10"}}) {
        Bet(c.bet);
        testHost.log.clear();
        helper.DrawProgressiveMeters(helper.IsEligible());
        EXPECT_THAT(testHost.log.lines, Contains(Cat("Slot.DrawString ", c.font, " \"", c.minor, "\" 100 0"))) << c.bet;
    }
}

// The shown value depends on the time passed, not on the number of updates. At 5 seconds the grand
// meter is at 150000; at 30 the climb is over, and it stays at the next amount of 200000 instead
// of running past it.
TEST_F(ProgressiveTest, AMeterClimbsToItsNextAmountAndHolds) {
    Init();
    testHost.now = 5;
    helper.UpdateProgressiveValues();
    EXPECT_EQ(helper.ProgressiveValue[3], 150000);
    testHost.now = 30;
    helper.UpdateProgressiveValues();
    EXPECT_EQ(helper.ProgressiveValue[3], 200000);
}

TEST_F(ProgressiveTest, PhonesShareOneSuffixAcrossTheMeters) {
    Init();
    Bet(1000);
    helper.ProgressiveValue = {500000, 1000000, 876543210};
    helper.CalculateProgressiveFormatSuffix();
    EXPECT_EQ(helper.formatSuffixIndex, 2);
    // Amounts are in hundredths and any rest rounds up: 876543210 is 8,765,432.10, shown as
    // 8,765,433. Off the phone the suffix passed in is ignored.
    EXPECT_EQ(helper.ProgressiveFormat(876543210, 3, 2), "8,765,433");

    game.PLATFORM = "SMARTPHONE";
    // On a phone index 2 shortens to thousands with "K" and 3 to millions with "M", cutting off
    // the rest: 8,765,433 becomes 8,765K and 2,500,751 becomes 2M. Without an index, a call that
    // names a meter still shortens, while one that names none prints the amount in full.
    EXPECT_EQ(helper.ProgressiveFormat(876543210, 3, helper.formatSuffixIndex), "8,765K");
    EXPECT_EQ(helper.ProgressiveFormat(500000, 1, helper.formatSuffixIndex), "5K");
    EXPECT_EQ(helper.ProgressiveFormat(876543210, 3, std::nullopt), "8,765K");
    EXPECT_EQ(helper.ProgressiveFormat(250075001, std::nullopt, 3), "2M");
    EXPECT_EQ(helper.ProgressiveFormat(250075001, std::nullopt, std::nullopt), "2,500,751");
}

TEST_F(ProgressiveTest, TheSharedSuffixCountsItsLetterAndScalesOnlyAnEligibleBet) {
    Init();
    struct Case {
        Money bet, grand;
        int suffix;
    };
    for (const Case& c : std::initializer_list<Case>{{1000, 100000, 1},
                                                     // 123,456,789 units: 123,456 and its "K" are seven characters.
                                                     {1000, 12345678900, 3},
                                                     // 400,000 units fit; three times the minimum bet is 1,200,000.
                                                     {3000, 40000000, 2},
                                                     {999, 40000000, 1}}) {
        Bet(c.bet);
        // The minor and major amounts are only 10 and 100 units, so the grand one decides the
        // suffix for all three. Six characters fit, not counting commas: at 3000 the 400,000 units
        // triple to seven digits and need the "K", while at 999 they are not multiplied and stay
        // whole.
        helper.ProgressiveValue = {1000, 10000, c.grand};
        helper.CalculateProgressiveFormatSuffix();
        EXPECT_EQ(helper.formatSuffixIndex, c.suffix) << c.bet.ToText() << " " << c.grand.ToText();
    }
}

TEST_F(ProgressiveTest, TheStrataMoviePlaysForAnEligibleBetAndOnPhonesOnlyWithTheWidgetUp) {
    testHost.slot.movies.insert("common_IntroStrataChange");
    Init();
    // Drawing changes the helper: a draw that may not show the movie still uses up the change of
    // bet that made it due. Calling this twice for one bet is therefore not the same as calling it
    // once.
    const auto drawn = [&](bool eligible) {
        testHost.log.clear();
        helper.DrawBetChange(eligible);
        return !testHost.log.Starting("Slot.DrawMovie common_IntroStrataChange").empty();
    };
    Bet(2000);
    EXPECT_FALSE(drawn(false)) << "an ineligible display plays no strata change";
    EXPECT_FALSE(drawn(true)) << "and it ends the one that was due";
    Bet(3000);
    EXPECT_TRUE(drawn(true));

    game.PLATFORM = "SMARTPHONE";
    Bet(4000);
    EXPECT_FALSE(drawn(true)) << "the bet widget is down";
    game.Platform->UI->BetWidgetUp = true;
    // The draw made while the widget was down has used up the change to 4000, so raising the
    // widget plays nothing until the bet changes again.
    EXPECT_FALSE(drawn(true));
    Bet(5000);
    EXPECT_TRUE(drawn(true));
}

TEST_F(ProgressiveTest, BetChangesReplayTheStrataMovieAndTellTheBridgeOfFlips) {
    Init();
    testHost.host.bridge = &bridge;
    Bet(1000);
    testHost.log.clear();
    Bet(2000);
    Bet(2000);
    Bet(500);
    Bet(3000);
    // Only changes count. The second bet of 2000 does nothing, 500 tells the bridge that
    // eligibility is lost but rewinds no movie, and 3000 does both, the rewind first. The bridge
    // hears nothing of the step from 1000 to 2000, as both bets are eligible.
    EXPECT_THAT(testHost.log.lines, ElementsAre("Slot.RewindMovie common_IntroStrataChange", "Bridge OnProgressiveEnabled false",
                                                "Slot.RewindMovie common_IntroStrataChange", "Bridge OnProgressiveEnabled true"));
}

TEST_F(ProgressiveTest, ABetMultiplierChangeReachesTheMeters) {
    Init();
    testHost.bet = 5000;
    game.MainUtility->OnBetMultiplierChange();
    EXPECT_EQ(helper.currentBet, 5000);
    // The flag is looked at when the bet changes, so switching progressives off after the set-up
    // is enough to leave the helper at its 5000.
    game.PROGRESSIVE_ENABLED = false;
    testHost.bet = 7000;
    game.MainUtility->OnBetMultiplierChange();
    EXPECT_EQ(helper.currentBet, 5000);
}

TEST_F(ProgressiveTest, TheStartupDisplayShowsEligibilityForAWhile) {
    Init();
    testHost.bet = 1000;
    testHost.log.clear();
    helper.UpdateProgressives();
    EXPECT_THAT(testHost.log.Starting("Slot.PlaySound"), ElementsAre("Slot.PlaySound common_ProgressiveBetChange"));
    helper.DrawProgressives();
    EXPECT_THAT(testHost.log.lines, Contains("Slot.DrawSprite common_ProgressiveEligible 0 0 30"));
    // The notice and the meter labels sit centred in their layout boxes.
    for (const char* text : {"InGame.ProgressiveMeter.HigherBet.Notification", "InGame.MeterLabel.Minor", "InGame.MeterLabel.Grand"}) {
        ASSERT_TRUE(testHost.slot.stringDrawn.contains(text)) << text;
        EXPECT_EQ(testHost.slot.stringDrawn[text].alignment, host::Align::VCenter) << text;
    }

    testHost.now = 0.5;
    // A click at half a second leaves the startup display up, while at 1.5 seconds the state moves
    // on. It becomes active because the bet of 1000 is eligible; the bet of 10 further down turns
    // it inactive and switches the bar off.
    testHost.buttonsPressed.insert(MOUSE_LEFT);
    helper.UpdateProgressives();
    EXPECT_EQ(helper.currentState, "ProgressiveInit");
    testHost.now = 1.5;
    testHost.buttonsPressed.insert(MOUSE_LEFT);
    helper.UpdateProgressives();
    EXPECT_EQ(helper.currentState, "ProgressiveActive");

    Bet(10);
    helper.UpdateProgressives();
    EXPECT_EQ(helper.currentState, "ProgressiveInactive");
    testHost.log.clear();
    helper.DrawProgressives();
    EXPECT_THAT(testHost.log.lines, Contains("Slot.DrawSprite common_ProgressiveBarOff 0 0 30"));
}

TEST_F(ProgressiveTest, OpeningTheBetWidgetEndsTheStartupAtOnce) {
    Init();
    helper.UpdateProgressives();
    // The clock stands still here and nothing is clicked, so it is the widget alone that ends the
    // startup.
    game.Platform->UI->BetWidgetUp = true;
    helper.UpdateProgressives();
    EXPECT_EQ(helper.currentState, "ProgressiveInactive");
}

// The host's order does not matter. p1, p2 and p3 arrive as grand, minor and major and are stored
// as minor, major and grand, and the map from id to position follows the sort. p1 is now at 3 and
// has taken its start amount of 1000 along. Code that took the host's order for the position would
// update the wrong meter.
TEST_F(ProgressiveTest, TypedJackpotsAreSortedAndMappedByPosition) {
    Init(List<std::string>{"GRAND", "MINOR", "MAJOR"});
    ASSERT_EQ(helper.progressiveData.size(), 3);
    EXPECT_EQ(helper.progressiveData[1].progressiveType, "MINOR");
    EXPECT_EQ(helper.progressiveData[2].progressiveType, "MAJOR");
    EXPECT_EQ(helper.progressiveData[3].progressiveType, "GRAND");
    EXPECT_EQ(helper.progIdToIndexMap.at("p1"), 3);
    EXPECT_EQ(helper.progIdToIndexMap.at("p2"), 1);
    EXPECT_EQ(helper.progressiveData[3].startAmount, 1000);
}

TEST_F(ProgressiveTest, TheSymbolAssetFitsTheGamesSymbols) {
    struct Case {
        double width, height;
        const char* override;
        const char* asset;
    };
    // The asset whose ratio is nearest to the cell's is taken. 256 / 200 is 1.28, which is 0.041
    // from 57:46 and 0.053 from the next ratio up, 1.333. A cell of 2:1 is wider than 17:10 and
    // still gets it. An override other than 0 wins over the ratio: a square cell would take 1-1,
    // but "12" makes it 17-10.
    for (const Case& c : std::initializer_list<Case>{{256, 200, "0", "ProgSymbol57-46"},
                                                     {200, 200, "0", "ProgSymbol1-1"},
                                                     {400, 200, "0", "ProgSymbol17-10"},
                                                     // Exactly between 1.239 and 1.333: a tie keeps the lower.
                                                     {643, 500, "0", "ProgSymbol57-46"},
                                                     {200, 200, "12", "ProgSymbol17-10"}}) {
        game.Settings2->symbolWidth = c.width;
        game.Settings2->symbolHeight = c.height;
        testHost.scene["PROGRESSIVE_INFORMATION/SYMBOL_OVERRIDE"] = c.override;
        // The asset is chosen during the set-up, so each case has to run it again after changing
        // the cell.
        Init();
        EXPECT_EQ(game.ProgressiveProperties.Name, c.asset) << c.width << " " << c.override;
    }
    game.Settings2->symbolWidth = 256;
    testHost.scene["PROGRESSIVE_INFORMATION/SYMBOL_OVERRIDE"] = "0";
    Init();
    // The scales stretch the asset's 224 by 180 to the cell. The height is still the 200 left by
    // the last case above.
    EXPECT_DOUBLE_EQ(game.ProgressiveProperties.HSymbolScale, 256.0 / 224);
    EXPECT_DOUBLE_EQ(game.ProgressiveProperties.VSymbolScale, 200.0 / 180);
    EXPECT_THAT(testHost.log.lines, Contains("Slot.SetVarValue MIN_BET 10"));
}

TEST_F(ProgressiveTest, AnUpdateContinuesTheMeterFromWhereItStands) {
    Init();
    helper.ProgressiveValue[1] = 5000;
    testHost.now = 3;
    // A start amount of 0 means that the meter goes on from the value it shows. That is 5000,
    // above the new amount of 4000, so the start is held down to 4000 and the meter stands still
    // instead of counting backwards. The time to live comes in milliseconds and is kept in
    // seconds.
    host::UPDATE_PROGRESSIVES(game, {.timeToLiveMilliseconds = 20000, .entries = {{"p1", 0, 4000, {}}}}, false);
    const ProgressiveTier& minor = helper.progressiveData[1];
    EXPECT_EQ(minor.startAmount, 4000);
    EXPECT_EQ(minor.nextAmount, 4000);
    EXPECT_EQ(minor.deltaAmount, 0);
    EXPECT_EQ(helper.LastUpdateTime, 3);
    EXPECT_EQ(helper.timeToLive, 20);
    // An id that the set-up did not bring is an error, not a new jackpot.
    EXPECT_THROW(host::UPDATE_PROGRESSIVES(game, {.entries = {{"nobody", 0, 1, {}}}}, false), Error);
}

TEST_F(ProgressiveTest, OnlyTheLatestOtherPlayersWinIsShown) {
    Init();
    // The winners are looked through from the last: Bob comes first and is shown, in capitals. The
    // player's own entry does not count as another player's win. The start of 500 is not 0, so it
    // is taken as it is, which leaves 900 - 500 = 400 to climb.
    host::UPDATE_PROGRESSIVES(game, {.entries = {{"p2", 500, 900, {{"ann", "p2", "Ann"}, {"player", "p2", "Me"}, {"bob", "p2", "Bob"}}}}},
                              false);
    EXPECT_THAT(testHost.log.Starting("Slot.SetVarValue DISPLAY NAME"), ElementsAre("Slot.SetVarValue DISPLAY NAME BOB"));
    EXPECT_TRUE(game.ScrollingText->IsScrolling("ScrollingTextMajor"));
    EXPECT_EQ(helper.DrawException[2], 1);
    EXPECT_EQ(helper.progressiveData[2].startAmount, 500);
    EXPECT_EQ(helper.progressiveData[2].deltaAmount, 400);

    // The walk stops at the win it shows, even where an earlier one names another jackpot.
    testHost.log.clear();
    host::UPDATE_PROGRESSIVES(game, {.entries = {{"p3", 700, 800, {{"cat", "p1", "Cat"}, {"dan", "p3", "Dan"}}}}}, false);
    EXPECT_THAT(testHost.log.Starting("Slot.SetVarValue DISPLAY NAME"), ElementsAre("Slot.SetVarValue DISPLAY NAME DAN"));
    EXPECT_TRUE(game.ScrollingText->IsScrolling("ScrollingTextGrand"));
    EXPECT_FALSE(game.ScrollingText->IsScrolling("ScrollingTextMinor"));
    EXPECT_EQ(helper.progressiveData[1].startAmount, 1000);
}

// The meter must not drop to its new start before the player has seen the win. It keeps the 150000
// it shows and its old next amount, while the new amounts wait in queuedWin.
TEST_F(ProgressiveTest, TheOwnJackpotWaitsForItsPresentation) {
    Init();
    helper.ProgressiveValue[3] = 150000;
    host::UPDATE_PROGRESSIVES(game, {.entries = {{"p3", 100, 300, {{"player", "p3", "Me"}}}}}, true);
    EXPECT_EQ(helper.progressiveData[3].startAmount, 150000);
    EXPECT_EQ(helper.progressiveData[3].nextAmount, 200000);
    ASSERT_TRUE(helper.queuedWin);
    EXPECT_EQ(helper.queuedWin->index, 3);

    // While the win waits, later updates for the same jackpot go to the queued amounts and leave
    // the meter alone. Another player's win of it, like Bob's below, starts no text either.
    host::UPDATE_PROGRESSIVES(game, {.entries = {{"p3", 0, 700, {}}}}, false);
    EXPECT_EQ(helper.queuedWin->nextAmount, 700);
    EXPECT_EQ(helper.progressiveData[3].nextAmount, 200000);
    host::UPDATE_PROGRESSIVES(game, {.entries = {{"p3", 50, 800, {{"bob", "p3", "Bob"}}}}}, false);
    EXPECT_EQ(helper.queuedWin->startAmount, 50);
    EXPECT_FALSE(game.ScrollingText->IsScrolling("ScrollingTextGrand"));
}

TEST_F(ProgressiveTest, AnOwnWinReplacesAnotherPlayersTextButNotTheReverse) {
    Init();
    // The flag tells whether another player won. The own win comes first here, so Bob's is turned
    // away before his name is even set, and the own win's font stays.
    helper.TriggerScrollingText(1, false, std::nullopt);
    helper.TriggerScrollingText(1, true, "BOB");
    EXPECT_THAT(testHost.log.Starting("Slot.SetVarValue DISPLAY NAME"), IsEmpty());
    EXPECT_EQ(game.ScrollingText->ScrollingTexts.at("ScrollingTextMinor").Font, "common_ProgressiveWonTextMinor");
    // Cancelling the text must also clear the meter's exception, which is set while a text
    // scrolls.
    game.ScrollingText->CancelScrollingText("ScrollingTextMinor");
    EXPECT_EQ(helper.DrawException[1], 0);

    testHost.host.bridge = &bridge;
    testHost.log.clear();
    helper.TriggerScrollingText(2, true, "BOB");
    // With a bridge the win is reported there instead of scrolling, so no exception is set. The
    // bridge counts jackpots from 0, so position 2 is sent as 1.
    EXPECT_THAT(testHost.log.lines, ElementsAre("Bridge OnProgressiveWon false 1 \"BOB\""));
    EXPECT_EQ(helper.DrawException[2], 0);
}

// The set-up tells the bridge, and the console, whether the stage's bet takes part, either way.
TEST_F(ProgressiveTest, TheSetupReportsEligibilityToTheBridgeEitherWay) {
    testHost.host.bridge = &bridge;
    for (const auto& [bet, word] : {std::pair{Money(500), "false"}, std::pair{Money(1000), "true"}}) {
        testHost.bet = bet;
        testHost.printed.clear();
        testHost.log.clear();
        Init();
        EXPECT_THAT(testHost.printed, Contains(Cat("Progressive Event: OnProgressiveEnabled ", word))) << word;
        // Stops the test if nothing was reported, since taking the last line of an empty list is
        // undefined. The last line is the one that counts, as the set-up may report more than
        // once.
        ASSERT_FALSE(testHost.log.Starting("Bridge OnProgressiveEnabled").empty()) << word;
        EXPECT_EQ(testHost.log.Starting("Bridge OnProgressiveEnabled").back(), Cat("Bridge OnProgressiveEnabled ", word));
    }
}

TEST_F(ProgressiveTest, TheBridgeCallbacksNeedTheBridgeAndTheJackpots) {
    Init();
    host::PROGRESSIVE_SET_QUILLON_BOUNDS(game);
    host::PROGRESSIVE_BET_OPTION_SCROLL_UPDATE(game, 0);
    EXPECT_THAT(testHost.log.Starting("Bridge"), IsEmpty());

    testHost.host.bridge = &bridge;
    testHost.scene["PROGRESSIVE_FULL_BOUNDS/WIDTH"] = "300";
    testHost.scene["PROGRESSIVE_SCENE/WIDTH"] = "640";
    // Bounds that the scene does not give are sent as 0, so only the two widths set above stand
    // out.
    host::PROGRESSIVE_SET_QUILLON_BOUNDS(game);
    EXPECT_THAT(testHost.printed, Contains("FullBounds: 0, 0, 300, 0"));
    EXPECT_THAT(testHost.log.Starting("Bridge OnProgressiveSet"),
                ElementsAre("Bridge OnProgressiveSet 0 0 300 0 0 0 0 0 0 0 0 0 0 0 0 0 640 0 3"));

    // The callback's index is printed, and the helper's bet becomes the 250 that the host reports.
    testHost.bet = 250;
    host::PROGRESSIVE_BET_OPTION_SCROLL_UPDATE(game, 2);
    EXPECT_EQ(helper.currentBet, 250);
    EXPECT_THAT(testHost.printed, Contains("Progressive Event recieved: Bet option scroll update. Index = 2"));
}

}  // namespace
}  // namespace rw::test

namespace rw::test {
namespace {

// Five reels of three 256 by 200 cells, from (100, 100).
struct ProgressiveDrawingTest : ProgressiveTest {
    // The cells are 256 apart across and 200 down, so reel 2, segment 2 is at (356, 300) and reel
    // 4, segment 3 at (868, 500), the places expected below. Init writes to the log itself, so the
    // log is cleared after it.
    ProgressiveDrawingTest() {
        Settings& settings = *game.Settings2;
        settings.reel = Grid<CellPoint>::Filled(5, List<CellPoint>::Filled(3));
        for (int reel = 1; reel <= 5; ++reel)
            for (int segment = 1; segment <= 3; ++segment)
                settings.reel[reel][segment] = {100.0 + 256 * (reel - 1), 100.0 + 200 * (segment - 1)};
        testHost.slot.sprites.insert("ProgSymbol57-46");
        testHost.slot.movies.insert("ProgSymbol57-46");
        Init();
        testHost.log.clear();
    }
};

TEST_F(ProgressiveDrawingTest, TheReelsDrawTheProgressiveSymbolCutToTheirWindow) {
    const DrawnSymbol whole = game.Reel->DrawSymbol(-99, 2, 2, 0, 0, 0);
    EXPECT_TRUE(whole.drawn);
    EXPECT_FALSE(whole.source);
    EXPECT_THAT(testHost.log.lines, ElementsAre("Slot.DrawSprite ProgSymbol57-46 356 300 10"));

    // The offset would put the top at 50, which is 50 above the reel window. The sprite is drawn
    // from 100 instead and loses its upper part. The cut is in the asset's own pixels, so the 50
    // on screen is divided by the vertical scale: 50 / (200 / 180) = 45, leaving rows 45 to 180.
    const DrawnSymbol cut = game.Reel->DrawSymbol(-99, 2, 1, 0, -50, 0);
    ASSERT_TRUE(cut.source);
    EXPECT_EQ(cut.y, 100);
    EXPECT_DOUBLE_EQ(cut.source->top, 50 / (200.0 / 180));
    EXPECT_EQ(cut.source->bottom, 180);

    EXPECT_FALSE(game.Reel->DrawSymbol(-99, 2, 1, 0, 0, -1).drawn);
}

TEST_F(ProgressiveDrawingTest, TheCellAnimatorAndSymbolDrawerUseTheAsset) {
    EXPECT_TRUE(game.Reel->AnimateSymbol(3, 1, "ProgSymbol57-46", 0, 0));
    EXPECT_THAT(testHost.log.lines, ElementsAre("Slot.DrawMovie ProgSymbol57-46"));
    // The asset's name is not enough: without the movie the animator reports false, and the symbol
    // drawer below returns no position once the sprite is gone, so callers have to check the
    // result.
    testHost.slot.movies.clear();
    EXPECT_FALSE(game.Reel->AnimateSymbol(3, 1, "ProgSymbol57-46", 0, 0));

    testHost.log.clear();
    const std::optional<Point> at = game.Symbol->Draw(4, 3, "ProgSymbol57-46", std::nullopt, 0.5);
    ASSERT_TRUE(at);
    EXPECT_EQ(at->x, 868);
    EXPECT_THAT(testHost.log.lines, ElementsAre("Slot.DrawSprite ProgSymbol57-46 868 500 10"));
    testHost.slot.sprites.clear();
    EXPECT_FALSE(game.Symbol->Draw(4, 3, "ProgSymbol57-46", std::nullopt, std::nullopt));

    // Any other sprite goes to the earlier draw with the pop-up values too.
    testHost.log.clear();
    testHost.main.sprites.insert("M1");
    // VisibleSymbols has a type of its own on top of the grid; the cast assigns the grid part
    // alone. The ordinary symbol on every cell keeps the progressive one out of this case.
    static_cast<Grid<int>&>(game.MainUtility->VisibleSymbols) = Grid<int>::Filled(5, List<int>::Filled(3, 2));
    // The last two arguments shift the sprite from its cell at (100, 100) to (110, 120). It is
    // drawn on the main stage, whereas the progressive asset goes to Slot.
    EXPECT_EQ(game.Symbol->Draw(1, 1, "M1", std::nullopt, 1, 2, 2, 10, 20), (Point{110, 120}));
    EXPECT_THAT(testHost.log.lines, ElementsAre("Main.DrawSprite M1 110 120 10"));
}

}  // namespace
}  // namespace rw::test

namespace rw::test {
namespace {

TEST_F(ProgressiveTest, OnAPhoneAScrollingTextFollowsTheBetWidget) {
    // Each jackpot has a second clip window for when the bet widget is up. The tags and the
    // platform are set before Init, after which all three windows must be there.
    for (const char* tier : {"MINOR", "MAJOR", "GRAND"}) {
        Tree clip = Tree::Table(Cat("PROGRESSIVE_METER_TEXT_", tier, "_OTHER_BW"));
        clip.SetAt("CLIP_WINDOW", "500,600,700,640");
        testHost.tags[Cat("PROGRESSIVE_METER_TEXT_", tier, "_OTHER_BW")] = clip;
    }
    game.PLATFORM = "SMARTPHONE";
    Init();
    ASSERT_EQ(helper.scrollingTextWindowBW.size(), 3);
    helper.TriggerScrollingText(2, true, "ANN");
    const ScrollingText::Running& text = game.ScrollingText->ScrollingTexts.at("ScrollingTextMajor");
    EXPECT_EQ(text.Window.left, 10);

    game.Platform->UI->BetWidgetUp = true;
    testHost.now = 0.1;
    // Raising the widget does not move the text by itself; the next update does, changing window
    // and font together. Here the left edge goes from 10 to 500, and back again once the widget is
    // down.
    game.Event->Update();
    // The running text is looked up again after each update, so the test does not depend on the
    // switch keeping the same object.
    const ScrollingText::Running& up = game.ScrollingText->ScrollingTexts.at("ScrollingTextMajor");
    EXPECT_EQ(up.Window.left, 500);
    EXPECT_EQ(up.Font, "common_ProgressiveOtherWinMajorBW");
    EXPECT_TRUE(helper.ScrollingTextBWUp[2]);

    game.Platform->UI->BetWidgetUp = false;
    testHost.now = 0.2;
    game.Event->Update();
    const ScrollingText::Running& down = game.ScrollingText->ScrollingTexts.at("ScrollingTextMajor");
    EXPECT_EQ(down.Window.left, 10);
    EXPECT_EQ(down.Font, "common_ProgressiveOtherWinMajor");
    EXPECT_FALSE(helper.ScrollingTextBWUp[2]);
}

TEST_F(ProgressiveTest, TheTestDataDriveTheMetersAlone) {
    // No Init comes before this: the test data fill the jackpots and the minimum bet by themselves
    // and leave IsActive off. In hundredths, 1000000 is 10,000 units.
    helper.SetUpDummyProgressiveData();
    EXPECT_EQ(helper.numProgressives, 3);
    EXPECT_EQ(helper.progressiveData[2].deltaAmount, 400000);
    EXPECT_EQ(*helper.MinimumBetRequirement, 1000000);
    EXPECT_THAT(testHost.log.lines, Contains("Slot.SetVarValue AMOUNT 10,000"));
    EXPECT_FALSE(helper.IsActive);
}

}  // namespace
}  // namespace rw::test
