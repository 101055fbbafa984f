// The older bell and pre-show, entered from the test and driven frame by frame on the main stage.
#include <gmock/gmock.h>

#include "common/Library/Symbol.h"
#include "common/Library/VisibleSymbolAttr.h"
#include "common/MainStates/Bell.h"
#include "common/MainStates/PreShow.h"
#include "common/MainStates/WinCycle.h"
#include "common/MainUtility/MainGotoWinCycle.h"
#include "common/MainUtility/MainParseAwards.h"
#include "common/Platform.h"
#include "core/Error.h"
#include "tests/archive/ArchiveGame.h"
#include "tests/archive/Flow.h"

namespace rw::test {
namespace {

using testing::ElementsAre;

Ref<State> Stay(State& self) {
    return self;
}

// The player's press of the spin button, as the platform's input would tell it.
struct SpinPress {
    bool pressed = false;
};

// The states that the bell and the pre-show go on to stand still, so that a test sees only these two at work; the win cycle's
// first step says that it ran; the spin button is pressed when the test says, and the award parsing is there for its sounds.
void NextStates(Game& game) {
    for (const char* name : {"animate", "winCycle", "elsewhere"}) {
        const Ref<State> state = name == std::string_view("winCycle") ? Ref<State>(game.Make<WinCycle>(name)) : game.Make<State>(name);
        state->exec = Stay;
        game.MainStates.Add(state);
    }
    StageUtility& main = *game.MainUtility;
    if (!main.GoToWinCycle) main.GoToWinCycle = game.Make<GoToWinCycle>();
    main.GoToWinCycle->exec = [](GoToWinCycle& self) { self.game.Print("go to win cycle"); };
    if (!main.parseAwards) main.parseAwards = game.Make<ParseAwards>();
    PlatformInput& input = *game.Platform->Input;
    if (!input.SpinPressed) input.SpinPressed = [](PlatformInput&) { return false; };
    input.SpinPressed.Wrap([](Previous<&PlatformInput::SpinPressed> previous, PlatformInput& self) {
        return self.game.Ext<SpinPress>().pressed || previous(self);
    });
}

const Module nextStates{"tests/archive-presentation", "MainUtility/MainCashPrompt", NextStates};

struct ArchivedPresentation : testing::Test {
    ArchiveGame archive;
    Game& game = archive.Boot({{"tests/archive-presentation"}});
    TestHost& testHost = archive.testHost;
    StageUtility& main = *game.MainUtility;

    ArchivedPresentation() {
        // Symbol 1, B1, carries "Bonus": reels 1 and 3 show one each.
        static_cast<Grid<int>&>(main.VisibleSymbols) = {{1, 3, 4}, {2, 3, 4}, {2, 1, 4}, {2, 3, 4}, {2, 3, 4}};
        main.VisibleSymbols.Above = main.VisibleSymbols.Below = Grid<int>::Filled(5, {5});
        game.VisibleSymbolAttr->Init();
        game.GameResults["Main"].acts = {{}};
        for (TestScreen* screen : {&testHost.main, &testHost.slot}) screen->sprites = {"B1", "M1", "M2", "M3"};
        game.LYT.Set("LAYERS.WinBox", 40);
        game.LYT.Set("LAYERS.Payline", 45);
    }
    // Frames a tenth of a second apart; the name of the state current after them.
    std::string Frames(int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            testHost.now += 0.1;
            host::Frame(game);
        }
        return game.CurrentMainState->Name;
    }
    std::string Enter(std::string_view state) {
        testHost.log.clear();
        game.CurrentMainState = game.MainStates.Find(state);
        return Frames(1);
    }
    SymbolCell& Cell(int reel, int segment) { return main.SymbolAttr()[reel][segment]; }
};

// Every cell shows during the bell, the bonus symbols drawn above the dim; the cells hidden before it hide again after it,
// whatever the layout's HIDE_STATICS says, which the older bell does not read.
TEST_F(ArchivedPresentation, TheBellShowsEveryCellAndPutsTheirVisibilityBack) {
    game.LYT.Set("PRESENTATION.BELL.HIDE_STATICS", true);
    game.LYT.Set("SOUND.BELL_TERM", true);
    game.MainStates.bell->BellDuration["Main"] = 0.25;
    game.VisibleSymbolAttr->Hide(1, 1);
    game.VisibleSymbolAttr->Hide(4, 2);
    EXPECT_EQ(Enter("bell"), "bell");
    EXPECT_TRUE(Cell(1, 1).show && Cell(4, 2).show && Cell(3, 2).show);
    const int above = game.Layer("ReelFade") + 1;
    const bool onSlot = SymbolSurface(game).screen == &testHost.slot;
    TestScreen& surface = onSlot ? testHost.slot : testHost.main;
    // Beside the resting symbols, the bonus symbols once more above the dim.
    EXPECT_THAT(testHost.log.Starting(onSlot ? "Slot.DrawSprite B1" : "Main.DrawSprite B1"),
                testing::Contains(testing::EndsWith(Cat(" ", above))).Times(2));
    EXPECT_EQ(surface.spriteDrawn["B1"].layer, above);

    EXPECT_EQ(Frames(2), "bell");
    EXPECT_EQ(Frames(1), "animate") << "the first frame after a quarter of a second";
    Frames(1);
    EXPECT_THAT(testHost.log.Starting("Main.StopSound"), ElementsAre("Main.StopSound Bell"));
    EXPECT_THAT(testHost.log.Starting("Main.PlaySound"), ElementsAre("Main.PlaySound BellTerm"));
    EXPECT_FALSE(Cell(1, 1).show);
    EXPECT_FALSE(Cell(4, 2).show);
    EXPECT_TRUE(Cell(3, 2).show);
}

// A retrigger's bell, the bonus stage's copy, puts the cells' visibility back as the main one does.
TEST_F(ArchivedPresentation, TheBonusBellPutsTheVisibilityBackToo) {
    StageUtility& bonus = *game.BonusUtility;
    game.Stage = game.BonusStage;
    static_cast<Grid<int>&>(bonus.VisibleSymbols) = main.VisibleSymbols;
    game.VisibleSymbolAttr->Init();
    game.VisibleSymbolAttr->Hide(2, 2);
    const Ref<State> bell = game.BonusStates.Find("bell");
    ASSERT_TRUE(bell && bell != game.MainStates.Find("bell"));
    bell->OnStateStart(nullptr);
    EXPECT_TRUE(bonus.SymbolAttr()[2][2].show);
    bell->OnStateEnd(nullptr);
    EXPECT_FALSE(bonus.SymbolAttr()[2][2].show);
    EXPECT_TRUE(bonus.SymbolAttr()[2][1].show);
}

struct ArchivedPreShow : ArchivedPresentation {
    PreShow& preShow = *game.MainStates.preShow;

    ArchivedPreShow() {
        game.LYT.Set("PRESENTATION.PRESHOW.MAX_PAYLINES_PER_BUCKET", 2);
        preShow.Duration = 1;
        Act& act = game.GameResults["Main"].acts[1];
        act.awards = {{.paylines = {1}}, {.paylines = {2, 3}}, {.paylines = {4}}};
    }
};

// Every build draws the lines, a number beyond the active ones passed over; the lines go back to their own layer as the
// pre-show ends, and the win cycle starts.
TEST_F(ArchivedPreShow, EachBucketsPaylinesShowForTheDurationThenTheWinCycle) {
    preShow.Duration = 0.95;
    EXPECT_EQ(Enter("preShow"), "preShow");
    EXPECT_THAT(testHost.log.Starting("Main.SetPaylineDepth"), ElementsAre(Cat("Main.SetPaylineDepth ", game.Layer("WinBox"))));
    EXPECT_THAT(testHost.log.Starting("Main.DrawPayline"), ElementsAre("Main.DrawPayline 1", "Main.DrawPayline 2", "Main.DrawPayline 3"));
    Frames(10);
    testHost.log.clear();
    EXPECT_EQ(Frames(9), "preShow");
    EXPECT_THAT(testHost.log.Starting("Main.DrawPayline"), testing::Each("Main.DrawPayline 4")) << "the second bucket";
    EXPECT_EQ(Frames(1), "winCycle");
    testHost.printed.clear();
    Frames(1);
    EXPECT_THAT(testHost.log.Starting("Main.SetPaylineDepth"), ElementsAre(Cat("Main.SetPaylineDepth ", game.Layer("Payline"))));
    EXPECT_THAT(testHost.printed, testing::Contains("go to win cycle"));

    // A spin press cuts it short.
    Enter("preShow");
    game.Ext<SpinPress>().pressed = true;
    EXPECT_EQ(Frames(1), "winCycle");
}

// A tumbling stage loops the winning cells' movies without a dim, whatever the layout's ANIMATE says.
TEST_F(ArchivedPreShow, ATumblingStageLoopsTheWinMoviesOfItsWinningCells) {
    game.MainStates.winCycle->GetMovieForPosition = [](WinCycle& self, int reel, int segment) -> std::optional<std::string> {
        std::string movie = Cat(self.game.Utility().SymbolAttr()[reel][segment].name, "WinCycle");
        return self.game.Stage->MovieExists(movie) ? std::optional(movie) : std::nullopt;
    };
    testHost.main.movies = {"B1WinCycle"};
    Cell(1, 1).animatedWin = Cell(3, 2).animatedWin = Cell(2, 1).animatedWin = true;
    preShow.animate = "FALSE";
    Enter("preShow");
    EXPECT_THAT(testHost.log.Starting("Main.DrawMovie"), testing::IsEmpty());

    main.tumbling = true;
    Enter("preShow");
    Frames(4);
    EXPECT_FALSE(Cell(1, 1).show);
    EXPECT_TRUE(Cell(2, 1).show) << "a winning cell without a movie keeps its still";
    EXPECT_EQ(testHost.log.Starting("Main.DrawMovie B1WinCycle").size(), 10);
    EXPECT_FALSE(testHost.log.Starting("Main.RewindMovie B1WinCycle").empty());
    EXPECT_THAT(testHost.printed, testing::Not(testing::Contains(testing::StartsWith("Dim"))));
}

// Over the act's win sound the underscore takes the stage's level, full where the layout gives none.
TEST_F(ArchivedPreShow, TheUnderscoreDucksToTheStagesLevel) {
    main.parseAwards->winSound = "M1Win";
    main.UnderscoreVoice = host::Voice{7};
    for (const auto& [key, printed] : {std::pair{"", "enter preshow: 1"},
                                       {"SOUND.UNDERSCORE_DUCKING_BONUS_PRESHOW", "enter preshow: 1"},
                                       {"SOUND.UNDERSCORE_DUCKING_BASE_PRESHOW", "enter preshow: 0.25"}}) {
        if (*key) game.LYT.Set(key, 0.25);
        testHost.printed.clear();
        main.parseAwards->winSound = "M1Win";
        Enter("preShow");
        EXPECT_THAT(testHost.printed, testing::Contains(printed)) << key;
        Enter("elsewhere");
        EXPECT_EQ(main.parseAwards->winSound, "") << key;
    }
}

// A shaded line grows at once where the layout gives it no time, and a layout without the pre-show's sizes is refused by
// their names rather than drawn from nothing.
TEST_F(ArchivedPreShow, AShadedLineNeedsItsSizesAndGrowsAtOnceWithoutATime) {
    testHost.main.shaders = {"PaylineShader"};
    testHost.main.RenderAttrs("PAYLINE_OBJ1", "PaylineShader");
    game.LYT.Set("PRESENTATION.PRESHOW.ANIMATE_LENGTH", 0);
    game.LYT.Set("PRESENTATION.PRESHOW.TAIL_OVERFLOW", 0.5);
    game.LYT.Set("PRESENTATION.PRESHOW.TAIL_LENGTH", 0.25);
    Enter("preShow");
    EXPECT_THAT(testHost.log.Starting("Main.PAYLINE_OBJ1"), ElementsAre("Main.PAYLINE_OBJ1 shadelen 1.5 1.25 1 false"));
    EXPECT_THAT(testHost.log.Starting("Main.DrawPaylineWithProps"), ElementsAre("Main.DrawPaylineWithProps 1 PAYLINE_OBJ1"));

    for (const char* key : {"PRESENTATION.PRESHOW.TAIL_LENGTH", "PRESENTATION.PRESHOW.TAIL_OVERFLOW", "PRESENTATION.PRESHOW.ANIMATE_LENGTH",
                            "PRESENTATION.PRESHOW.MAX_PAYLINES_PER_BUCKET"}) {
        const Tree kept = game.LYT.Find(key);
        game.LYT.Erase(key);
        Enter("elsewhere");
        try {
            Enter("preShow");
            ADD_FAILURE() << key << " was not asked for";
        } catch (const Error& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr(key));
        }
        game.LYT.Set(key, kept);
    }
}

}  // namespace
}  // namespace rw::test
