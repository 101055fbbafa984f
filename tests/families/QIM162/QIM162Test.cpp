#include "common/Game.h"
#include "common/Library/Banners.h"
#include "common/Library/Events.h"
#include "common/Library/Reel.h"
#include "common/Library/Settings.h"
#include "common/Library/Spinner.h"
#include "common/Library/SuperStacks.h"
#include "common/Library/VisibleSymbolAttr.h"
#include "common/MainStates/Animate.h"
#include "common/MainStates/Bell.h"
#include "common/MainUtility/MainParseAwards.h"
#include "common/Platform.h"
#include "common/StageUtility.h"
#include "common/SystemText.h"
#include "families/QIM162/QIM162.h"
#include "tests/common/LayerTest.h"

namespace rw::test {
namespace {

using testing::ElementsAre;

// Symbols: 0 wild, 1 bonus, 2 and 3 Majors, 4 plain; 11 the filler; 12 and 13 strip marks of a two-by-two and a two-by-four.
// Indicator values: 2202 is a two-by-two of symbol 2, 2302 a two-by-three.
constexpr int Bonus = 1, Major = 2, Plain = 4, Filler = 11, Small = 12, Tall = 13;

struct QIM162 : LayerGame {
    Game& game = BootFamily();

    Game& BootFamily() {
        testHost.reels = 6;
        testHost.rows = 4;
        testHost.symbolCount = 14;
        testHost.symbolNames = {"WW", "B1", "M1", "M2", "F4", "F5", "F6", "F7", "F8", "F9", "FG", "FF", "S2", "S4"};
        testHost.attributes = {{0, "Wild"}, {1, "Bonus"}, {2, "Major"}, {3, "Major"}, {Small, "2x2"}, {Tall, "2x4"}};
        testHost.slot.movies.insert("B1");
        testHost.SetScene({{"SYMBOL/WIDTH", "190"},
                           {"SYMBOL/HEIGHT", "160"},
                           {"SYMBOL/IMAGEWIDTH", "256"},
                           {"SYMBOL/IMAGEHEIGHT", "256"},
                           {"REELS_TOP_LEFT/X", "150"},
                           {"REELS_TOP_LEFT/Y", "90"},
                           {"REELS_TOP_LEFT_BONUS/X", "150"},
                           {"REELS_TOP_LEFT_BONUS/Y", "100"},
                           {"SUPERSYMBOLS/INDICATOR_INDEX", "12"},
                           {"SUPERSYMBOLS/FILLER_INDEX", "11"},
                           {"SUPERSYMBOLS/SUPERSYMBOLREEL", "112233"},
                           {"SUPERSYMBOLS/USE_MULTIPLE_MOVIES", "TRUE"}});
        Game& booted = Boot({{"features/SUPERSYMBOLS"}, {"families/QIM162"}}, "16X10_4X6_SETTINGS");
        booted.GameResults["Main"].acts = {host::Act{}};
        testHost.printed.clear();
        return booted;
    }

    SuperSymbols& supers() { return Supers(game); }
    VisibleSymbolGrid& grid() { return game.MainUtility->VisibleSymbols; }

    // The window at rest, its rows above plain unless given; the main stage's first screen is behind it.
    void Show(const Grid<int>& window, const Grid<int>& above = {}) {
        game.VisibleSymbolAttr->Ext<FirstScreens>().mainFirstInit = true;
        static_cast<Grid<int>&>(grid()) = window;
        grid().Above = above;
        for (int reel = 1; reel <= 6; ++reel)
            while (grid().Above.Grow(reel).size() < 4) grid().Above[reel].push_back(Plain);
        game.VisibleSymbolAttr->Init();
    }
    static Grid<int> Plains() { return Grid<int>::Filled(6, List<int>::Filled(4, Plain)); }
    // A super symbol of reels 1 and 2 from `row` down, `height` rows, all in the window.
    static void Place(Grid<int>& window, int row, int value, int height) {
        window[1][row] = value;
        for (int s = row; s < row + height; ++s)
            for (int reel = 1; reel <= 2; ++reel)
                if (reel != 1 || s != row) window[reel][s] = Filler;
    }
    // An award that involves the cell (reels and rows from 1).
    void Wins(std::initializer_list<std::pair<int, int>> cells) {
        host::Award award;
        for (const auto& [reel, row] : cells) award.involved.push_back({reel - 1, row - 1});
        game.GameResults["Main"].acts = {host::Act{.awards = {award}}};
    }
    // The spinner's start over a window of plain symbols, its records made, at one advance a second.
    StandardStart& PlainStart() {
        Show(Plains());
        game.LYT.Set("SPINNER.SPEED", 1);
        game.LYT.Set("SPINNER.DURATION", 1);
        StandardStart& start = game.StandardSpinner->start();
        start.Init->SpinnerState();
        return start;
    }
    std::size_t SavedLevels() {
        const auto* stacks = game.VisibleSymbolAttr->StacksOfStage();
        if (!stacks) return 0;
        const auto saved = stacks->find(&CellFieldOf<&SymbolCell::index>());
        return saved == stacks->end() ? 0 : saved->second.size();
    }
};
struct QIM162Test : testing::Test, QIM162 {};

// Each winning super symbol is reported once, with the part of it in the window; only the override breaks one up.
TEST_F(QIM162Test, ABreakUpReportsEachSuperSymbolOnceWithItsVisibleSize) {
    Grid<int> window = Plains();
    Place(window, 1, 2202, 2);
    Place(window, 3, 2203, 2);
    Show(window);
    Wins({{2, 2}, {1, 4}});

    EXPECT_TRUE(supers().ReplaceSuperSymbols(false).empty());
    EXPECT_EQ(SavedLevels(), 0u) << "nothing broken, nothing saved";
    EXPECT_EQ(grid()[2][2], Filler);

    const BrokenSuperSymbols broken = supers().ReplaceSuperSymbols(true);
    EXPECT_THAT(broken.locations, ElementsAre(ReplacedLocation{1, 1, {2, 2}}, ReplacedLocation{1, 3, {2, 2}}));
    EXPECT_EQ(grid()[2][2], Major);
    EXPECT_EQ(grid()[2][4], 3);
    EXPECT_EQ(game.MainUtility->SymbolAttr()[2][1].name, "M1");
    EXPECT_TRUE(game.HiddenSSTable[1][1]) << "its top row is the window's";
    EXPECT_FALSE(game.HiddenSSTable[1][3]);
    // It still decodes at its indicator while broken up, and the revert brings it back.
    EXPECT_EQ(supers().GetSuperSymbol(1, 1).size, (SuperSize{2, 2}));
    supers().RevertSuperSymbols();
    EXPECT_EQ(grid()[1][1], 2202);
    EXPECT_EQ(grid()[2][2], Filler);
}

TEST_F(QIM162Test, ASuperSymbolHangingFromAboveBreaksUpInItsVisibleRowsAndABonusOneNever) {
    Grid<int> window = Plains(), above = Grid<int>::Filled(6, List<int>::Filled(4, Plain));
    above[1][3] = 2302;
    above[2][3] = above[1][4] = above[2][4] = window[1][1] = window[2][1] = Filler;
    Place(window, 3, 2201, 2);
    Show(window, above);
    Wins({{1, 1}, {1, 3}, {2, 4}});

    const BrokenSuperSymbols broken = supers().ReplaceSuperSymbols(true);
    EXPECT_THAT(broken.locations, ElementsAre(ReplacedLocation{1, 1, {2, 1}}));
    EXPECT_TRUE(game.HiddenSSTable[1][-3]);
    EXPECT_EQ(grid()[2][1], Major);
    EXPECT_EQ(grid()[1][3], 2201) << "the bonus super symbol stays whole";
    EXPECT_EQ(grid()[2][2], Plain);
}

TEST_F(QIM162Test, TheDecodingSaysWhatItConverts) {
    const SuperSymbolInfo info = supers().GetSuperSymbolByIndex(2205);
    EXPECT_EQ(info.name, "F5_2x2");
    EXPECT_EQ(info.symbol, 5);
    EXPECT_THAT(testHost.printed, testing::Contains("Attempting to convert to a Super Symbol: 2205"));
}

// A strip mark not yet filled out carries no size digits: the family's mirroring passes it on as it is, so that at most the
// game's own error says what it is, and a filled-out Major of the free games still draws.
TEST_F(QIM162Test, AStripMarkNotYetFilledOutReachesTheDrawingAsItIs) {
    game.LYT.Set("PRESENTATION.FLIP_SYMBOLS_IN_BONUS", "TRUE");
    game.Reel->Configure();
    const auto draw = [&](int symbol) {
        try {
            game.Reel->DrawSymbol(symbol, 5, 4, 0, 0, 1);
        } catch (const Error&) {
        }
    };
    for (const int symbol : {Small, Tall}) EXPECT_NO_THROW(draw(symbol)) << symbol;
    EXPECT_NO_THROW(game.Reel->DrawSymbol(2202, 5, 4, 0, 0, 1));
}

// The family's own drawing is in force from the start: a super symbol is one image from its indicator cell, cut at the
// window's bottom in source pixels, and an "Oversized" symbol stands among the others on the static layer.
TEST_F(QIM162Test, TheFamilysDrawerCutsASuperSymbolAtTheWindow) {
    Reel& reel = *game.Reel;
    EXPECT_TRUE(reel.DrawSymbol.Get() == reel.configuredDrawSymbol);
    const Settings& settings = ActiveSettings(game);
    const DrawnSymbol drawn = reel.DrawSymbol(2202, 5, 4, 0, 0, 0);
    ASSERT_TRUE(drawn.drawn);
    const host::SpriteDraw& sprite = testHost.main.spriteDrawn.at("M1_2x2");
    EXPECT_EQ(sprite.layer, game.Layer("SymbolStatic"));
    const double bottom = reel.GetYWindow(5).bottom, y = settings.Cell(5, 4).y;
    ASSERT_TRUE(sprite.source);
    EXPECT_DOUBLE_EQ(sprite.source->bottom, (bottom - y) / sprite.scaleY);
    EXPECT_DOUBLE_EQ(sprite.scaleY * (2 * 256 + 0), 2 * settings.symbolHeight + settings.dividerHeight);

    testHost.attributes[Plain] = "Oversized";
    game.SpinnerState.push_back(game.Make<SpinRecord>());
    reel.DrawSymbol(Plain, 1, 1, 0, 0, 0);
    EXPECT_EQ(testHost.main.spriteDrawn.at("F4").layer, game.Layer("SymbolStatic"));
}

// The getters size a super symbol's art by the switch of one art per size: with it, its own cells; without it, the source
// size of the shared art, named "_SS" whether or not the stage has that art. The override divider counts its width across
// and its height down.
TEST_F(QIM162Test, TheFamilysGettersSizeASuperSymbolsArtByTheSwitchAndTheOverrideDivider) {
    Reel& reel = *game.Reel;
    supers().OverrideDividerSize = {10, 4};
    testHost.main.sprites.insert("M1_2x4");
    struct Case {
        bool perSize;
        std::string name;
        double width, height;
    };
    for (const auto& [perSize, name, width, height] :
         {Case{true, "M1_2x4", 2 * 256 + 10, 4 * 256 + 3 * 4}, Case{false, "M1_SS", 4 * 256 + 3 * 10, 4 * 256 + 3 * 4}}) {
        supers().UseMultipleMovies = perSize;
        reel.Configure();
        EXPECT_EQ(reel.GetSymbolName(2402), name) << perSize;
        EXPECT_DOUBLE_EQ(reel.GetImageWidth(2402, name), width) << perSize;
        EXPECT_DOUBLE_EQ(reel.GetImageHeight(2402, name), height) << perSize;
    }
}

// A mirrored Major of the free games is cut by its settings offset in source pixels, as an unmirrored one is; without super
// symbols the progressive symbol is drawn as any other, from the stage's art at the plain sizes.
TEST_F(QIM162Test, TheFamilysDrawerCutsMirroredSymbolsAlikeAndTakesNoProgressiveApart) {
    game.LYT.Set("PRESENTATION.FLIP_SYMBOLS_IN_BONUS", "TRUE");
    Reel& reel = *game.Reel;
    for (const bool bonus : {false, true}) {
        game.Stage = bonus ? game.BonusStage : game.MainStage;
        reel.Configure();
        ActiveSettings(game).symbolOffsets["M1"].offset = Point{10, 0};
        TestScreen& drawnOn = bonus ? testHost.bonus : testHost.main;
        drawnOn.spriteDrawn.clear();
        // Pushed past the window's bottom, so that it is cut.
        reel.DrawSymbol(Major, 5, 4, 0, 50, 0);
        const host::SpriteDraw& sprite = drawnOn.spriteDrawn.at("M1");
        EXPECT_EQ(sprite.scaleX < 0, bonus);
        ASSERT_TRUE(sprite.source) << bonus;
        EXPECT_DOUBLE_EQ(sprite.source->right, 256 - 10 / std::abs(sprite.scaleX)) << bonus;
    }

    game.Stage = game.MainStage;
    supers().SuperSymbolIndex = 10000;
    game.ProgressiveProperties = {.Index = Plain, .Name = "PROG", .Width = 300, .Height = 300};
    reel.drawInfo.clear();
    reel.Configure();
    testHost.main.spriteDrawn.clear();
    reel.DrawSymbol(Plain, 2, 2, 0, 0, 0);
    EXPECT_FALSE(testHost.main.spriteDrawn.contains("PROG"));
    const host::SpriteDraw& plain = testHost.main.spriteDrawn.at("F4");
    EXPECT_DOUBLE_EQ(plain.scaleX, ActiveSettings(game).horizontalSymbolScale);
    EXPECT_DOUBLE_EQ(reel.GetImageWidth(Plain, "F4"), ActiveSettings(game).symbolImageWidth);
}

// The older drawer, where the layout asks for it or the host has no stage flags: each cell at its own place with the plain
// symbol scales, moved by its settings offset.
TEST_F(QIM162Test, TheOlderDrawerPlacesEachCellWithItsSettingsOffset) {
    Show(Plains());
    for (const bool flags : {false, true}) {
        if (flags) {
            game.STAGE_INIT_FLAGS = std::string();
            game.LYT.Set("PRESENTATION.USE_OLD_DRAW_SYMBOL", "TRUE");
        } else {
            game.STAGE_INIT_FLAGS.reset();
        }
        game.Reel->Configure();
        Settings& settings = *game.Settings2;
        settings.symbolOffsets["F4"].offset = Point{10, 20};
        testHost.main.spriteDrawn.clear();
        game.Reel->DrawSymbol(Plain, 2, 2, 0, 0, 0);
        const host::SpriteDraw& sprite = testHost.main.spriteDrawn.at("F4");
        EXPECT_DOUBLE_EQ(sprite.x, settings.Cell(2, 2).x + 10) << flags;
        EXPECT_DOUBLE_EQ(sprite.y, settings.Cell(2, 2).y + 20) << flags;
        EXPECT_DOUBLE_EQ(sprite.scaleX, settings.horizontalSymbolScale) << flags;
        EXPECT_EQ(sprite.layer, game.Layer("SymbolStatic")) << flags;
    }
}

// The rows under a first screen continue its strip and are filled out like the rest of it: a strip mark there is drawn as
// the spin starts, before anything else could fill it out.
TEST_F(QIM162Test, AFirstScreensRowBelowTheWindowHoldsNoBareStripMark) {
    // The test strips hold symbol p - 1 at position p: below the window of stop 8 lies position 13, the mark of a two-by-two.
    testHost.SetScene({{"PRESENTATION.INITIAL_STOP.Main/REEL1", "8"}});
    Show(Plains());
    grid().Below = Grid<int>::Filled(6, List<int>::Filled(1, Small));
    game.VisibleSymbolAttr->Ext<FirstScreens>().mainFirstInit = false;
    game.VisibleSymbolAttr->Init();
    EXPECT_GE(grid().Below[1][1], 220);
    EXPECT_EQ(grid().Below[1][1] / 10, 22);
    for (int reel = 2; reel <= 6; ++reel) EXPECT_LT(grid().Below[reel][1], Supers(game).SuperSymbolIndex) << reel;
}

// A first screen gives each strip mark a size from its attribute and a drawn symbol; tall ones and the free games' never take
// the last of the types, and with none to draw from the super symbol shows symbol 0.
TEST_F(QIM162Test, AFirstScreenDrawsEachSuperSymbolsSymbolFromTheEligibleTypes) {
    game.VisibleSymbolAttr->Ext<FirstScreens>().SetupSSTypes();
    EXPECT_THAT(game.VisibleSymbolAttr->Ext<FirstScreens>().SSTypes, ElementsAre(1, 2, 3));
    std::set<int> tall, small;
    // The host's draws from the bottom to the top of the range, two per screen.
    for (const double draw : {0.0, 0.4, 0.99}) {
        testHost.randoms = {draw, draw};
        Grid<int> cells = {{Tall, Small}};
        game.VisibleSymbolAttr->Ext<FirstScreens>().FillOutSuperSymbol(1, 1, cells);
        game.VisibleSymbolAttr->Ext<FirstScreens>().FillOutSuperSymbol(1, 2, cells);
        tall.insert(cells[1][1]);
        small.insert(cells[1][2]);
    }
    EXPECT_THAT(tall, ElementsAre(241, 242));
    EXPECT_THAT(small, ElementsAre(221, 222, 223));

    game.VisibleSymbolAttr->Ext<FirstScreens>().SSTypes.clear();
    Grid<int> cells = {{Tall, Plain}};
    game.VisibleSymbolAttr->Ext<FirstScreens>().FillOutSuperSymbol(1, 1, cells);
    game.VisibleSymbolAttr->Ext<FirstScreens>().FillOutSuperSymbol(1, 2, cells);
    EXPECT_THAT(cells[1], ElementsAre(240, Plain));

    // A mark whose attribute names no size is a two-by-two.
    testHost.attributes[Small] = "Bonus";
    cells = {{Small}};
    game.VisibleSymbolAttr->Ext<FirstScreens>().FillOutSuperSymbol(1, 1, cells);
    EXPECT_EQ(cells[1][1], 220);
}

TEST_F(QIM162Test, AfterASpinTheCellsMarkTheirSuperSymbolsAndNothingIsHidden) {
    Grid<int> window = Plains();
    Place(window, 1, 2202, 2);
    window[3][1] = 20;
    Show(window);
    game.HiddenSSTable[1][1] = true;
    game.VisibleSymbolAttr->UpdateAll();
    Grid<SymbolCell>& cells = game.MainUtility->SymbolAttr();
    EXPECT_TRUE(cells[1][1].Ext<PairedCell>().superSymbol);
    EXPECT_TRUE(cells[3][1].Ext<PairedCell>().superSymbol);
    EXPECT_FALSE(cells[2][1].Ext<PairedCell>().superSymbol) << "a filler";
    EXPECT_EQ(game.HiddenSSTable.size(), 6u);
    EXPECT_FALSE(game.HiddenSSTable[1][1]);
}

TEST_F(QIM162Test, TheFreeGamesPlaceTheirReelsAtTheirOwnCorner) {
    Settings& settings = *game.Settings_Definition;
    const List<int> rows = List<int>::Filled(6, 4);
    settings.CalculateSettings(rows, "Bonus");
    EXPECT_EQ(settings.reelStripStart.y, 100);
    EXPECT_THAT(testHost.printed, testing::Contains("Loading bonus reel strip positions"));
    settings.CalculateSettings(rows, "Main");
    EXPECT_EQ(settings.reelStripStart.y, 90);
    // While the free games are in play every calculation places the reels at their corner.
    game.Stage = game.BonusStage;
    settings.CalculateSettings(rows, "Main");
    EXPECT_EQ(settings.reelStripStart.y, 100);
    game.Stage = game.MainStage;
}

// The pairs sound and stop together: only the right-hand reel plays a stop sound, a smart sound is the pair's, and with super
// symbols a slam stops no reel itself but asks the spin step for a slam of all reels.
TEST_F(QIM162Test, ASlamOnlyAsksForTheSlamOfAllReels) {
    StandardSpinner& spinner = *game.StandardSpinner;
    EXPECT_EQ(spinner.GetSmartSound(3), "BonusStop2");
    EXPECT_EQ(spinner.GetSmartSound(6), "BonusStop3");
    game.Reel->ShouldBigSlam = false;
    (*spinner.Slam)();
    EXPECT_TRUE(game.Reel->ShouldBigSlam);
    for (const Ref<SpinRecord>& record : game.SpinnerState) EXPECT_FALSE(record->slammed);
}

// A pair lands with one stop sound, its right-hand reel's, named and panned for the pair's left-hand reel.
TEST_F(QIM162Test, OnlyTheRightHandReelOfAPairSoundsItsLanding) {
    PlainStart();
    game.LYT.Set("SOUND.PAN_REEL_STOP", true);
    testHost.log.clear();
    for (const Ref<SpinRecord>& record : game.SpinnerState) record->OnReelLand();
    EXPECT_THAT(testHost.log.Starting("Main.PlaySound"),
                ElementsAre("Main.PlaySound ReelStop1 pan=-0.6", "Main.PlaySound ReelStop3 pan=0.2", "Main.PlaySound ReelStop5 pan=1"));
}

// An even reel that lands without anticipating, at the anticipation's speed, sends the next reel back to the spin's speed,
// whether or not an anticipation had sped it up.
TEST_F(QIM162Test, AReelAtTheAnticipationsSpeedCancelsTheNextReelsAnticipation) {
    PlainStart();
    testHost.SetScene({{"SPINNER/SPEED", "3"}});
    AnticipationHandler& anticipation = *game.AnticipationHandler;
    anticipation.speed = 5;
    anticipation.antiTrigger = List<bool>::Filled(6, false);
    for (const auto& [speed, cancelled] : {std::pair(5.0, true), std::pair(3.0, false)}) {
        SpinRecord& second = *game.SpinnerState[2];
        second.speed = speed;
        second.anticipating = false;
        game.SpinnerState[3]->speed = 5;
        testHost.printed.clear();
        second.OnSpinDone();
        EXPECT_EQ(testHost.printed, cancelled ? std::vector<std::string>{"**** Cancel Anticipation *****"} : std::vector<std::string>{})
            << speed;
        EXPECT_EQ(game.SpinnerState[3]->speed, cancelled ? 3 : 5) << speed;
    }
}

// The spin leaves the award parsing to the burst state, which runs it first: the break-up is made before the movie bursts, and
// the roll-up that the parsing held back starts as the burst hands over to the win cycle, once.
TEST_F(QIM162Test, TheBurstParsesFirstAndStartsTheHeldRollUpOnce) {
    BurstState& burst = BurstOf(game);
    burst.afterFunctor = [](Game& played) {
        BurstOf(played).ReplacedSS = {{1, 1, {2, 2}}};
        return std::string("winCycle");
    };
    burst.OnStateStart(nullptr);
    EXPECT_EQ(burst.afterState, "winCycle");
    EXPECT_THAT(testHost.log.lines, testing::Contains("Main.PlaySound PartialWinOverlay"));

    const auto rollUps = [&] { return std::count(testHost.printed.begin(), testHost.printed.end(), "Not enough to animate"); };
    burst.OnStateEnd(&*game.MainStates.winCycle);
    EXPECT_EQ(rollUps(), 1);
    EXPECT_TRUE(burst.ReplacedSS.empty());
    burst.OnStateEnd(&*game.MainStates.winCycle);
    EXPECT_EQ(rollUps(), 1) << "nothing burst, the parsing started it";
}

// Leaving the win cycle for a pop-up keeps the break-up; leaving it for the next spin puts the super symbols back.
TEST_F(QIM162Test, TheWinCyclePutsTheBreakUpBackUnlessAPopUpFollows) {
    Grid<int> window = Plains();
    Place(window, 1, 2202, 2);
    Show(window);
    Wins({{1, 1}});
    ASSERT_FALSE(supers().ReplaceSuperSymbols(true).empty());
    const Ref<State> levelUp = game.Make<State>("levelUp"), idle = game.Make<State>("idle");
    game.MainStates.winCycle->OnStateEnd(levelUp.get());
    EXPECT_EQ(grid()[2][2], Major);
    game.MainStates.winCycle->OnStateEnd(idle.get());
    EXPECT_EQ(grid()[2][2], Filler);
    EXPECT_FALSE(HasBreakUp(game));
}

// A reel whose first pulled position holds a super symbol's mark pulls the rest of it in first, as many rows as the act's
// value of that super symbol says; a mark that the act gives no value pulls nothing extra.
TEST_F(QIM162Test, AStartPullsTheRestOfASuperSymbolThatEntersFirst) {
    StandardStart& start = PlainStart();
    StandardSpinner& spinner = *game.StandardSpinner;
    const int base = game.SpinnerState[1]->currentAdvanceCount - 1;
    // The host's strips hold value p - 1 at position p: the first pull, at position 14, finds the mark of a two-by-four.
    const int stop = Modulo(15 - base, testHost.stopCount);
    spinner.targetStops = List<int>::Filled(6, stop);
    host::Act act;
    act.Ext<SuperSymbolAct>().BigReelReplacement = std::map<int, std::map<int, int>>{{1, {{14, 2402}}}};
    game.GameResults["Main"].acts = {act};
    const auto [pre, post] = start.Ext<PairedStart>().CalculateExtraSuperSymbolData();
    EXPECT_THAT(pre, testing::Each(0)) << "no spin before";
    EXPECT_EQ(post[1], 3);
    EXPECT_EQ(post[2], 0);
}

// Reel 1's count is its initialised count, which holds its stop delay, and that delay once more; the other reels count from
// reel 1's with their own delays.
TEST_F(QIM162Test, AStartAddsReelOnesStopDelayToItsInitialisedCount) {
    StandardStart& start = PlainStart();
    game.LYT.Set("SPINNER.DURATION", 20);
    game.LYT.Set("SPINNER.STOP_DELAY_COUNT.REEL1", 2);
    game.LYT.Set("SPINNER.STOP_DELAY_COUNT.REEL3", 4);
    start.Init->SpinnerState();
    const int initialised = game.SpinnerState[1]->currentAdvanceCount;
    game.StandardSpinner->targetStops = List<int>::Filled(6, 0);
    start.SpinnerStart();
    EXPECT_EQ(game.SpinnerState[1]->currentAdvanceCount, initialised + 2);
    EXPECT_EQ(game.SpinnerState[2]->currentAdvanceCount, initialised + 2);
    EXPECT_EQ(game.SpinnerState[3]->currentAdvanceCount, initialised + 6);
}

// The reels of a pair land together: an answer that stops them apart, at stops each inside its strip, is refused by name
// before any reel moves, rather than landing the body of a super symbol without its top.
TEST_F(QIM162Test, AStartRefusesAPairStoppedApart) {
    StandardStart& start = PlainStart();
    StandardSpinner& spinner = *game.StandardSpinner;
    game.GameResults["Main"].acts = {host::Act()};
    spinner.targetStops = {5, 5, 6, 9, 1, 1};
    EXPECT_THAT([&] { start.SpinnerStart(); },
                testing::ThrowsMessage<Error>(testing::HasSubstr("the act stops reel 3 at 6 but reel 4, which lands with it, at 9")));
    EXPECT_NE(game.SpinnerState[1]->state, "BuckUp") << "no reel set off";
    spinner.targetStops = {5, 5, 6, 6, 1, 1};
    EXPECT_NO_THROW(start.SpinnerStart());
    EXPECT_EQ(game.SpinnerState[3]->targetStop, 6);
}

// A winning super symbol's movie breaks it up a quarter second before its end, once: its cells outside the win show its
// symbol and draw statics; a landing movie ("BO1...") never breaks one up. The state's end makes the cells animated again.
TEST_F(QIM162Test, TheAnimateStateBreaksASuperSymbolUpOnceAsItsMovieFades) {
    testHost.main.movieFrames = 180;
    testHost.main.movies.insert({"M1_2x2", "BO1_2x2"});
    game.LYT.Set("SUPERSYMBOLS.SINGLES_IN_WINCYCLE", true);
    Grid<int> window = Plains();
    Place(window, 1, 2202, 2);
    Show(window);
    Wins({{1, 1}});
    game.MainUtility->SymbolAttr()[1][1].win = true;
    game.VisibleSymbolAttr->Hide(2, 2);
    Animate& animate = *game.MainStates.animate;
    SuperAnimate& supers = animate.Ext<SuperAnimate>();
    animate.animatestarttimer = 0;

    testHost.now = 2.7;
    supers.DrawSuperSymbolMovieAtPosition(1, 1, "BO1_2x2", {2, 2});
    supers.DrawSuperSymbolMovieAtPosition(1, 1, "M1_2x2", {2, 2});
    EXPECT_FALSE(HasBreakUp(game)) << "not yet";
    testHost.now = 2.8;
    supers.DrawSuperSymbolMovieAtPosition(1, 1, "BO1_2x2", {2, 2});
    EXPECT_FALSE(HasBreakUp(game)) << "a landing movie breaks nothing up";
    supers.DrawSuperSymbolMovieAtPosition(1, 1, "M1_2x2", {2, 2});
    testHost.now = 2.9;
    supers.DrawSuperSymbolMovieAtPosition(1, 1, "M1_2x2", {2, 2});
    EXPECT_EQ(SavedLevels(), 1u) << "once";
    EXPECT_THAT(animate.Ext<PairedAnimate>().ReplacedLocations, ElementsAre(ReplacedLocation{1, 1, {2, 2}}));
    Grid<SymbolCell>& cells = game.MainUtility->SymbolAttr();
    EXPECT_EQ(grid()[2][2], Major);
    EXPECT_TRUE(cells[2][2].show) << "outside the win";
    EXPECT_TRUE(cells[1][1].Ext<PairedCell>().replaced);
    EXPECT_FALSE(cells[1][1].animatedWin);

    const Ref<State> winCycle = game.Make<State>("winCycle");
    animate.OnStateEnd(winCycle.get());
    EXPECT_TRUE(animate.Ext<PairedAnimate>().ReplacedLocations.empty());
    EXPECT_FALSE(cells[1][1].Ext<PairedCell>().replaced);
    EXPECT_TRUE(cells[1][1].animatedWin);
}

// The bell keeps a bonus super symbol bright from its top-left cell, where it is drawn whole; its other cells stay dimmed.
TEST_F(QIM162Test, TheBellKeepsABonusSuperSymbolBrightFromItsTopLeftCell) {
    Grid<int> window = Plains();
    Place(window, 1, 2201, 2);
    window[3][1] = Bonus;
    Show(window);
    Bell& bell = *game.MainStates.bell;
    EXPECT_TRUE(bell.SymbolShouldNotDim(1, 1));
    EXPECT_FALSE(bell.SymbolShouldNotDim(2, 2));
    EXPECT_TRUE(bell.SymbolShouldNotDim(3, 1));
    EXPECT_FALSE(bell.SymbolShouldNotDim(4, 1));
    // The test names what the dim draws: the super symbol's art and symbol at its top-left cell, nothing more elsewhere.
    const BrightCell super = bell.SymbolShouldNotDim(1, 1), single = bell.SymbolShouldNotDim(3, 1);
    EXPECT_EQ(super.art, "B1_2x2");
    EXPECT_EQ(super.type, Bonus);
    EXPECT_EQ(single.art, std::nullopt);
    EXPECT_EQ(single.type, Bonus);

    // A later layer's test reaches the drawing: its cells are drawn bright, as the art that it names.
    bell.SymbolShouldNotDim = [](Bell&, int reel, int segment) { return BrightCell(reel == 4 && segment == 2, "F5", Plain); };
    testHost.main.sprites.insert("F5");
    bell.DrawDim();
    ASSERT_TRUE(testHost.main.spriteDrawn.contains("F5"));
    const host::SpriteDraw& drawn = testHost.main.spriteDrawn.at("F5");
    EXPECT_EQ(drawn.layer, game.Layer("ReelFade") + 2);
    EXPECT_DOUBLE_EQ(drawn.x, ActiveSettings(game).Cell(4, 2).x);
    EXPECT_FALSE(testHost.main.spriteDrawn.contains("B1_2x2")) << "the family's own test no longer stands";
}

// The stage's super stacks speak first, by the symbol's or its basic symbol's name, unless their sound already plays; then a
// registered super-symbol movie gives the oversized variant.
TEST_F(QIM162Test, AWinSoundIsTheSuperStacksThenTheOversizedVariant) {
    Show(Plains());
    ParseAwards& parse = *game.MainUtility->parseAwards;
    EXPECT_EQ(parse.GetWinSoundForSymbolType(Major), "M1");
    SuperMovies(game).SuperSymbolMovies["M1_2x2"].push_back({});
    EXPECT_EQ(parse.GetWinSoundForSymbolType(Major), "M1_Oversized");
    SuperStacksOf(*game.MainStates.animate).GetSuperStackSound = [](Animate&, const SuperStack& stack) {
        return Cat(stack.symbolName, "SuperStack");
    };
    StageUtility& utility = *game.MainUtility;
    utility.stackMovies = List<SuperStack>{{.symbolName = "F4"}, {.symbolName = "M1"}};
    EXPECT_EQ(parse.GetWinSoundForSymbolType(Major), "M1SuperStack");
    EXPECT_EQ(parse.GetWinSoundForSymbolType(3), "M2") << "a stack of another symbol gives the plain name";
    testHost.main.playing.insert("M1SuperStack");
    EXPECT_EQ(parse.GetWinSoundForSymbolType(Major), "M1") << "a stack sound already playing";
    utility.stackMovies = List<SuperStack>{};
    EXPECT_EQ(parse.GetWinSoundForSymbolType(Major), "M1_Oversized") << "no stack recorded";
}

// The bell's message is the free games' award in the main stage and their retrigger in the free games; its win sound's type is
// the bonus symbol, and its banner is held on the award's.
TEST_F(QIM162Test, TheBellAwardsInTheMainStageAndRetriggersInTheFreeGames) {
    static std::vector<std::string> said;
    SystemTextUpdate& update = *game.SystemText->Update;
    update.FGAwarded = [](SystemTextUpdate&) { said.push_back("awarded"); };
    update.FGRetriggered = [](SystemTextUpdate&) { said.push_back("retriggered"); };
    Show(Plains());
    ParseAwards::Awards awards;
    for (const std::string stage : {"Main", "Bonus"}) {
        if (stage == "Bonus") {
            game.Stage = game.BonusStage;
            game.GameResults["Bonus"].acts = {host::Act{}};
        }
        said.clear();
        testHost.log.clear();
        game.MainUtility->parseAwards->HandleBell(awards);
        EXPECT_THAT(said, ElementsAre(stage == "Main" ? "awarded" : "retriggered")) << stage;
        EXPECT_THAT(testHost.log.Starting(Cat(stage, ".PlaySound")), ElementsAre(Cat(stage, ".PlaySound Bell"))) << stage;
        EXPECT_EQ(game.Utility().highestWin, Bonus) << stage;
    }
}

struct QIM162Phone : testing::Test, QIM162 {
    Game& BootPhone() {
        testHost.platform = "SMARTPHONE";
        testHost.subDirectory = "Mobile";
        return BootFamily();
    }
};

// After a swipe the pairs stop two entries apart, both reels of a pair together; a normal start leaves no head start.
TEST_F(QIM162Phone, ASwipeStartsThePairsTwoEntriesApart) {
    Game& phone = BootPhone();
    phone.LYT.Set("SPINNER.SPEED", 1);
    phone.LYT.Set("SPINNER.DURATION", 5);
    phone.VisibleSymbolAttr->Ext<FirstScreens>().mainFirstInit = true;
    static_cast<Grid<int>&>(phone.MainUtility->VisibleSymbols) = Plains();
    for (int reel = 1; reel <= 6; ++reel) phone.MainUtility->VisibleSymbols.Above.Grow(reel) = List<int>::Filled(4, Plain);
    phone.VisibleSymbolAttr->Init();
    StandardSpinner& spinner = *phone.StandardSpinner;
    spinner.targetStops = List<int>::Filled(6, 0);
    const auto advances = [&] {
        List<int> each;
        for (const Ref<SpinRecord>& record : phone.SpinnerState) each.push_back(record->advances);
        return each;
    };
    spinner.start().SpinnerStart();
    EXPECT_THAT(advances(), testing::Each(0));
    phone.Platform->SWIPE_TO_SPIN = true;
    spinner.start().SpinnerStart();
    EXPECT_THAT(advances(), ElementsAre(10, 10, 8, 8, 6, 6));
}

TEST_F(QIM162Phone, PhonesShowTheLogoBannerAloneAlsoAfterAStageSwap) {
    Game& phone = BootPhone();
    phone.Event->Trigger("JustBootedUp");
    BannerManager& banners = *phone.BannerManager;
    for (const BannerList* list : {&banners.InitMainBanners, &banners.InitBonusBanners})
        for (const Banner& banner : *list) EXPECT_EQ(banner.enabled, banner.tag == "LogoBanner") << banner.tag;
}

// The family's named members are reached through their owners, where later layers replace them: a first screen is built by
// the attribute builder's members in their order, and the boot's banner pass disables through DisableNonLogoBanners.
TEST_F(QIM162Test, AFirstScreenIsBuiltByTheBuildersMembers) {
    static std::vector<std::string> steps;
    steps.clear();
    FirstScreens& screens = game.VisibleSymbolAttr->Ext<FirstScreens>();
    screens.SetupSSTypes.Wrap([](Previous<&FirstScreens::SetupSSTypes> previous, VisibleSymbolAttr& self) {
        steps.push_back("types");
        previous(self);
    });
    screens.InitVisibleSymbolFromLYT.Wrap([](Previous<&FirstScreens::InitVisibleSymbolFromLYT> previous, VisibleSymbolAttr& self) {
        steps.push_back("window");
        previous(self);
    });
    screens.InitAboveSymbolFromLYT.Wrap([](Previous<&FirstScreens::InitAboveSymbolFromLYT> previous, VisibleSymbolAttr& self, int reel) {
        steps.push_back(Cat("above ", reel));
        previous(self, reel);
    });
    Show(Plains());
    screens.mainFirstInit = false;
    game.VisibleSymbolAttr->Init();
    ASSERT_GE(steps.size(), 8u);
    EXPECT_THAT(std::vector<std::string>(steps.begin(), steps.begin() + 3), ElementsAre("types", "window", "above 1"));
    EXPECT_EQ(steps.back(), "above 6");
}

TEST_F(QIM162Phone, TheBootsBannerPassIsTheUtilitysMember) {
    Game& phone = BootPhone();
    static int lists;
    lists = 0;
    phone.MainUtility->Ext<PhoneBanners>().DisableNonLogoBanners = [](StageUtility&, BannerList&) { ++lists; };
    phone.Event->Trigger("JustBootedUp");
    EXPECT_EQ(lists, 4) << "both stages' lists and their pristine copies";
}

}  // namespace
}  // namespace rw::test
