// The older generation's transition lookup and the four transitions that the host drives.
#include <gmock/gmock.h>

#include "common/Game.h"
#include "common/Library/Events.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/MetaGame.h"
#include "common/StageUtility.h"
#include "common/TransitionState.h"
#include "core/Error.h"
#include "tests/archive/ArchiveGame.h"
#include "tests/archive/Flow.h"

namespace rw::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// How often each event was raised.
struct Raised {
    // Indexing creates a count at 0 before it is raised, so an event that never came has no entry
    // at all, and an exact match on the map also rules out other counted events.
    std::map<std::string, int> counts;
};

// Takes the host's part in the transitions. A test sets the layout, the movies and the stage, Play
// calls a transition's start and body from the slot states, and the checks read the log, the stage
// and the printed lines. The transition is over once the game has asked the host to start one with
// an empty name.
struct ArchivedTransitions : testing::Test {
    ArchiveGame archive;
    Game& game = archive.Boot();
    TestHost& testHost = archive.testHost;

    // A movie of the shared assets that plays for that many frames.
    void Movie(const std::string& name, int frames) {
        testHost.slot.movies.insert(name);
        // One length serves all the slot's movies: the latest call sets it for those added before
        // as well.
        testHost.slot.movieFrames = frames;
    }
    void Count(std::initializer_list<std::string_view> events) {
        // The handler captures nothing and takes the name from the arguments, so one body serves
        // every event.
        for (const std::string_view event : events)
            game.Event->Register(event, [](Game& game, const EventArgs& args) { ++game.Ext<Raised>().counts[std::string(args.name)]; });
    }
    // The host's side of a transition, a tenth of a second a frame: its start once, then its body until it asks for the empty
    // name. Gives the frames that the body ran.
    int Play(std::string_view name, int most = 200) {
        (*game.SlotStates.Find(Cat(name, "Start")))();
        int frames = 0;
        // The end is read from the log, so a line left from an earlier run would stop this loop
        // before its first frame. Clear the log before playing a second transition. A transition
        // that never ends gives back the limit instead of hanging the test.
        while (frames < most && testHost.log.Starting("StartTransition").empty()) {
            // The clock moves before the body runs, so the first body sees 0.1 seconds after the
            // start.
            testHost.now += 0.1;
            (*game.SlotStates.Find(name))();
            ++frames;
        }
        return frames;
    }
    void InBonus() {
        game.Stage = game.BonusStage;
        // The single act names Main as the next stage, so the bonus is on its way out.
        game.GameResults["Bonus"].acts = {{.nextStageKey = "Main"}};
    }
};

TEST_F(ArchivedTransitions, TheLookupMeasuresTheBonusWinAgainstTheBetOrOffThePrototypeTheTournamentsBet) {
    for (const std::string_view name : {"TransitionIntro", "Mathscreen", "BonusComplete", "Retrigger"}) {
        // The four are not transition states: each is a pair of slot states, a body under the
        // plain name and a start under the name with Start added.
        EXPECT_FALSE(game.TransitionStates.Find(name)) << name;
        EXPECT_TRUE(game.SlotStates.Find(name) && game.SlotStates.Find(Cat(name, "Start"))) << name;
    }
    // Staying in the main stage needs no transition, while staying in the bonus is a retrigger.
    EXPECT_EQ(game.TransitionLookup("Main", "Main"), "");
    EXPECT_EQ(game.TransitionLookup("Main", "Bonus"), "TransitionIntro");
    EXPECT_EQ(game.TransitionLookup("Bonus", "Bonus"), "Retrigger");

    InBonus();
    game.MetaGame = game.Make<MetaGame>();
    game.MetaGame->Tournament.IsEnabled = true;
    // Differs from the game's bet of 100, so that a win between the two shows which bet was used.
    testHost.tournamentBet = 300;
    struct Case {
        std::string_view platform;
        int win;
        std::string_view transition;
    };
    // The bet is 100.
    for (const Case& c : {Case{"PROTOTYPE", 100, "BonusComplete"}, Case{"PROTOTYPE", 101, "Mathscreen"},
                          Case{"SMARTPHONE", 101, "BonusComplete"}, Case{"SMARTPHONE", 301, "Mathscreen"}}) {
        game.PLATFORM = c.platform;
        // The win must be above the bet, not equal to it. On PROTOTYPE 100 against 100 gives the
        // bonus complete and 101 the math screen; elsewhere the tournament's 300 counts, so 101 is
        // still small and 301 is the first large win.
        game.BonusUtility->winMeter = c.win;
        EXPECT_EQ(game.TransitionLookup("Bonus", "Main"), c.transition) << c.platform << " " << c.win;
    }
}

TEST_F(ArchivedTransitions, TheIntroSwapsAndEndsInTheFrameItsMovieEndsAndRaisesItsEventOnce) {
    SwapAtOnce(game, "Bonus");
    Movie("TransitionIntro", 4);
    testHost.slot.movies.insert("TransitionIntroTop");
    testHost.drawsGlass = true;
    testHost.glassOffset = 40;
    // Four frames of a tenth of a second end the movie at 0.4, long before this time, so the end
    // of the movie brings the swap.
    game.LYT.Set("PRESENTATION.SWAP_STAGE_INTRO_TIME", 5);
    // Falls between the first frame at 0.1 and the second at 0.2. The frames after that are past
    // it too, yet the event must come only once.
    game.LYT.Set("PRESENTATION.INTRO_TRANSITION_CUSTOM_EVENT", 0.15);
    game.LYT.Set("PRESENTATION.POST_ROLL_UP", "FALSE");
    game.MainUtility->credits = 500;
    Count({"IntroTransitionCustomEvent"});

    EXPECT_EQ(Play("TransitionIntro"), 4);
    EXPECT_THAT(testHost.printed, testing::IsSupersetOf({"Swap!", "Movie done!"}));
    // The swap follows the movie's last draw: it comes in the frame that ends the transition.
    const std::vector<std::string>& lines = testHost.log.lines;
    // The search runs from the end of the log, so the stretch from there to the match holds just
    // the lines written after the last draw.
    const auto lastDraw = std::ranges::find(lines.rbegin(), lines.rend(), "Slot.DrawMovie TransitionIntro");
    EXPECT_EQ(std::ranges::count(lines, "Slot.DrawMovie TransitionIntro"), 4);
    EXPECT_EQ(std::count(lines.rbegin(), lastDraw, "SwapStages"), 1) << "the swap and the end come in one frame";
    EXPECT_EQ(game.StageName(), "Bonus");
    EXPECT_EQ(game.BonusUtility->credits, 500) << "POST_ROLL_UP FALSE carries the main credits in";
    EXPECT_THAT(game.Ext<Raised>().counts, ElementsAre(std::pair("IntroTransitionCustomEvent", 1)));
    EXPECT_EQ(testHost.slot.movieDrawn["TransitionIntroTop"].y, -40) << "the glass companion is drawn over the glass's area";
    // Taken over the whole log: no earlier swap was made either.
    EXPECT_THAT(testHost.log.Starting("SwapStages"), ElementsAre("SwapStages"));
    EXPECT_FALSE(testHost.log.Starting("Bonus.PlaySound Underscore").empty()) << "the bonus stage starts";
}

// The text leaves the swap to the host; one that has not swapped by the time it returns would leave the intro playing on in
// the main stage.
TEST_F(ArchivedTransitions, AHostWhoseSwapDoesNotTakeEffectIsAnError) {
    // SwapAtOnce is not called, so the stage is still Main when the swap request returns.
    Movie("TransitionIntro", 4);
    EXPECT_THAT([&] { Play("TransitionIntro"); }, testing::ThrowsMessage<Error>(testing::HasSubstr("stage swap")));
}

// The text would end a bonus complete whose movie is shorter than the swap time without a swap, in a bonus that is over.
TEST_F(ArchivedTransitions, ABonusCompleteWhoseMovieEndsBeforeTheSwapTimeSwapsAsItEnds) {
    InBonus();
    SwapAtOnce(game, "Main");
    Movie("BonusComplete", 3);
    // The movie is over after three frames, at 0.3, so this time is never reached.
    game.LYT.Set("PRESENTATION.SWAP_STAGE_OUTRO_TIME", 5);
    EXPECT_EQ(Play("BonusComplete"), 3);
    EXPECT_THAT(testHost.log.Starting("SwapStages"), ElementsAre("SwapStages"));
    EXPECT_EQ(game.StageName(), "Main");
}

TEST_F(ArchivedTransitions, TheMathScreenFadesTheTotalByTheLayoutsCurveAndLinearlyWhereItNamesNone) {
    game.BonusUtility->winMeter = 2500;
    const std::string total = game.MONETARY_FORMAT(Money(2500), false);
    // The argument of 7 leaves no trace: the string is the bonus meter's 2500 in the game's money
    // format.
    EXPECT_EQ(game.Transition->GetMathscreenString(Money(7)), total) << "the argument is not used";
    for (const char* key : {"FADEIN", "FADEIN_DURATION", "FADEOUT", "FADEOUT_DURATION"})
        game.LYT.Set(Cat("PRESENTATION.TRANSITION.OUTRO_FONT_", key), std::string_view(key).ends_with("DURATION") ? 1 : 0);
    // Moves the fade-out beyond the ten frames of the movie, which last one second, so that only
    // the fade-in shapes the alpha read below.
    game.LYT.Set("PRESENTATION.TRANSITION.OUTRO_FONT_FADEOUT", 5);
    InBonus();
    SwapAtOnce(game, "Main");
    game.LYT.Set("PRESENTATION.SWAP_STAGE_OUTRO_TIME", 1);
    // The previous body is not called: each string is printed with its font and alpha instead of
    // drawn, and a string without a tint counts as fully opaque.
    game.Slot->DrawString.Wrap([](Previous<&Surface::DrawString>, Surface& self, std::string_view font, std::string_view text, double,
                                  double, int, Align, const Tint& color, std::optional<double>, std::optional<double>,
                                  const StringOptions&) { self.game.Print("{} {} {:.2f}", font, text, color ? color->alpha : 1.0); });
    struct Case {
        std::string_view curve;
        std::string_view halfway;
    };
    // The fifth frame is 0.5 seconds into a fade of one second. The quadratic curve gives 0.5
    // times 0.5, which is 0.25; a name that matches no curve falls back to the straight line,
    // 0.50.
    for (const Case& c : {Case{"inQuad", "0.25"}, Case{"noSuchCurve", "0.50"}}) {
        game.LYT.Set("PRESENTATION.EASING_FUNCTION.TRANSITION_FADE_TEXT", c.curve);
        Movie("BonusToMathscreen", 10);
        testHost.printed.clear();
        // Without this the second round would find the first round's closing StartTransition line,
        // and Play would return 0.
        testHost.log.clear();
        testHost.now = 0;
        EXPECT_EQ(Play("Mathscreen"), 10) << c.curve;
        std::vector<std::string> texts;
        std::ranges::copy_if(testHost.printed, std::back_inserter(texts),
                             [](const std::string& line) { return line.starts_with("TotalBonusWin"); });
        // Stops the test here if there are too few texts, as the next line reads the fifth.
        ASSERT_GE(texts.size(), 5u) << c.curve;
        EXPECT_EQ(texts[4], Cat("TotalBonusWin ", total, " ", c.halfway)) << c.curve;
        // The transition has swapped to Main, so the next round is put back in the bonus.
        game.Stage = game.BonusStage;
    }
}

TEST_F(ArchivedTransitions, TheRetriggerPopUpShowsTheSpinsAddedOrTheCapAndSwapsAfterItsTime) {
    Settings& settings = ActiveSettings(game);
    // Three different points, so that the coordinates in the log tell which setting placed each
    // number.
    settings.retriggerFont = PanelPoint{.x = 10, .y = 10, .z = 7};
    settings.retriggerLimitFont = PanelPoint{.x = 20, .y = 20, .z = 7};
    settings.retriggerCapFont = PanelPoint{.x = 30, .y = 30, .z = 7};
    game.LYT.Set("PRESENTATION.RETRIGGER_POPUP_DURATION", 0.5);
    game.Stage = game.BonusStage;
    struct Case {
        int total, cap, added;
        std::vector<std::string> drawn;
    };
    // The total is the meter before the spins are added, and the room left is the cap less the
    // total. With 18 of 20 and 5 added, 2 are left, so the cap and the 2 are shown; at 19 one is
    // left, which has a picture of its own. With 19 and 1 added the spins just fit, and the plain
    // pop-up is used.
    for (const Case& c : {
             Case{10, 20, 5, {"FGRetriggerAddSpins", "LargeRetriggerFont \"5\" 10 10"}},
             Case{18, 20, 5, {"FGRetriggerAddSpinsWithCap", "SmallRetriggerFont \"20\" 20 20", "LargeRetriggerFont \"2\" 30 30"}},
             Case{19, 20, 5, {"FGRetriggerOneAddSpin", "SmallRetriggerFont \"20\" 20 20"}},
             Case{19, 20, 1, {"FGRetriggerAddSpins", "LargeRetriggerFont \"1\" 10 10"}},
             Case{20, 20, 5, {"FGRetriggerNoAddSpins", "SmallRetriggerFont \"20\" 20 20"}},
             // A cap of 0 is none; a meter past the cap has reached it.
             Case{30, 0, 5, {"FGRetriggerAddSpins", "LargeRetriggerFont \"5\" 10 10"}},
             Case{25, 20, 5, {"FGRetriggerNoAddSpins", "SmallRetriggerFont \"20\" 20 20"}},
             // Before the host's first answer there is no act, and nothing added.
             Case{10, 20, -1, {"FGRetriggerAddSpins", "LargeRetriggerFont \"0\" 10 10"}},
         }) {
        testHost.spinCap = c.cap;
        game.BonusUtility->totalFreeSpinsMeter = c.total;
        game.GameResults["Bonus"].acts.clear();
        // An added count of -1 leaves the list of acts empty.
        if (c.added >= 0) game.GameResults["Bonus"].acts = {{.nextStageKey = "Bonus", .nextStageSpins = c.added}};
        testHost.log.clear();
        (*game.SlotStates.Find("RetriggerStart"))();
        (*game.SlotStates.Find("Retrigger"))();
        std::vector<std::string> drawn;
        // Drops the name of the draw call, up to the first space. The first entry is then cut to
        // its asset name, while the strings keep their text and coordinates.
        for (const std::string& line : testHost.log.Starting("Bonus.Draw")) drawn.push_back(line.substr(line.find(' ') + 1));
        drawn[0] = drawn[0].substr(0, drawn[0].find(' '));
        EXPECT_EQ(drawn, c.drawn) << c.total << " of " << c.cap << " + " << c.added;
        EXPECT_TRUE(game.TransitionPlaying);
        EXPECT_THAT(testHost.log.Starting("SwapStages"), IsEmpty());
    }
    // The clock has stood still through all the cases, so the last pop-up is now 0.6 old, past its
    // 0.5.
    testHost.now += 0.6;
    (*game.SlotStates.Find("Retrigger"))();
    EXPECT_FALSE(game.TransitionPlaying);
    EXPECT_THAT(testHost.log.Starting("SwapStages"), ElementsAre("SwapStages"));
    // The empty name tells the host that the transition is over.
    EXPECT_THAT(testHost.log.Starting("StartTransition"), ElementsAre("StartTransition "));
}

}  // namespace
}  // namespace rw::test
