// The stepper pack on the development host: how its reels keep symbols and blanks alternating and land, what its bell,
// multi-win cycle, low wins, anticipation and roll-up draw and sound, and the faults it mends.
#include <gmock/gmock.h>

#include <algorithm>

#include "common/Game.h"
#include "common/Library/Reel.h"
#include "common/Library/Settings.h"
#include "common/Library/Sound.h"
#include "common/Library/Spinner.h"
#include "common/Library/Stage.h"
#include "common/MainStates/Bell.h"
#include "common/MainStates/WinCycle.h"
#include "common/MainUtility/MainParseAwards.h"
#include "common/Platform.h"
#include "common/Platform/Mobile/Mobile.h"
#include "common/Platform/Mobile/Publisher/Publisher.h"
#include "common/Platform/Prototype/Prototype.h"
#include "common/RollupPlayer.h"
#include "common/StageUtility.h"
#include "common/StateTable.h"
#include "common/UnderscoreMusic.h"
#include "devhost/DevHost.h"
#include "devhost/Run.h"
#include "features/STEPPER/Stepper.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Symbols of the configuration.
constexpr int WW = 0, B1 = 1, M1 = 2, M2 = 3, F5 = 6, BL = 11;

// A booted game on the pack's configuration. The extra text adds or replaces sections such as
// [layout.SPINNER] or [gaffes.scattered], and the platform defaults to the prototype. Reels, rows
// and the positions in a List count from 1 throughout, while the strips in the maths are plain
// vectors that count from 0.
struct Stepper : Play {
    explicit Stepper(std::string_view extra = {}, std::string_view platform = "PROTOTYPE/VRX")
        : Play(PackConfig("stepper", std::string(extra)), platform) {}

    StageUtility& main() { return *game().MainUtility; }
    // The reference reaches the live window, so a test can write through it to stage a picture.
    // Above lists the farthest row first, which makes Above[reel][2] the row that touches a window
    // with two rows above it.
    VisibleSymbolGrid& grid() { return main().VisibleSymbols; }
    const dev::StageMaths& reels() { return config.maths.Stage("Main"); }
    // The strip is a ring: the position is taken modulo its length, so a window that runs past the
    // last entry goes on at the first. The reel counts from 1 and is shifted down for the vector.
    int Strip(int reel, int position) {
        const std::vector<int>& strip = reels().strips[reel - 1];
        return strip[Modulo(position, static_cast<int>(strip.size()))];
    }
    // Reel r's column from the farthest row above to the row below.
    List<int> Column(int reel) {
        // With two rows above, three in the window and one below, the column comes out as six
        // entries from top to bottom, which is the order ExpectLandedOn and Alternates rely on.
        List<int> column = grid().Above[reel];
        for (const int symbol : grid()[reel]) column.push_back(symbol);
        for (const int symbol : grid().Below[reel]) column.push_back(symbol);
        return column;
    }
    bool Alternates(int reel) {
        const List<int> column = Column(reel);
        // Row 2 is the first with a neighbour above it. Two neighbours that are both blank or both
        // symbols break the rule: BL, M1, BL passes, while M1, M2 or BL, BL fails.
        for (int row = 2; row <= column.size(); ++row)
            if ((column[row] == BL) == (column[row - 1] == BL)) return false;
        return true;
    }
    // The window of a reel at rest on stop T: T - 2 and T - 1 above, T to T + 2 in it, T + 3 below.
    void ExpectLandedOn(int reel, int stop) {
        // ElementsAre also fixes the length at six, so a reel that has lost or gained a row
        // outside its window fails here even when the window itself is right.
        EXPECT_THAT(Column(reel), ElementsAre(Strip(reel, stop - 2), Strip(reel, stop - 1), Strip(reel, stop), Strip(reel, stop + 1),
                                              Strip(reel, stop + 2), Strip(reel, stop + 3)))
            << "reel " << reel;
    }
    // Spins with the gaffe armed and checks, every frame of the spin, that every reel's column alternates.
    void SpinAlternating(std::string_view gaffe) {
        Start(gaffe);
        // One counter serves both loops: at most 2000 frames to reach the spin and 4000 in total,
        // so a spin that hangs ends the loop instead of the test run hanging with it.
        int frames = 0;
        while (frames < 2000 && session.StateName() != "Main:spin") session.Step(), ++frames;
        while (frames < 4000 && session.StateName() == "Main:spin") {
            // The columns are checked before the step, so the first frame of the spin is covered
            // as well. A failed ASSERT leaves this helper alone; the calling test still goes on to
            // its landing checks.
            for (int reel = 1; reel <= 3; ++reel) ASSERT_TRUE(Alternates(reel)) << "reel " << reel << " at frame " << frames;
            session.Step();
            ++frames;
        }
    }
    // Searches the draws the recorder holds at the moment of the call, so a test steps once, or
    // clears the list and draws directly, before it asks.
    bool Drawn(std::string_view name, dev::DrawCall::Kind kind) {
        for (const dev::DrawCall& draw : session.host.recorder.draws)
            if (draw.name == name && draw.kind == kind) return true;
        return false;
    }
    int Count(std::initializer_list<std::string_view> texts) { return static_cast<int>(Lines(texts).size()); }
};

TEST(StepperReels, StartWithReelTwoOneLowerAndLandOnTheActsStopAlternatingThroughout) {
    Stepper play;
    play.session.Step();
    // At boot reels 1 and 3 show strip positions 2 to 4 from 1, reel 2 one lower.
    play.ExpectLandedOn(1, 2);
    play.ExpectLandedOn(2, 3);
    play.ExpectLandedOn(3, 2);
    play.SpinAlternating("small-win");
    play.ExpectLandedOn(1, 3);
    play.ExpectLandedOn(2, 5);
    play.ExpectLandedOn(3, 3);
    // The gaffe lands the reels on 3, 5 and 3. Besides the picture, the records have to agree: an
    // odd count, and exactly that many advances made, neither cut short nor overrun.
    for (const Ref<SpinRecord>& record : play.game().SpinnerState) {
        EXPECT_EQ(record->currentAdvanceCount % 2, 1) << "the strip holds the even count and one more";
        EXPECT_EQ(record->advances, record->currentAdvanceCount);
    }
}

TEST(StepperReels, ABootPictureWithAFullRowOfBonusSymbolsIsKeptWithTheTwoRowsAboveThatTheModelMoves) {
    // The host fills a window with one row above and one below each reel, as it stands on the strip from `stop`.
    const auto hostShows = [](Stepper& play, std::initializer_list<int> stops) {
        // The stops come without reel numbers, so the counter is raised before its first use: the
        // first stop belongs to reel 1.
        int reel = 0;
        for (const int stop : stops) {
            ++reel;
            play.grid()[reel] = {play.Strip(reel, stop), play.Strip(reel, stop + 1), play.Strip(reel, stop + 2)};
            // One row above, where the model moves two. For stop 7 the host gives position 6
            // alone, and the boot has to add position 5 from the strip in front of it.
            play.grid().Above[reel] = {play.Strip(reel, stop - 1)};
            play.grid().Below[reel] = {play.Strip(reel, stop + 3)};
        }
    };
    Stepper kept;
    // The picture is written before the first step, because that step is where the boot either
    // keeps the windows or builds its own.
    hostShows(kept, {7, 7, 7});
    kept.session.Step();
    for (int reel = 1; reel <= 3; ++reel) kept.ExpectLandedOn(reel, 7);
    // A single row above would land every later spin a row short of the act's stop.
    kept.SpinAlternating("small-win");
    kept.ExpectLandedOn(1, 3);
    kept.ExpectLandedOn(2, 5);
    kept.ExpectLandedOn(3, 3);

    // A picture that stands nowhere on reel 1's strip cannot be completed, and the windows start as at any other boot.
    Stepper rebuilt;
    hostShows(rebuilt, {7, 7, 7});
    // Reel 1 now reads M1 and then positions 8 and 9 of its strip. Reels 2 and 3 still match
    // theirs, yet the checks below expect all three to be rebuilt: one reel that cannot be
    // completed gives up the whole picture.
    rebuilt.grid()[1][1] = M1;
    rebuilt.session.Step();
    rebuilt.ExpectLandedOn(1, 2);
    rebuilt.ExpectLandedOn(2, 3);
    rebuilt.ExpectLandedOn(3, 2);

    // The run whose boot picture had the full row, on the configuration as it ships.
    const dev::RunOutcome outcome =
        dev::Run(dev::LoadConfig("stepper", dev::DefaultConfigFolder()), {.platform = "SMARTPHONE/TALVO", .spins = 3, .seed = 1931603598});
    // The fixed seed makes the run repeatable. A failure inside any of its three spins shows up as
    // a nonzero exit code, with the reason printed beside it.
    EXPECT_EQ(outcome.exitCode, 0) << outcome.failure;
}

TEST(StepperReels, UpReelsLandOnTheStopToo) {
    Stepper play("[layout.SPINNER.DIRECTION]\nREEL2 = \"Up\"\n");
    // Just reel 2 is turned, so both directions run in the same spin. The stops and the order of
    // the column from top to bottom are the same as for reels that all go down.
    play.SpinAlternating("small-win");
    play.ExpectLandedOn(1, 3);
    play.ExpectLandedOn(2, 5);
    play.ExpectLandedOn(3, 3);
}

TEST(StepperReels, TheFirstPullDiffersInBlanknessFromTheRowItLandsBeside) {
    Stepper play;
    play.Start("small-win");
    while (play.session.StateName() != "Main:spin") play.session.Step();
    Game& game = play.game();
    for (const Ref<SpinRecord>& record : game.SpinnerState) {
        // The strip counts from 1, so with a number of advances made, the next entry to be pulled
        // stands one further on: after 0 advances it is entry 1.
        const int first = record->advanceReelStrip[record->advances + 1];
        // The new entry comes in next to the farthest row above. Were both blank, or both symbols,
        // the column would stop alternating from the first advance on.
        EXPECT_NE(first == BL, play.grid().Above[record->reelIndex][1] == BL) << "reel " << record->reelIndex;
        EXPECT_EQ(record->Ext<StepperRecord>().start_advances, record->advances);
    }
}

TEST(StepperReels, ASlowFrameSkipsStripEntriesButShiftsTheWindowOnce) {
    Stepper play("[layout.SPINNER]\nDURATION = \"3\"\n");
    play.Start("small-win");
    while (play.session.StateName() != "Main:spin") play.session.Step();
    play.session.Step();
    Game& game = play.game();
    SpinRecord& reel = *game.SpinnerState[1];
    while (reel.state != "Advance") play.session.Step();
    for (int frame = 0; frame < 10; ++frame) play.session.Step();
    const int advances = reel.advances;
    // Remembers the top row before the slow frame; where it stands afterwards tells how many
    // places the window has moved.
    const int entering = play.grid().Above[1][1];
    // A frame of about seven advance periods.
    reel.lastUpdateTime = *reel.lastUpdateTime - 0.4 / reel.speed;
    // Advances are timed against a spline period of 0.057, as in the catch-up test below. The
    // backdated 0.4 is worth about seven of them, and starting at 0.056, just short of a period,
    // makes the coming step complete an advance at once.
    reel.splineTime = 0.056;
    play.session.Step();
    EXPECT_GT(reel.advances - advances, 3);
    // More than three advances were counted, yet the former top row is now the second one above. A
    // shift for each skipped entry would have pushed it down into the window or past it.
    EXPECT_EQ(play.grid().Above[1][2], entering) << "the window moved by one place";
    EXPECT_TRUE(play.Alternates(1));
    while (play.session.StateName() == "Main:spin") play.session.Step();
    // The skipped entries count as advances, so the reel still has to come to rest on the act's
    // stop and not some rows short of it.
    play.ExpectLandedOn(1, 3);
}

// The catch-up step of a completed advance: the periods a slow frame covered, kept out of the last five advances, and 1 within
// them. The strip is all blanks beside a symbol, so no correction comes in.
TEST(StepperReels, ACatchUpStaysOutOfTheLastFiveAdvances) {
    Stepper play;
    Game& game = play.game();
    const Ref<SpinRecord> record = game.Make<SpinRecord>();
    record->reelIndex = 1;
    record->segCount = 3;
    record->direction = "Down";
    record->state = "Advance";
    record->splineIndex = 1;
    // The record is filled in by hand and no spin runs. Thirty entries reach beyond the count of
    // 20 advances passed in below, so a step cannot lead past the end of the strip.
    record->advanceReelStrip = List<int>::Filled(30, BL);
    Column above = {F5, BL};
    play.grid().Above[1] = above;
    const double period = 0.057;
    // The count is 20. After 10 advances, 2.5 periods give their 2 whole ones. With 10.2 periods
    // the step is held to 20 - 5 - 10 = 5, which stops at the edge of the last five. After 16
    // advances the reel is already within them and goes on by 1.
    const struct {
        int advances;
        double periods;
        int step;
    } cases[] = {{10, 2.5, 2}, {10, 10.2, 5}, {16, 10.2, 1}};
    for (const auto& [advances, periods, step] : cases) {
        record->advances = advances;
        record->splineTime = periods * period;
        EXPECT_EQ(game.Reel->Ext<StepperReel>().FixSplineStuff(*record, above, 20), step)
            << advances << " advances, " << periods << " periods";
    }
}

TEST(StepperReels, ASlamEarlyInTheSpinLandsOnTheStopAfterItsLastAdvances) {
    Stepper play;
    play.Start("big-win");
    while (play.session.StateName() != "Main:spin") play.session.Step();
    for (int frame = 0; frame < 20; ++frame) play.session.Step();
    Game& game = play.game();
    (*game.StandardSpinner->Slam)();
    for (const Ref<SpinRecord>& record : game.SpinnerState) {
        // A slam shortens the count and does not jump to the stop: the reels still have five or
        // six advances to run, and these carry them on to stop 19, as the check after the spin
        // confirms.
        const int remaining = record->currentAdvanceCount - record->advances;
        EXPECT_TRUE(remaining == 5 || remaining == 6) << "reel " << record->reelIndex << " has " << remaining;
        EXPECT_TRUE(record->slammed);
    }
    while (play.session.StateName() == "Main:spin") play.session.Step();
    for (int reel = 1; reel <= 3; ++reel) play.ExpectLandedOn(reel, 19);
    EXPECT_TRUE(play.Lines({"AnticipationTriggered"}).empty()) << "a slammed reel never triggers anticipation";
    EXPECT_EQ(play.Count({"sound", "StopSound \"Anticipation_HP1\""}), 1) << "the slam stops the spin's anticipation sound";
}

TEST(StepperReels, AFirmStopEndsTheLastReelWithoutItsBounce) {
    Stepper play("[layout.SPINNER]\nFIRM_STOP = \"TRUE\"\n");
    play.Round("no-win");
    // All three reels begin their bounce, but the last one ends there and does not go on to its
    // done event, hence three against two.
    EXPECT_EQ(play.Count({"event ReelSpinnerBounceDown"}), 3);
    EXPECT_EQ(play.Count({"event ReelSpinnerDone"}), 2);
}

TEST(StepperReels, AnActWithoutAStopForAReelIsAnErrorNamingIt) {
    Stepper play;
    // The host's answer loses reel 3's stop on its way to the spin.
    play.game().Event->Register("Mainwait:End", Callback::Capturing([](Game& game, const EventArgs&) {
                                    // The reference goes to the current act's own list, so the
                                    // removal is what the spin reads afterwards. The event falls
                                    // between the host's answer and the spin.
                                    List<int>& stops = game.CurrentAct().stops;
                                    // Removes the stop in place 3. The size check keeps the
                                    // callback from touching an act whose list does not hold
                                    // exactly three stops.
                                    if (stops.size() == 3) stops.Remove(3);
                                }));
    try {
        play.Round("no-win");
        // Reached when the round ends without an exception. An error that is silently passed over
        // therefore fails the test as much as a wrong message does.
        FAIL() << "the spin went on without reel 3's stop";
    } catch (const std::exception& error) {
        EXPECT_THAT(error.what(), HasSubstr("no stop for reel 3"));
    }
}

TEST(StepperAnticipation, BigWinSymbolsOnTheActiveLineMakeTheLastReelAnticipate) {
    Stepper play("", "TABLET/VRX");
    play.Start("anticipation");
    ASSERT_TRUE(play.Until("Main:spin"));
    play.session.Step();
    Game& game = play.game();
    const StepperAnticipation& marks = game.AnticipationHandler->Ext<StepperAnticipation>();
    // The mark sits on the reel whose landing starts the anticipation, not on the reel that
    // anticipates: reel 2 triggers, reel 3 runs on.
    EXPECT_TRUE(game.AnticipationHandler->antiTrigger.ValueOr(2));
    EXPECT_FALSE(game.AnticipationHandler->antiTrigger.ValueOr(1));
    // Reels 1 and 2 both carry a big-win symbol for the line, which is why their landings play
    // Smart1 and then Smart2 further down.
    EXPECT_TRUE(marks.majorSmart.contains(1) && marks.majorSmart.contains(2));
    EXPECT_EQ(game.StandardSpinner->Ext<StepperSpinner>().AnticipationSound, "Anticipation_HP1");
    EXPECT_EQ(play.Count({"event SetAnticipationMovie"}), 1);
    // While reel 3 anticipates the bezel gives way to the anticipation movie above reel 2.
    bool overlay = false;
    while (play.session.StateName() == "Main:spin") {
        play.session.Step();
        // Leaves just the frames in which reel 2 has landed and reel 3 still turns; in the others
        // nothing is claimed about movie or bezel.
        if (game.SpinnerState[2]->state != "Done" || game.SpinnerState[3]->state == "Done") continue;
        // The movie need not be there on the first of these frames, so the flag gathers whether it
        // was drawn on one of them. Without the check after the loop, a spin that never drew it
        // would pass.
        overlay = overlay || play.Drawn("Anticipation", dev::DrawCall::Kind::Movie);
        if (play.Drawn("Anticipation", dev::DrawCall::Kind::Movie)) {
            EXPECT_FALSE(play.Drawn("Bezel", dev::DrawCall::Kind::Sprite));
        }
    }
    EXPECT_TRUE(overlay);
    EXPECT_EQ(play.Count({"console", "Aniticipation triggered on reel 2"}), 1);
    // The closing quote is left out, so a longer name that starts the same way would be counted
    // too, and the sum must still be 1.
    EXPECT_EQ(play.Count({"sound", "PlaySound \"Anticipation_HP1"}), 1);
    EXPECT_THAT(play.Lines({"sound", "Smart"}), ElementsAre(HasSubstr("\"Smart1\""), HasSubstr("\"Smart2\"")));
    play.session.Step();
    EXPECT_TRUE(play.Drawn("Bezel", dev::DrawCall::Kind::Sprite)) << "the bezel returns once reel 3 has landed";
}

// Reel 1 lands with no trigger, reel 2 passes anticipation on, and reel 3, the anticipating reel, ends it: each cancelling
// landing raises its event and only then prints its line.
TEST(StepperAnticipation, ACancellingLandingRaisesItsEventBeforeItsLine) {
    Stepper play("", "TABLET/VRX");
    play.Round("anticipation");
    std::vector<std::string> order;
    for (const std::string& line : play.trace) {
        // The event's name is one word and the console line has a space in it, so a trace line
        // goes down as one or the other. The order of the entries is then the order in which they
        // were raised and printed.
        if (line.find("event AnticipationCancelled") != std::string::npos) order.push_back("event");
        if (line.find("Aniticipation Cancelled") != std::string::npos) order.push_back("line");
    }
    EXPECT_THAT(order, ElementsAre("event", "line", "event", "line"));
}

TEST(StepperAwards, SortingIsAStrictOrderWithZeroWinScattersAtTheEnds) {
    Stepper play;
    play.Round("no-win");
    Game& game = play.game();
    ParseAwards& parse = *game.MainUtility->parseAwards;
    const auto award = [](const char* win, int type, List<int> paylines, std::string outcome = "") {
        host::Award made;
        made.win = Money::Parse(win);
        made.type = type;
        made.paylines = std::move(paylines);
        made.outcomeType = std::move(outcome);
        return made;
    };
    // The input is out of order on purpose of the checks: a scatter of no win first and another
    // between the wins, the highest win fourth, and two equal wins of 500 with payline 2 ahead of
    // payline 1.
    const List<host::Award> awards{award("0", B1, {}, "ScatterRecord"), award("500", M1, {2}), award("500", M1, {1}), award("900", M2, {3}),
                                   award("0", M2, {}, "ScatterRecord"), award("40", WW, {})};
    // The pairs include each award with itself, so an order that put an award before itself would
    // fail too. Sorting routines need both properties to give a defined result.
    for (const host::Award& a : awards)
        for (const host::Award& b : awards) EXPECT_FALSE(parse.SortAwards(a, b) && parse.SortAwards(b, a));
    List<host::Award> sorted = awards;
    // The awards are put on the current act, and the reference below sorts them there in place.
    game.MainUtility->GetCurrentAct().awards = sorted;
    List<host::Award>& list = game.MainUtility->GetCurrentAct().awards;
    // An insertion sort by swaps of neighbours: an award moves up while it belongs before the one
    // above it, and the bound on place is tested before the neighbour is read. It stays within the
    // list even if the comparison were inconsistent.
    for (int next = 2; next <= list.size(); ++next)
        for (int place = next; place > 1 && parse.SortAwards(list[place], list[place - 1]); --place)
            std::swap(list[place], list[place - 1]);
    std::vector<std::pair<int, std::string>> order;
    for (const host::Award& each : list) order.emplace_back(each.type.value(), each.win.ToText());
    // The scatter on B1 leads although it pays 0, then the wins fall from 900 to 40, and the
    // scatter on M2 closes the list.
    EXPECT_THAT(order, ElementsAre(std::pair{B1, std::string("0")}, std::pair{M2, std::string("900")}, std::pair{M1, std::string("500")},
                                   std::pair{M1, std::string("500")}, std::pair{WW, std::string("40")}, std::pair{M2, std::string("0")}));
    // In the input the award on payline 2 came first, so finding payline 1 in third place shows
    // that the comparison moved it and that the input order did not decide.
    EXPECT_EQ(list[3].paylines[1], 1) << "equal line wins go by their first payline";
}

TEST(StepperAwards, BigWinsRingTheBellAndGoStraightToTheWinCycle) {
    Stepper play;
    play.Round("big-win");
    const std::vector<std::string> states = play.States();
    const auto bell = std::find(states.begin(), states.end(), "Main:bell");
    ASSERT_NE(bell, states.end());
    EXPECT_EQ(*(bell + 1), "Main:winCycle");
    EXPECT_EQ(std::count(states.begin(), states.end(), "Main:animate"), 0);
    // The closing quote belongs to the text, which keeps the BellTerm line out of this count.
    EXPECT_EQ(play.Count({"sound", "PlaySound \"Bell\""}), 1);
    EXPECT_EQ(play.Count({"sound", "PlaySound \"BellTerm\""}), 1);
}

// The bell sound follows the symbol of the highest award, the first of equal ones.
TEST(StepperAwards, TheHighestAwardsSymbolChoosesTheBell) {
    const struct {
        int highest;
        const char* sound;
    } cases[] = {{WW, "BellWild"}, {B1, "BellFreeGames"}, {M1, "Bell"}};
    // A new game for each case keeps the bell sounds of the earlier cases out of the count.
    for (const auto& [highest, sound] : cases) {
        Stepper play;
        play.Round("no-win");
        Game& game = play.game();
        ParseAwards::Awards awards = ParseAwards::Awards::Filled(2);
        // Both awards win 1000, so the bell can follow the case's symbol just by taking the first
        // of equals; taking the last would give F5 each time.
        awards[1].win = Money(1000);
        awards[1].type = highest;
        awards[2].win = Money(1000);
        awards[2].type = F5;
        // Gives the message areas something to lose. Were they empty beforehand, the check that
        // the bell clears them would prove nothing.
        game.MainUtility->messages.center.text = "Good Luck";
        game.MainUtility->parseAwards->HandleBell(awards);
        // Despite its name, this holds the symbol of the highest award and not an amount.
        EXPECT_EQ(game.MainUtility->highestWin, highest);
        const Messages& messages = game.MainUtility->messages;
        EXPECT_EQ(messages.left.text + messages.center.text + messages.right.text, "") << "the bell clears every message area";
        EXPECT_EQ(play.Count({"sound", Cat("PlaySound \"", sound, "\"")}), 1) << sound;
    }
}

// With a threshold of 10, an award of ten bets rings the bell and keeps its own cells bright; a cent less goes to the win
// cycle.
TEST(StepperAwards, AnAwardOfTheThresholdTimesTheBetRingsTheBellWithItsCellsBright) {
    Stepper play;
    play.Round("no-win");
    Game& game = play.game();
    ParseAwards& parse = *game.MainUtility->parseAwards;
    parse.Ext<StepperParse>().WinMultiplierBellThreshold = 10;
    const Money limit = game.Stage->GetBet() * 10;
    ParseAwards::Awards awards = ParseAwards::Awards::Filled(1);
    awards[1].type = M1;
    // The host counts reels and segments from 0 and the bell from 1: reel 0, segment 2 is the cell
    // that the bell knows as (1, 3).
    awards[1].involved = {{.reel = 0, .segment = 2}, {.reel = 1, .segment = 2}};
    awards[1].win = limit - Money(1);
    EXPECT_EQ(parse.DetermineNextState(awards), "winCycle");
    awards[1].win = limit;
    // The call does more than choose the state. At the threshold it also stores the award for the
    // bell, so it has to come before the questions about dimming, which depend on that award.
    EXPECT_EQ(parse.DetermineNextState(awards), "bell");
    ASSERT_TRUE(game.MainUtility->Ext<StepperBell>().bellAward);
    Bell& bell = *game.MainStates.bell;
    EXPECT_TRUE(bell.SymbolShouldNotDim(1, 3));
    EXPECT_TRUE(bell.SymbolShouldNotDim(2, 3));
    // One cell on a winning reel but in another row, and below it one in the winning row but on
    // another reel: an exemption for whole reels or whole rows would fail here.
    EXPECT_FALSE(bell.SymbolShouldNotDim(1, 2));
    EXPECT_FALSE(bell.SymbolShouldNotDim(3, 3));
}

TEST(StepperAwards, ABonusTriggerBelowTheThresholdRingsTheBellWithItsScattersBright) {
    Stepper play;
    play.Start("bonus");
    ASSERT_TRUE(play.Until("Main:bell"));
    Game& game = play.game();
    // No award reaches the threshold, so none is stored, and the cells that stay bright have to
    // come from the scatters. These stand in row 2, while row 1 of the same reel dims.
    EXPECT_FALSE(game.MainUtility->Ext<StepperBell>().bellAward);
    EXPECT_TRUE(game.MainStates.bell->SymbolShouldNotDim(1, 2));
    EXPECT_FALSE(game.MainStates.bell->SymbolShouldNotDim(1, 1));
    EXPECT_EQ(play.Count({"sound", "PlaySound \"BellFreeGames\""}), 1);
}

TEST(StepperWinCycle, SeveralAwardsShowTogetherForOneCycleThenOneByOne) {
    Stepper play;
    play.Start("multi-win");
    ASSERT_TRUE(play.Until("Main:MultiWinCycle"));
    play.session.Step();
    // Every winning cell of both awards animates at once: M1 on top, M2 below.
    int movies = 0;
    for (const dev::DrawCall& draw : play.session.host.recorder.draws)
        if (draw.kind == dev::DrawCall::Kind::Movie && (draw.name == "M1" || draw.name == "M2")) ++movies;
    // Two awards of three cells each. A count of 3 would mean that the awards were still shown one
    // after the other.
    EXPECT_EQ(movies, 6);
    const int start = play.session.host.recorder.frame;
    ASSERT_TRUE(play.Until("Main:winCycle"));
    const double length = play.game().MainStates.winCycle->CycleLength;
    // The host runs 60 frames a second. The tolerance of 0.1 seconds is six frames, enough for the
    // frame stepped before the count began and for the change of state.
    EXPECT_NEAR((play.session.host.recorder.frame - start) / 60.0, length, 0.1);

    Stepper single;
    single.Round("big-win");
    const std::vector<std::string> states = single.States();
    // A single award has nothing to be shown together with, so the state must not appear even once
    // in the round.
    EXPECT_EQ(std::count(states.begin(), states.end(), "Main:MultiWinCycle"), 0);
}

// The movies the stage is asked to rewind.
struct Rewound {
    std::vector<std::string> names;
};

// Notes the name and then hands the call on, so the stage still rewinds the movie. The list hangs
// on the game, which gives each test its own.
void RecordRewind(Previous<&GameStage::RewindMovie> previous, GameStage& self, std::string_view name) {
    self.game.Ext<Rewound>().names.emplace_back(name);
    previous(self, name);
}

// The multi-win cycle rewinds the celebration that the win cycle draws while it runs, not the one its own drawing copy had
// when it loaded.
TEST(StepperWinCycle, TheMultiWinCycleRewindsTheWinCyclesCelebrationMovie) {
    Stepper play;
    Game& game = play.game();
    // Set after the game has loaded, so the win cycle and the copy made at loading now name
    // different movies and the recorded rewinds tell which of them was asked.
    game.MainStates.winCycle->CelebrationMovie = "StepperCheer";
    game.Stage->RewindMovie.Wrap(RecordRewind);
    play.Start("multi-win");
    ASSERT_TRUE(play.Until("Main:MultiWinCycle"));
    play.session.Step();
    const std::vector<std::string>& names = game.Ext<Rewound>().names;
    EXPECT_THAT(names, testing::Contains("StepperCheer"));
    EXPECT_THAT(names, testing::Not(testing::Contains("MobileCelebration"))) << "the copy's celebration movie";
}

// The pack's layout override keeps the zoom off; where a layer turns it on later, a zoomed movie stands one layer above the
// higher of the symbol movies and the bezel, whatever the layout's offset, in the win cycle and returning from the bonus.
TEST(StepperWinCycle, AZoomedMovieStandsOneLayerAboveTheBezel) {
    Stepper play("[layout.WINCYCLE.ZOOM]\nLAYER_OFFSET = \"5\"\n");
    Game& game = play.game();
    game.LYT.Set("WINCYCLE.ZOOM.ZOOM", true);
    // The configured offset of 5 must have no effect. If the symbol movies were on layer 10 and
    // the bezel on 12, the zoomed movie would belong on 13.
    const int above = std::max(game.Layer("SymbolAnimation"), game.Layer("Bezel")) + 1;
    for (WinCycle* state : {&*game.MainStates.winCycle, &*game.MainStates.returnFromBonusWinCycle}) {
        dev::DrawList& draws = play.session.host.recorder.draws;
        // Emptied for each of the two states; otherwise the search would find the movie drawn by
        // the first state and pass the second unchecked.
        draws.clear();
        state->DrawSymbolMovieAtPosition(1, 2, "M1", std::nullopt);
        const auto drawn = std::find_if(draws.begin(), draws.end(), [](const dev::DrawCall& draw) { return draw.name == "M1"; });
        ASSERT_NE(drawn, draws.end()) << state->Name;
        EXPECT_EQ(drawn->place.layer, above) << state->Name;
    }
}

// Calls of the reel's symbol drawing outside the window: a row offset other than 0.
struct OutsideRows {
    int drawn = 0;
};

DrawnSymbol CountOutsideRows(Previous<&Reel::DrawSymbol> previous, Reel& self, int symbol, int reel, int segment, double x, double y,
                             double rowOffset, bool noClip) {
    // Counts the call before passing it on with the same arguments, so what is drawn does not
    // change. Rows inside the window come with an offset of 0 and are left out.
    if (rowOffset != 0) ++self.game.Ext<OutsideRows>().drawn;
    return previous(self, symbol, reel, segment, x, y, rowOffset, noClip);
}

TEST(StepperSymbols, AtRestTheRowsOutsideTheWindowAreDrawnUnlessTheReelsAreIndependent) {
    Stepper play;
    play.session.Step();
    Game& game = play.game();
    game.Reel->DrawSymbol.Wrap(CountOutsideRows);
    // A reference to the counter that the wrapper raises, so setting it to 0 below starts a new
    // count. The wrap was made after the first step, which keeps the boot frame out of it.
    int& drawn = game.Ext<OutsideRows>().drawn;
    (*game.MainUtility->DrawSymbols)();
    EXPECT_EQ(drawn, 3 * 3) << "two rows above and one below each of three reels";
    drawn = 0;
    game.MainUtility->independent = true;
    (*game.MainUtility->DrawSymbols)();
    EXPECT_EQ(drawn, 0);
}

TEST(StepperWinCycle, ASmallWinPulsesItsLowWinSpriteOverTheStatic) {
    Stepper play;
    play.Start("small-win");
    ASSERT_TRUE(play.Until("Main:winCycle"));
    play.session.Step();
    int low = 0;
    for (const dev::DrawCall& draw : play.session.host.recorder.draws)
        if (draw.name == "F5_LowWin") {
            ++low;
            ASSERT_TRUE(draw.color) << "the low-win sprite fades over the static";
        }
    // One sprite for each of the three winning cells. The check after it makes sure that the
    // symbol's full movie does not play as well.
    EXPECT_EQ(low, 3);
    EXPECT_FALSE(play.Drawn("F5", dev::DrawCall::Kind::Movie));
}

TEST(StepperRollup, LastsAsLongAsItsSoundLessTheTermOffset) {
    Stepper play("[layout.ROLLUP.STANDARD.Main]\nTERM_OFFSET = \"0.5\"\n");
    Game& game = play.game();
    RollupPlayer& rollup = *game.RollupPlayer;
    rollup.Start(Money(5000), Money(5000), std::nullopt);
    // An index above 0 means that a roll-up is running. Without this check, the following lines
    // could compare values that no start had set.
    ASSERT_GT(rollup.index, 0);
    // No frame is stepped after the start, so the clock has not moved and the tolerance covers
    // rounding alone. A sound of 3 seconds would give a target 2.5 seconds away.
    EXPECT_NEAR(rollup.targetTime - game.Now(), game.Slot->GetSoundDuration(rollup.rollupName) - 0.5, 1e-9);
}

TEST(StepperRollup, AWinOfNothingStartsNoRollupAndASlamThenRaisesNothing) {
    Stepper play;
    Game& game = play.game();
    RollupPlayer& rollup = *game.RollupPlayer;
    rollup.rollupName.clear();
    // The player accepts -1 as it would a real time, so finding it unchanged afterwards shows that
    // a start with no win did not touch the target.
    rollup.targetTime = -1;
    rollup.Start(Money(), Money(5000), std::nullopt);
    EXPECT_EQ(rollup.index, 0);
    EXPECT_EQ(rollup.targetTime, -1);
    rollup.Slam();
    EXPECT_TRUE(play.Lines({"event RollupPlayerSlam"}).empty());
}

// A synchronised roll-up loops its sound; with the term baked into it, an end by itself plays no term and must still stop it.
TEST(StepperRollup, ALoopingSoundStopsAtTheEndEvenWithoutATerm) {
    Stepper play("[layout.ROLLUP.STANDARD.Main]\nSYNC = \"TRUE\"\nTERM_BAKED_IN = \"TRUE\"\n");
    Game& game = play.game();
    RollupPlayer& rollup = *game.RollupPlayer;
    rollup.Start(Money(5000), Money(5000), std::nullopt);
    ASSERT_GT(rollup.index, 0);
    const std::string name = rollup.rollupName;
    ASSERT_EQ(play.Count({"sound", Cat("PlaySound \"", name, "\""), "loop"}), 1);
    // The step moves the clock and the explicit update lets the player see the new time. The index
    // falls back to 0 when the roll-up ends by itself; the 1000 frames are a limit in case it does
    // not.
    for (int frame = 0; frame < 1000 && rollup.index > 0; ++frame) {
        play.session.Step();
        rollup.Update();
    }
    ASSERT_EQ(rollup.index, 0);
    // A looping sound has no end of its own, so without this stop it would go on after the
    // roll-up.
    EXPECT_EQ(play.Count({"sound", Cat("StopSound \"", name, "\"")}), 1);
    // Without a closing quote the text also covers numbered terms such as RollupTerm1.
    EXPECT_EQ(play.Count({"sound", "RollupTerm"}), 0) << "the term is in the sound";
}

// An underscore at 120 beats a minute, whose beats the clock counts.
int Tempo(Sound&) {
    return 120;
}

// Gives the number of whole beats up to now on the game's clock: at 1.25 seconds with beats of 500
// milliseconds it is 2. The number grows as frames are stepped, with no sound really playing.
int Beat(Sound& self, std::string_view, double milliseconds) {
    return static_cast<int>(std::floor(self.game.Now() * 1000 / milliseconds));
}

TEST(StepperRollup, ASlamBeforeTheBeatLeavesTheRollupSoundUnplayed) {
    Stepper play;
    Game& game = play.game();
    game.LYT.Set("SOUND.BEAT_MAPPING_ROLLUP", true);
    game.Sound->GetCurrentUnderscoreBPM = Tempo;
    game.Sound->GetCurrentBeat = Beat;
    RollupPlayer& rollup = *game.RollupPlayer;
    rollup.UnderscoreName = "BaseUnderscore";
    rollup.Start(Money(5000), Money(5000), std::nullopt);
    ASSERT_GT(rollup.index, 0);
    // The text is built before the slam, so the count after it still looks for the sound that was
    // waiting, whatever the slam does to the player's names.
    const std::string played = Cat("PlaySound \"", rollup.rollupName, "\"");
    play.session.Step();
    ASSERT_EQ(play.Count({"sound", played}), 0) << "the sound waits for the next beat";
    rollup.Slam();
    // A second: past the next beat.
    for (int frame = 0; frame < 60; ++frame) play.session.Step();
    EXPECT_EQ(play.Count({"sound", played}), 0) << "it would start after the end and never stop";
}

// The stage that the roll-up player takes itself to be on.
struct RollupStage {
    std::string name;
};

// A plain function cannot carry the name of the stage with it, so it reads the name from the game,
// where the test has stored it.
std::string StageNamed(RollupPlayer& self) {
    return self.game.Ext<RollupStage>().name;
}

// A quick roll-up's first tier on the main stage plays on to its end unless the layout lets it be slammed; elsewhere a slam
// stops the sound and plays the term.
TEST(StepperRollup, AQuickFirstTierKeepsItsSoundOnlyOnTheMainStageWithoutItsSlamFlag) {
    struct Case {
        std::string_view stage;
        bool slamFlag;
        bool term;
    };
    // The first row is the one case in which the sound plays on. Each of the other two changes a
    // single condition, the flag or the stage, and that alone is enough for the stop and the term.
    for (const Case& row : {Case{"Main", false, false}, Case{"Main", true, true}, Case{"Bonus", false, true}}) {
        Stepper play("[layout.ROLLUP]\nTYPE = \"QEP\"\n");
        Game& game = play.game();
        game.LYT.Set("ROLLUP.Main.SLAM_ROLLUP_1", row.slamFlag);
        game.Ext<RollupStage>().name = row.stage;
        RollupPlayer& rollup = *game.RollupPlayer;
        rollup.GetCurrentStage = StageNamed;
        // Puts the player by hand into the middle of its first tier, so no roll-up has to run and
        // the outcome depends on the stage and the flag.
        rollup.index = 1;
        rollup.rollupName = "Rollup1";
        rollup.rollupTermName = "RollupTerm1";
        rollup.slammed = true;
        rollup.Slam();
        // Stopping the sound and playing the term go together: both happen once or neither
        // happens.
        EXPECT_EQ(play.Count({"sound", "StopSound \"Rollup1\""}), row.term ? 1 : 0) << row.stage << " " << row.slamFlag;
        EXPECT_EQ(play.Count({"sound", "PlaySound \"RollupTerm1\""}), row.term ? 1 : 0) << row.stage << " " << row.slamFlag;
    }
}

// The bonus underscore, ducked under the roll-up, is back at full volume once the roll-up ends.
TEST(StepperRollup, TheEndOfABonusRollupBringsTheUnderscoreBack) {
    Stepper play("[assets.Bonus.sounds]\nUnderscore = 30\n");
    Game& game = play.game();
    play.Start("bonus");
    ASSERT_TRUE(play.Until("Bonus:idle"));
    // Starts the underscore if the bonus has not done so by itself, because without a voice there
    // would be nothing whose volume could come back.
    if (!game.BonusUtility->UnderscoreVoice) game.BonusUtility->UnderscoreVoice = game.BonusStage->PlaySound("Underscore", "loop");
    ASSERT_TRUE(game.BonusUtility->UnderscoreVoice);
    RollupPlayer& rollup = *game.RollupPlayer;
    rollup.Start(Money(5000), Money(5000), std::nullopt);
    ASSERT_GT(rollup.index, 0);
    // Lowered by hand to a quarter, so that the full volume found after the slam has to come from
    // the end of the roll-up.
    game.UnderscoreMusic->SetUnderscoreVolume(0.25);
    rollup.Slam();
    EXPECT_EQ(game.UnderscoreMusic->CurrentVolume["Bonus"], 1);
}

// The phone's settings reload rebuilds the layout from the host's scenes, and the zooms stay off after it.
TEST(StepperLayout, AReloadCannotTurnTheZoomsOn) {
    Stepper play({}, "SMARTPHONE/VRX");
    Game& game = play.game();
    // The host now asks for the zoom, so a reload that simply took over the scenes would turn it
    // on. The pack's override has to be applied again after the reload.
    play.session.host.SetSceneValue("WINCYCLE.ZOOM", "ZOOM", "TRUE");
    game.Platform->Settings->Reload(false);
    EXPECT_FALSE(game.LYT.IsSet("WINCYCLE.ZOOM.ZOOM"));
    play.Round("no-win");
    EXPECT_FALSE(play.Lines({"Top_Payline"}).empty()) << "the top payline is drawn from boot on";
}

TEST(StepperReels, TheMainStageShowsItsTriggerAgainAfterTheBonus) {
    // The scatters stand in three different rows, so no full row of them keeps the windows as they are.
    Stepper play("[gaffes.scattered]\nstops = [8, 7, 6]\n");
    // The bonus symbol is at position 8 of the strips: at stop 8 it stands in row 1, at stop 7 in
    // row 2 and at stop 6 in row 3. The bonus is played within this round, and the stops must be
    // back on show after it.
    play.Round("scattered");
    ASSERT_EQ(play.session.StageName(), "Main");
    play.ExpectLandedOn(1, 8);
    play.ExpectLandedOn(2, 7);
    play.ExpectLandedOn(3, 6);
}

TEST(StepperPrototype, WithCreditsForAnotherSpinTheWinCycleWaitsForThePlayer) {
    Stepper play;
    play.Start("small-win");
    ASSERT_TRUE(play.Until("Main:winCycle"));
    // Ten seconds at 60 frames a second: enough for the roll-up to end, and time in which a win
    // cycle that moved on by itself would have left the state.
    for (int frame = 0; frame < 600; ++frame) play.session.Step();
    EXPECT_FALSE(play.game().RollupPlayer->IsRollingUp());
    EXPECT_EQ(play.session.StateName(), "Main:winCycle");
    // Counted before the press, so the sound of the bet that started the round is not taken for
    // the one the press adds.
    const int rebets = play.Count({"sound", "PlaySound \"ReBet\""});
    play.Press();
    for (int frame = 0; frame < 5; ++frame) play.session.Step();
    EXPECT_NE(play.session.StateName(), "Main:winCycle");
    EXPECT_EQ(play.Count({"sound", "PlaySound \"ReBet\""}), rebets + 1);
}

// The developer's display names the rows above and below each window too, and crosses out a cell that differs from the
// evaluation at the symbol scales, not at the cross's own size.
TEST(StepperPrototype, TheSymbolNamesCrossOutADifferingCellAtTheSymbolScales) {
    Stepper play("[assets.sprites]\nX = [128, 128]\n");
    play.Round("no-win");
    Game& game = play.game();
    int& cell = play.grid()[1][1];
    // The value has to differ from the evaluated one whatever stands there, so F5 becomes M1 and
    // anything else becomes F5. The reference changes the live window and leaves the evaluation as
    // it was.
    cell = cell == F5 ? M1 : F5;
    dev::DrawList& draws = play.session.host.recorder.draws;
    draws.clear();
    game.Platform->UI->Ext<PrototypeUI>().DrawSymbolNames();
    const Settings& settings = ActiveSettings(game);
    int crosses = 0;
    for (const dev::DrawCall& draw : draws)
        if (draw.kind == dev::DrawCall::Kind::Sprite && draw.name == "X") {
            ++crosses;
            EXPECT_DOUBLE_EQ(draw.place.scaleX, settings.horizontalSymbolScale);
            EXPECT_DOUBLE_EQ(draw.place.scaleY, settings.verticalSymbolScale);
        }
    EXPECT_EQ(crosses, 1);
    const auto named = [&](int symbol, double y) {
        return std::any_of(draws.begin(), draws.end(), [&](const dev::DrawCall& draw) {
            return draw.kind == dev::DrawCall::Kind::String && draw.text == game.Stage->GetSymbolName(symbol) && draw.place.y == y;
        });
    };
    // Entry 2 above is the row that touches the window, so its name belongs one symbol height over
    // row 1; the first row below belongs one height under row 3.
    EXPECT_TRUE(named(play.grid().Above[1][2], settings.Cell(1, 1).y - settings.symbolHeight));
    EXPECT_TRUE(named(play.grid().Below[1][1], settings.Cell(1, 3).y + settings.symbolHeight));
}

TEST(StepperMobile, AStageWithoutItsCelebrationMovieCelebratesWithTheSharedCoins) {
    Stepper play("", "TABLET/VRX");
    Game& game = play.game();
    WinCycle& winCycle = *game.MainStates.winCycle;
    winCycle.Ext<StepperWinCycle>().CelebrationMovieAttr = game.Stage;
    play.session.host.recorder.draws.clear();
    winCycle.DoCelebration();
    const dev::DrawList& draws = play.session.host.recorder.draws;
    // The list was emptied just before, so this counts the celebration's draws alone. It also
    // guards the reads that follow, which start at 0 because this list, unlike List, counts from
    // there.
    ASSERT_EQ(draws.size(), 1);
    EXPECT_EQ(draws[0].name, "MobileCelebration_Coins");
    EXPECT_EQ(draws[0].screen, "Slot");
    EXPECT_EQ(draws[0].place.layer, game.Layer("CommonCelebration"));
}

TEST(StepperPrototype, ALineChangeInTheWinCycleGoesThroughPaylineSelectStraightBackToIdle) {
    Stepper play;
    play.Start("small-win");
    ASSERT_TRUE(play.Until("Main:winCycle"));
    for (int frame = 0; frame < 600; ++frame) play.session.Step();
    play.session.host.PressKey('2');
    // The key stays down for five frames, so the game has frames in which to see it before it is
    // released.
    for (int frame = 0; frame < 5; ++frame) play.session.Step();
    play.session.host.ReleaseKey('2');
    const std::vector<std::string> states = play.States();
    const auto select = std::find(states.begin(), states.end(), "Main:paylineSelect");
    ASSERT_NE(select, states.end());
    // The neighbour is read below, so the select state must not be the last one entered.
    ASSERT_NE(select + 1, states.end());
    EXPECT_EQ(*(select + 1), "Main:idle");
}

TEST(StepperVrx, TheLayoutMayHideTheSpinButton) {
    // Leaving the setting out and writing 0 mean the same: the button shows. The value 1 is the
    // one that hides it.
    for (const auto& [extra, shown] : {std::pair{"", true},
                                       {"[layout.PRESENTATION]\nHIDE_SPIN_BUTTON = \"0\"\n", true},
                                       {"[layout.PRESENTATION]\nHIDE_SPIN_BUTTON = \"1\"\n", false}}) {
        Stepper play(extra, "TABLET/VRX");
        for (int frame = 0; frame < 3; ++frame) play.session.Step();
        EXPECT_EQ(play.Drawn("common_Spin", dev::DrawCall::Kind::Sprite), shown) << extra;
    }
}

TEST(StepperSettings, ThreeReelsOfThreeRowsGiveNineCellsAndThreeDividersEachWay) {
    Stepper play("[layout.DIVIDER]\nWIDTH = \"10\"\nHEIGHT = \"6\"\n[layout.SYMBOL_ANIMATION_OFFSET]\nX = \"4\"\nY = \"-3\"\n");
    Settings& settings = ActiveSettings(play.game());
    ASSERT_EQ(settings.reel.size(), 3);
    for (const List<CellPoint>& cells : settings.reel) EXPECT_EQ(cells.size(), 3);
    EXPECT_EQ(settings.dividerX.size(), 3);
    EXPECT_EQ(settings.dividerY.size(), 3);
    EXPECT_EQ(settings.screen.width, 1366);
    // Reel 2 has one reel and one divider to its left, giving 384 + 224 + 10 = 618. Row 3 has two
    // rows and two dividers above it, giving 85 + 448 + 12 = 545.
    EXPECT_DOUBLE_EQ(settings.Cell(2, 3).x, 384 + 224 + 10);
    EXPECT_DOUBLE_EQ(settings.Cell(2, 3).y, 85 + 2 * 224 + 2 * 6);
    EXPECT_DOUBLE_EQ(settings.symbolAnimationOffset.x, 4);
    EXPECT_DOUBLE_EQ(settings.symbolAnimationOffset.y, -3);
    EXPECT_DOUBLE_EQ(settings.Ext<StepperSettings>().winValue.x, 720);
    EXPECT_EQ(std::ranges::count(play.session.host.ConsoleLines(), std::string("Settings loaded")), 1);
}

TEST(StepperMobile, TheWinMeterIsCentredVerticallyAtTheLayoutsWinValue) {
    Stepper play("", "TABLET/VRX");
    play.session.Step();
    // Other texts may use the same font, so the layer picks out the meter. The count at the end
    // must be 1, or the alignment check could pass by finding no text at all.
    const int layer = play.game().Layer("UIBase");
    int meters = 0;
    for (const dev::DrawCall& draw : play.session.host.recorder.draws)
        if (draw.kind == dev::DrawCall::Kind::String && draw.name == "common_MenuText" && draw.place.layer == layer) {
            ++meters;
            EXPECT_EQ(draw.alignment, host::Align::VCenter);
        }
    EXPECT_EQ(meters, 1);
}

// The developer's stop numbers on the touch platforms: whole reels show each row's strip position; cells spun alone show
// their own stop with their place in the list, counted down each reel, in cyan beneath.
TEST(StepperMobile, TheStopNumbersOfCellsSpunAloneShowTheirPlaceInCyanBeneath) {
    Stepper play("", "TABLET/VRX");
    play.Round("no-win");
    Game& game = play.game();
    const Settings& settings = ActiveSettings(game);
    const List<int> stops = game.CurrentAct().stops;
    dev::DrawList& draws = play.session.host.recorder.draws;
    // Draws the numbers once in the asked mode and returns them by position. The flag is put back
    // at once, so later calls see whole reels again, and the list of draws keeps the last call's
    // texts.
    const auto numbers = [&](bool alone) {
        game.Utility().independent = alone;
        draws.clear();
        game.Platform->UI->Ext<MobileUI>().DrawStopIndices();
        game.Utility().independent = false;
        std::map<std::pair<double, double>, std::string> drawn;
        for (const dev::DrawCall& draw : draws)
            if (draw.kind == dev::DrawCall::Kind::String && draw.name == "common_MenuText" && draw.place.layer == 6) {
                EXPECT_EQ(draw.alignment, host::Align::Right);
                drawn[{draw.place.x, draw.place.y}] = draw.text;
            }
        return drawn;
    };
    const CellPoint& cell = settings.Cell(2, 3);
    // The numbers are aligned to the right, so they are placed at the cell's right edge and not at
    // its left.
    const double x = cell.x + settings.symbolWidth;
    const auto whole = numbers(false);
    EXPECT_EQ(whole.size(), 9u);
    // Row 3 lies two positions after the reel's stop, taken round the end of the strip: on a strip
    // of 22 stops, stop 21 would show 1.
    EXPECT_EQ(whole.at({x, cell.y}), std::to_string(Modulo(stops[2] + 2, game.Stage->GetStopCount(2))));
    EXPECT_FALSE(whole.contains({x, cell.y + 25}));
    const auto alone = numbers(true);
    // Nine stops and nine places in the list. The place of row 3 on reel 2 is 3 + 3 = 6, and it
    // stands 25 below its stop.
    EXPECT_EQ(alone.size(), 18u);
    EXPECT_EQ(alone.at({x, cell.y + 25}), "6") << "row 3 of reel 2 is the sixth cell down the reels";
    // These are the draws of the second call. A 6 can also be a strip position in another cell, so
    // the height is compared as well as the text.
    for (const dev::DrawCall& draw : draws)
        if (draw.text == "6" && draw.place.y == cell.y + 25) {
            EXPECT_EQ(draw.color, Surface::GenerateColor(1, 0, 1, 1));
        }
}

TEST(StepperTalvo, WinsBelowTheBellThresholdAreSmallWins) {
    Stepper play("", "TABLET/TALVO");
    Game& game = play.game();
    RollupPlayer& rollup = *game.RollupPlayer;
    const Money bet = game.Stage->GetBet();
    rollup.index = 1;
    // Nine bets still count as a small win and ten no longer do, so the limit itself belongs to
    // the bell. The index of 1 set above makes the player look busy with a roll-up.
    rollup.targetValue = bet * Money(9);
    EXPECT_TRUE(game.Ext<RealMoneyState>().TALVO_ROLLUP_SPIN_END());
    rollup.targetValue = bet * Money(10);
    EXPECT_FALSE(game.Ext<RealMoneyState>().TALVO_ROLLUP_SPIN_END());
    // Takes back the pretended roll-up, so the player is idle again when the game is torn down.
    rollup.index = 0;
}

}  // namespace
}  // namespace rw::test
