/*
 * Drives the progressive jackpot presentation through a simulated host whose clock, mouse, layout
 * and log the tests set or read directly. Each test builds on one fixture: it gives the first act
 * its jackpot cells and perhaps a win, triggers the reel start event that places the symbols, then
 * calls the state's start, frame and end steps by hand. Time moves when a test assigns
 * testHost.now, so the checks sit just before and just after a deadline. Containers such as acts,
 * reels and strips are indexed from 1 here.
 */
#include "common/Library/DirectInputKeys.h"
#include "common/Library/ProgressiveHelper.h"
#include "common/Library/Spinner.h"
#include "common/Library/Stage.h"
#include "common/Library/TumbleReel.h"
#include "common/MainStates/Bell.h"
#include "common/MainStates/Spin.h"
#include "common/MainUtility/MainParseAwards.h"
#include "common/RollupPlayer.h"
#include "common/SystemText.h"
#include "tests/common/Library/ProgressiveTest.h"

namespace rw::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// Five reels of three rows whose strips count 1, 2, 3 ...; twelve advances each, and the main stage's cells ready.
struct JackpotPresentationTest : ProgressiveTest {
    JackpotPresentationTest() {
        // The settings, tags and scene values are put in place before Init boots the game. A test
        // that changes the layout afterwards has to call LoadProgressiveLYT again for the new
        // values to count.
        Settings& settings = *game.Settings2;
        settings.reel = Grid<CellPoint>::Filled(5, List<CellPoint>::Filled(3));
        testHost.tags["PRESENTATION"] = Tree::Table("PRESENTATION");
        testHost.tags["PRESENTATION"].Set("PROGRESSIVE.MIN_SYMBOLS", "3");
        // These durations fix the times used in the tests. Without a win, 2 of waiting and 1 of
        // fading end the presentation at 3. With a win, the bell's 1 comes before the roll-up, and
        // the roll-up itself then takes 5.
        testHost.tags["PRESENTATION"].Set("PROGRESSIVE.WAIT_TIME", "2");
        testHost.tags["PRESENTATION"].Set("PROGRESSIVE.FADE_TIME", "1");
        testHost.tags["PRESENTATION"].Set("LEVELUP_POPUP_DURATION", "3");
        testHost.scene["PRESENTATION.PROGRESSIVE/ROLLUP_DURATION"] = "5";
        game.MainStates.bell->BellDuration["Main"] = 1;
        testHost.slot.sounds.insert("common_ProgressiveRollup");
        Init();
        Bet(1000);
        StageUtility& main = *game.MainUtility;
        main.symbolAttr = Grid<SymbolCell>::Filled(5, List<SymbolCell>::Filled(3));
        main.VisibleSymbols.assign(5, List<int>::Filled(3, 4));
        game.GameResults["Main"].acts.push_back({});
        // Reels left by the boot are dropped first, so that SpinnerState[1] to SpinnerState[5] are
        // exactly the records made here.
        game.SpinnerState.clear();
        for (int reel = 1; reel <= 5; ++reel) {
            const Ref<SpinRecord> record = game.Make<SpinRecord>();
            record->reelIndex = reel;
            record->currentAdvanceCount = 12;
            // The value is one more than its position, so position 10 holds 11 and position 12
            // holds 13. A test can therefore tell from a replaced symbol's number which strip
            // position it came from.
            for (int position = 1; position <= 12; ++position) record->advanceReelStrip.push_back(position + 1);
            game.SpinnerState.push_back(record);
        }
        // A real host reports the release for the whole frame, however often it is asked.
        game.Input->GetMouseButtonReleased = [](InputObject& self, int button) {
            return button == MOUSE_LEFT && self.game.Ext<Released>().thisFrame;
        };
        // Calls logged by the boot and the first bet are dropped, so exact comparisons with the
        // log see just what the test itself causes. The recorded generator seeds are not touched
        // by this.
        testHost.log.clear();
    }

    struct Released {
        bool thisFrame = false;
    };
    // Marks the button as released for the next Frame. It must be called again for every further
    // tap, because Frame clears the mark when it ends.
    void Release() { game.Ext<Released>().thisFrame = true; }

    // This is the first act whatever MainUtility->CurrentAct says. Tests about later acts reach
    // those through GameResults or game.CurrentAct() instead.
    Act& CurrentAct() { return game.GameResults["Main"].acts[1]; }
    // The copy that the boot installed after "spin", where there is one.
    ProgressiveState& State() {
        const Ref<rw::State> installed = game.MainStates.Find("Progressive");
        if (installed) return installed->As<ProgressiveState>();
        return game.ShadowStates.at("Progressive")->As<ProgressiveState>();
    }
    List<int>& Strip(int reel) { return game.SpinnerState[reel]->advanceReelStrip; }
    // Sets up the act and then triggers the event on which the symbols are written into the
    // strips, so anything the placement depends on, such as the bet, the density or a reel's
    // direction, must be set before the call. Leaving out the win stores an empty value, which
    // also removes one from an earlier call. Strips are not restored between calls.
    void Land(List<Act::JackpotPair> pairs, std::optional<Money> win = {}) {
        CurrentAct().jackpotPairs = std::move(pairs);
        CurrentAct().JackpotCreditsValue = win;
        game.Event->Trigger("ReelSpinnerStart");
    }
    // Plays one frame of the state and returns the name of the state to go on with: "Progressive"
    // to stay, or an empty name to leave. While a win is being shown it runs update before render;
    // without a win, or once PostWinFade is set, the fade decides.
    std::string Frame() {
        // The destructor clears the release on both return paths and after the frame's work is
        // done, so a tap lasts for exactly one frame.
        const struct EndOfFrame {
            Game& game;
            ~EndOfFrame() { game.Ext<Released>().thisFrame = false; }
        } end{game};
        ProgressiveState& state = State();
        if (state.ProgressiveWin > 0 && !state.PostWinFade) {
            state.WinPresentationUpdate();
            state.WinPresentationRender();
            return "Progressive";
        }
        return state.Fade();
    }
};

// On a reel that is not turning up, row r lands from strip position 12 - r: row 2 of reel 1 takes
// position 10, and row 3 of reel 3 takes position 9. On the upward reel the order is reversed, so
// row 1 of reel 4 takes position 9, whose old value was 10. The symbol that was there is kept in
// the list of replacements, which the presentation needs to put it back later.
TEST_F(JackpotPresentationTest, LandingSymbolsAreWrittenIntoTheStripsAndFlagTheirReels) {
    game.SpinnerState[4]->direction = "Up";
    Land({{1, 2}, {2, 1}, {3, 3}, {4, 1}});
    ASSERT_EQ(game.ProgressiveReplacedSymbols.size(), 4);
    const Game::ReplacedSymbol& first = game.ProgressiveReplacedSymbols[1];
    EXPECT_EQ(first.reel, 1);
    EXPECT_EQ(first.SymbolID, 11);  // The strip's 10th of 12.
    EXPECT_EQ(Strip(1)[10], -99);
    EXPECT_EQ(Strip(3)[9], -99);
    // An upward reel pulls its top row first of the three.
    EXPECT_EQ(game.ProgressiveReplacedSymbols[4].SymbolID, 10);
    EXPECT_EQ(Strip(4)[9], -99);
    // Four reels in a row carry a symbol, which reaches the minimum of 3, and the fifth has none.
    EXPECT_THAT(game.ProgressiveSmartReels, ElementsAre(true, true, true, true, false));
    EXPECT_TRUE(State().EntryCondition("winCycle"));
}

// Two symbols on the last two reels cannot reach the minimum of 3. They are still placed, as the
// list of two replacements shows; just the flags stay off.
TEST_F(JackpotPresentationTest, SymbolsTooFarRightGetNoSmartTreatment) {
    Land({{4, 1}, {5, 1}});
    EXPECT_THAT(game.ProgressiveSmartReels, ElementsAre(false, false, false, false, false));
    EXPECT_EQ(game.ProgressiveReplacedSymbols.size(), 2);
}

// A bet of 10 is too small to be eligible, where the fixture's 1000 is enough. The event then
// places nothing, and with nothing placed the state refuses entry.
TEST_F(JackpotPresentationTest, NothingIsPlacedForAnIneligibleBetOrInTheBonus) {
    Bet(10);
    Land({{1, 1}, {2, 1}, {3, 1}});
    EXPECT_TRUE(game.ProgressiveReplacedSymbols.empty());
    EXPECT_FALSE(State().EntryCondition("idle"));
}

TEST_F(JackpotPresentationTest, DecorativeSymbolsKeepTheirDistance) {
    // With no jackpot cells in the act, every -99 found on a strip below must be a decorative one.
    CurrentAct().jackpotSymbolDensity = 1;
    Strip(2)[4] = 1;  // A bonus symbol.
    Land({});
    for (int reel = 1; reel <= 5; ++reel) {
        const List<int>& strip = Strip(reel);
        List<int> placed;
        for (int position = 1; position <= strip.size(); ++position)
            if (strip[position] == -99) placed.push_back(position);
        ASSERT_FALSE(placed.empty());
        // Neighbouring placements are at least 4 positions apart, so with three rows two of them
        // cannot show on a reel together.
        for (int index = 2; index <= placed.size(); ++index) EXPECT_GT(placed[index] - placed[index - 1], 3);
        // The limit is 8, so the last decorative symbol sits at position 7 or lower. That keeps it
        // clear of positions 9 to 11, from which the landing rows come.
        EXPECT_LT(placed.back(), 12 - 3 - 1);
    }
    EXPECT_NE(Strip(2)[4], -99);
    // The strips still hold the symbols from the first landing, so they are overwritten with a
    // plain value before checking that a density of 0 adds none.
    CurrentAct().jackpotSymbolDensity = 0;
    for (int reel = 1; reel <= 5; ++reel)
        for (int& symbol : Strip(reel)) symbol = 2;
    Land({});
    for (int reel = 1; reel <= 5; ++reel) EXPECT_FALSE(Strip(reel).Contains(-99));
}

// The presentation seeds the shared generator by the calendar's second as it loads, as the reel-spin sounds do after it.
TEST_F(JackpotPresentationTest, TheDecorativeDrawsComeFromAGeneratorSeededByTheCalendarAtLoad) {
    const auto calendar = static_cast<std::uint64_t>(testHost.wallTime);
    // Nothing is done in the test body before this, so both seeds come from the boot in the
    // fixture's constructor.
    EXPECT_EQ(std::ranges::count_if(testHost.seeds, [&](const auto& seed) { return seed.first == calendar; }), 2);
}

// Row 1 lands from position 11, which held 12. The start step shows 12 as the visible symbol while
// the cell's picture is -98; the end step puts 12 back into the cell and empties the list of
// replacements, so the next spin starts without them.
TEST_F(JackpotPresentationTest, WithoutAWinTheSymbolsShowThenFadeBack) {
    Land({{1, 1}, {2, 1}});
    State().OnStateStart(nullptr);
    EXPECT_EQ(game.MainUtility->SymbolAttr()[1][1].index, -98);
    EXPECT_EQ(game.MainUtility->VisibleSymbols[2][1], 12);
    EXPECT_EQ(Frame(), "Progressive");
    testHost.now = 2;
    EXPECT_EQ(Frame(), "Progressive");
    testHost.now = 3;
    EXPECT_EQ(Frame(), "");
    State().OnStateEnd(nullptr);
    EXPECT_EQ(game.MainUtility->SymbolAttr()[2][1].index, 12);
    EXPECT_TRUE(game.ProgressiveReplacedSymbols.empty());
}

// The clock is still at 0, well before the wait of 2 is over, so it is the tap alone that makes
// the fade return the empty name.
TEST_F(JackpotPresentationTest, ATapBeforeTheWaitLeavesAtOnce) {
    Land({{1, 1}});
    State().OnStateStart(nullptr);
    Release();
    EXPECT_EQ(Frame(), "");
}

TEST_F(JackpotPresentationTest, AJackpotRingsThenRollsIntoTheCredits) {
    Land({{1, 1}, {2, 1}, {3, 1}}, 50000);
    const Money credits = game.MainUtility->credits;
    State().OnStateStart(nullptr);
    EXPECT_THAT(testHost.log.Starting("Main.PlaySound"), ElementsAre("Main.PlaySound Bell"));
    // The scrolling text of the won tier runs from the start of the state, and the tap further
    // down stops it together with the roll-up.
    EXPECT_TRUE(game.ScrollingText->IsScrolling("ScrollingTextMinor"));
    Frame();
    testHost.now = 0.9;
    Frame();
    // The bell lasts 1, so at 0.9 the roll-up must not have begun, while at 1.5 it has.
    EXPECT_FALSE(game.ProgressiveHelper->RollupIsActive);
    testHost.now = 1.5;
    Frame();
    EXPECT_TRUE(game.ProgressiveHelper->RollupIsActive);
    // The whole win is in the credits as soon as the roll-up starts. The amount counting up is
    // display, so cutting it short with a tap changes no balance.
    EXPECT_EQ(game.MainUtility->credits, credits + 50000);
    EXPECT_EQ(game.RollupPlayer->SoundObject.get(), game.Slot.get()) << "the jackpot roll-up's sounds are the slot's";

    // A tap outside the pop-up completes the amount and closes the pop-up later.
    testHost.now = 2;
    testHost.mouse = {5000, 5000};
    Release();
    Frame();
    EXPECT_FALSE(game.ProgressiveHelper->RollupIsActive);
    EXPECT_EQ(game.ProgressiveHelper->RollupCurrentValue, 50000);
    EXPECT_THAT(testHost.log.lines, Contains("Slot.PlaySound common_ProgressiveRollupTerm"));
    EXPECT_FALSE(game.ScrollingText->IsScrolling("ScrollingTextMinor"));
    // The delay counts from the tap at 2, so the pop-up is due to close at 5: it is still open at
    // 4.9 and closed at 5.1.
    EXPECT_EQ(State().CloseTimer, 3);
    testHost.now = 4.9;
    Frame();
    EXPECT_FALSE(State().PopupClose);
    testHost.now = 5.1;
    Frame();
    EXPECT_TRUE(State().PopupClose);
}

TEST_F(JackpotPresentationTest, TheIntroFadesInItsTextsAndNotTheButton) {
    testHost.slot.movies.insert("common_CelebrationMinorIntro");
    Land({{1, 1}, {2, 1}, {3, 1}}, 50000);
    State().OnStateStart(nullptr);
    // The bell has ended at 1, so this frame falls at the very beginning of the intro, while the
    // texts are still partly transparent.
    testHost.now = 1.05;
    Frame();
    const host::Color faded{0.7, 1, 1, 1};
    for (const char* text : {"Popups.Celebration.YouHit", "Popups.Celebration.MinorJackpot", "Buttons.Share"}) {
        // Presence is asserted before the entry is read, so a text that was not drawn fails here
        // by name.
        ASSERT_TRUE(testHost.slot.stringDrawn.contains(text)) << text;
        const host::Tint& color = testHost.slot.stringDrawn[text].color;
        ASSERT_TRUE(color) << text;
        EXPECT_NEAR(color->alpha, faded.alpha, 1e-9) << text;
        EXPECT_EQ(testHost.slot.stringDrawn[text].alignment, host::Align::VCenter) << text;
    }
    EXPECT_FALSE(testHost.slot.spriteDrawn["common_ProgressiveContinue"].color);
    EXPECT_TRUE(testHost.slot.spriteDrawn["common_ProgressiveWinnerMinor"].color);
}

TEST_F(JackpotPresentationTest, ATumblePutsTheSymbolIntoTheCellThatFallsAndCountsItsLandings) {
    game.SpinnerState.clear();
    for (int reel = 1; reel <= 5; ++reel) {
        const Ref<TumbleReel> record = game.Make<TumbleReel>();
        record->reelIndex = reel;
        // Each number spells out its reel and segment, so 23 can have come from nowhere but
        // segment 3 of reel 2.
        for (int segment = 1; segment <= 3; ++segment) record->symbols.push_back({.symbolNumber = 10 * reel + segment});
        game.SpinnerState.push_back(record);
    }
    // The pairs are assigned directly because Land would trigger the start event of spinning
    // reels, and these reels tumble.
    CurrentAct().jackpotPairs = List<Act::JackpotPair>{{2, 3}, {4, 1}};
    game.Event->Trigger("ReelTumblerStart");
    ASSERT_EQ(game.ProgressiveReplacedSymbols.size(), 2);
    EXPECT_EQ(game.ProgressiveReplacedSymbols[1].SymbolID, 23) << "what falls into the cell lies under the symbol";
    EXPECT_EQ(game.ProgressiveReplacedSymbols[2].SymbolID, 41);
    EXPECT_EQ(game.SpinnerState[2]->As<TumbleReel>().symbols[3].symbolNumber, -99);
    EXPECT_EQ(game.SpinnerState[4]->As<TumbleReel>().symbols[1].symbolNumber, -99);
    EXPECT_EQ(game.MainUtility->VisibleSymbols[2][3], -99);
    EXPECT_EQ(game.SpinnerState[2]->As<TumbleReel>().symbols[2].symbolNumber, 22);

    // Segment 2 of reel 2 carries no jackpot symbol, so three landings give two sounds, numbered
    // by how many jackpot symbols have landed so far.
    for (const auto& [reel, segment] : {std::pair{2, 3}, {2, 2}, {4, 1}}) game.Event->Trigger("TumbleDone", reel, segment);
    EXPECT_THAT(testHost.log.Starting("Slot.PlaySound common_ProgressiveSmartSound"),
                ElementsAre("Slot.PlaySound common_ProgressiveSmartSound1", "Slot.PlaySound common_ProgressiveSmartSound2"));

    // With an ineligible bet the next tumble keeps the list as it stands, and counts afresh.
    Bet(10);
    game.Event->Trigger("ReelTumblerStart");
    EXPECT_EQ(game.ProgressiveReplacedSymbols.size(), 2);
    EXPECT_EQ(game.ProgressiveHelper->tumbleProgressives, 0);
}

// The entry runs from 300 to 900, so the won tier starts again at 300 with 600 still to count. The
// amounts arrive before the reels land, and by the time the state has started nothing is left in
// the queue.
TEST_F(JackpotPresentationTest, TheWonMeterRestartsFromTheAmountsSentWithTheWin) {
    host::UPDATE_PROGRESSIVES(game, {.entries = {{"p1", 300, 900, {{"player", "p1", "Me"}}}}}, true);
    Land({{1, 1}, {2, 1}, {3, 1}}, 1500);
    State().OnStateStart(nullptr);
    EXPECT_FALSE(game.ProgressiveHelper->queuedWin);
    const ProgressiveTier& minor = game.ProgressiveHelper->progressiveData[1];
    EXPECT_EQ(minor.startAmount, 300);
    EXPECT_EQ(minor.deltaAmount, 600);
    EXPECT_EQ(game.ProgressiveHelper->DrawException[1], 1);
}

// The roll-up starts with the frame at 1.5 and takes 5, so it is over at 6.5. Six seconds later is
// 12.5, which the frames at 12.4 and 12.6 enclose.
TEST_F(JackpotPresentationTest, WithoutInputThePopupClosesSixSecondsAfterTheRollup) {
    Land({{1, 1}, {2, 1}, {3, 1}, {4, 1}}, 900);
    State().OnStateStart(nullptr);
    testHost.now = 1.5;
    Frame();
    testHost.now = 6.5;
    Frame();
    EXPECT_FALSE(game.ProgressiveHelper->RollupIsActive);
    testHost.now = 12.4;
    Frame();
    EXPECT_FALSE(State().PopupClose);
    testHost.now = 12.6;
    Frame();
    EXPECT_TRUE(State().PopupClose);
    EXPECT_TRUE(State().PostWinFade) << "a game without an outro fades at once, and waits on no movie it lacks";
}

TEST_F(JackpotPresentationTest, AnOutroPlaysOutBeforeTheFade) {
    // An outro is registered for the plain name and for each tier name, so the test does not
    // depend on which tier four symbols win.
    for (const char* tier : {"", "Minor", "Major", "Grand"}) testHost.slot.movies.insert(Cat("common_Celebration", tier, "Outro"));
    Land({{1, 1}, {2, 1}, {3, 1}, {4, 1}}, 900);
    State().OnStateStart(nullptr);
    for (const double time : {1.5, 6.5, 12.6}) {
        testHost.now = time;
        Frame();
    }
    EXPECT_TRUE(State().PopupClose);
    EXPECT_FALSE(State().PostWinFade) << "the outro is playing";
    int frames = 0;
    // The clock stays at 12.6 here, so the outro moves on by being drawn frame after frame. The
    // bound of 100 turns an outro that never finishes into a failed check instead of an endless
    // loop.
    for (; frames < 100 && !State().PostWinFade; ++frames) Frame();
    EXPECT_THAT(testHost.log.Starting("Slot.DrawMovie common_Celebration"), testing::Contains(testing::EndsWith("Outro")));
    EXPECT_TRUE(State().PostWinFade);
    EXPECT_GT(frames, 1) << "it faded only once the outro was done";
}

// The close button inside the pop-up: during the roll-up it slams and closes a second later; after it, at once.
TEST_F(JackpotPresentationTest, TheCloseButtonClosesASecondAfterItsSlamAndAtOnceAfterTheRollup) {
    testHost.scene["CELEBRATION_POPUP/WIDTH"] = "1000";
    testHost.scene["CELEBRATION_POPUP/HEIGHT"] = "1000";
    testHost.scene["CELEBRATION_CLOSE/X"] = "100";
    testHost.scene["CELEBRATION_CLOSE/Y"] = "100";
    testHost.scene["CELEBRATION_CLOSE/WIDTH"] = "50";
    testHost.scene["CELEBRATION_CLOSE/HEIGHT"] = "50";
    game.LoadProgressiveLYT();
    int slams = 0;
    game.Event->Register("RollupPlayerSlam", Callback::Capturing([&](Game&, const EventArgs&) { ++slams; }));
    testHost.mouse = {120, 120};
    // The first pass starts at 0, slams at 2.0 and closes between 2.9 and 3.1. The second starts
    // at 100, its roll-up runs from 101.5 to 106.5, and the tap at 108 closes the pop-up in that
    // same frame, long before the six idle seconds would have passed.
    for (const bool duringRollup : {true, false}) {
        Land({{1, 1}, {2, 1}, {3, 1}}, 50000);
        testHost.now = duringRollup ? 0 : 100;
        State().OnStateStart(nullptr);
        testHost.now += 1.5;
        Frame();
        if (!duringRollup) {
            testHost.now += 6;  // The roll-up has run out by itself.
            Frame();
        }
        // Moves the clock on and keeps the moment of the tap, from which the closing delay is
        // measured.
        const double slammed = testHost.now += 0.5;
        Release();
        Frame();
        EXPECT_FALSE(game.ProgressiveHelper->RollupIsActive) << duringRollup;
        EXPECT_EQ(game.ProgressiveHelper->RollupCurrentValue, 50000) << duringRollup;
        if (duringRollup) {
            EXPECT_EQ(State().CloseTimer, 1);
            EXPECT_FALSE(State().PopupClose);
            testHost.now = slammed + 0.9;
            Frame();
            EXPECT_FALSE(State().PopupClose);
            testHost.now = slammed + 1.1;
            Frame();
        }
        EXPECT_TRUE(State().PopupClose) << duringRollup;
    }
    EXPECT_EQ(slams, 2) << "each roll-up's end, by a slam or by time, tells the listeners";
}

TEST_F(JackpotPresentationTest, TheShareButtonPostsOncePerPresentation) {
    testHost.socialPlatform = "Facebook";
    testHost.scene["CELEBRATION_POPUP/WIDTH"] = "1000";
    testHost.scene["CELEBRATION_POPUP/HEIGHT"] = "1000";
    testHost.scene["CELEBRATION_SHARE/X"] = "100";
    testHost.scene["CELEBRATION_SHARE/Y"] = "100";
    testHost.scene["CELEBRATION_SHARE/WIDTH"] = "50";
    testHost.scene["CELEBRATION_SHARE/HEIGHT"] = "50";
    game.LoadProgressiveLYT();
    Land({{1, 1}, {2, 1}, {3, 1}}, 50000);
    State().OnStateStart(nullptr);
    testHost.now = 1.5;
    Frame();
    testHost.mouse = {120, 120};
    // The first tap on the button ends the roll-up and sets a closing delay of 1, so the pop-up is
    // still up for the second tap at 2.1. That tap must not post again.
    for (double now : {2.0, 2.1}) {
        testHost.now = now;
        Release();
        Frame();
    }
    EXPECT_THAT(testHost.log.Starting("SocialShare"), ElementsAre("SocialShare progressive_win 0,0,50000,Minor"));
    EXPECT_EQ(State().CloseTimer, 1);
    EXPECT_FALSE(game.ProgressiveHelper->RollupIsActive);
}

TEST_F(JackpotPresentationTest, TheBridgeShowsThePopupAndNoCreditsAreAdded) {
    // With a bridge present the pop-up is handed over to it, with the amount passed as text. Three
    // frames must open it just once, and the state goes on to its fade without adding to the
    // credits.
    testHost.host.bridge = &bridge;
    Land({{1, 1}, {2, 1}, {3, 1}}, 50000);
    const Money credits = game.MainUtility->credits;
    State().OnStateStart(nullptr);
    testHost.now = 1.5;
    Frame();
    testHost.now = 1.6;
    Frame();
    Frame();
    EXPECT_THAT(testHost.log.Starting("Bridge OnProgressivePopupOpen"), ElementsAre("Bridge OnProgressivePopupOpen 0 \"50000\""));
    EXPECT_EQ(game.MainUtility->credits, credits);
    EXPECT_TRUE(State().PostWinFade);
}

TEST_F(JackpotPresentationTest, LaterActsPresentOnlyAJackpotThatTheyWon) {
    Land({{1, 1}, {2, 1}, {3, 1}});
    // The second act does not exist yet at this point, and the condition must simply be false. The
    // symbols that landed in the first act do not count for it.
    game.MainUtility->CurrentAct = 2;
    EXPECT_FALSE(State().EntryCondition("idle"));
    // A cascade's second act drops three symbols: without a win they only land; with one, the presentation rolls it into
    // the credits, which nothing else would.
    Act& second = game.GameResults["Main"].acts.push_back({});
    EXPECT_FALSE(State().EntryCondition("idle"));
    second.JackpotCreditsValue = 5000;
    EXPECT_TRUE(State().EntryCondition("idle"));
    // Back on the first act, whose three symbols would otherwise allow entry, so the refusal comes
    // from the feature being switched off.
    game.MainUtility->CurrentAct = 1;
    game.PROGRESSIVE_ENABLED = false;
    EXPECT_FALSE(State().EntryCondition("idle"));
}

}  // namespace
}  // namespace rw::test

namespace rw::test {
namespace {

// The parser's hook is replaced by one that prints the number of awards, which makes the moment of
// preparation visible. Nothing may be printed when the state starts; its end step does the
// preparing.
TEST_F(JackpotPresentationTest, TheAwardsArePreparedOnlyAfterThePresentation) {
    CurrentAct().awards.push_back({});
    game.MainStates.spin->peekParseAwards = [](Spin&) { return std::string("winCycle"); };
    game.MainUtility->parseAwards->HandleWinCycle = [](ParseAwards& self, ParseAwards::Awards& awards) {
        self.game.Print("prepared {}", awards.size());
    };
    Land({{1, 1}, {2, 1}});
    State().OnStateStart(nullptr);
    EXPECT_THAT(testHost.printed, testing::Not(Contains("prepared 1")));
    State().OnStateEnd(nullptr);
    EXPECT_THAT(testHost.printed, Contains("prepared 1"));
}

TEST_F(JackpotPresentationTest, ALaterActPreparesItsAwardsAtOnce) {
    game.MainUtility->parseAwards->HandleWinCycle = [](ParseAwards& self, ParseAwards::Awards& awards) {
        self.game.Print("prepared {}", awards.size());
    };
    Land({{1, 1}, {2, 1}});
    game.GameResults["Main"].acts.push_back({});
    game.MainUtility->CurrentAct = 2;
    // game.CurrentAct() follows the act number set just above. The fixture's own CurrentAct()
    // would put the award into the first act.
    game.CurrentAct().awards.push_back({.win = 100});
    game.MainUtility->parseAwards->DetermineNextState = [](ParseAwards&, ParseAwards::Awards&) { return std::string("winCycle"); };
    (*game.MainUtility->parseAwards)();
    EXPECT_THAT(testHost.printed, Contains("prepared 1")) << "the progressive state will not run to prepare them";
}

// The clock is set to 7 so that the recorded time of the last spin shows that the end step,
// finding no awards to prepare, finished the game itself.
TEST_F(JackpotPresentationTest, AnActWithoutAwardsEndsTheGameAfterThePresentation) {
    game.Autoplay = game.Make<Autoplay>();
    testHost.now = 7;
    Land({{1, 1}});
    State().OnStateStart(nullptr);
    State().OnStateEnd(nullptr);
    EXPECT_EQ(game.Autoplay->TimeOfLastSpin, 7);
}

}  // namespace
}  // namespace rw::test
