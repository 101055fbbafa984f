// The older development platform's interface: meters that count up to the act's win, the shared dims, a panel drawn by the
// stage, the help menu, and the overlays of symbol names, stops and pays.
#include <gmock/gmock.h>

#include <algorithm>

#include "archive/Platform/Prototype/OlderPrototype.h"
#include "common/Library/Stage.h"
#include "common/Library/SuperSymbols.h"
#include "common/Library/Symbol.h"
#include "common/Library/VisibleSymbolAttr.h"
#include "common/RollupPlayer.h"
#include "host/Basic.h"
#include "tests/archive/Platform/PrototypeUI.h"

namespace rw::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using testing::StartsWith;

struct ReplayingDeveloper final : host::BasicDeveloper {
    bool HasReplayManager() const override { return true; }
    bool IsReplayMode() override { return replaying; }
    bool replaying = true;
};

// What the stage was asked for, and what its music did.
struct PaysAsked {
    std::vector<std::pair<int, int>> asked;
};
struct CoinEnds {
    int count = 0;
};
struct Music {
    bool paused = true;
    std::vector<bool> resumed;
};

struct PrototypeUITest : testing::Test, ArchivedPrototypeUI {
    // A roll-up a quarter of the way to `target`.
    void RollingUp(Money target) {
        RollupPlayer& rollup = *game.RollupPlayer;
        rollup.index = 1;
        rollup.targetValue = target;
        rollup.startTime = 0;
        rollup.targetTime = 10;
        rollup.currentTime = 2.5;
    }
};

// The meters count up to the act's win (here 1000, the roll-up a quarter of the way to its own 400): under POST_ROLL_UP the credits of a
// spin that leads into the bonus wait for it, unless PRE_ROLL_UP rolls them first, and after the bonus the win counts to the bonus total.
TEST_F(PrototypeUITest, TheMetersCountUpToTheActsWinFromTheAmountsBeforeIt) {
    struct Case {
        bool post, pre, toBonus, returning;
        Money win, credits;
    } cases[] = {
        {false, false, false, false, 300, 9100}, {false, false, true, false, 300, 9100}, {true, false, true, false, 300, 10000},
        {true, true, true, false, 300, 9100},    {true, false, false, false, 300, 9100}, {true, false, false, true, 100, 8900},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.post << c.pre << c.toBonus << c.returning);
        host::Act& act = Act(1000);
        if (c.toBonus) act.nextStageKey = "Bonus";
        game.LYT.Set("PRESENTATION.POST_ROLL_UP", c.post ? "TRUE" : "FALSE");
        game.LYT.Set("PRESENTATION.PRE_ROLL_UP", c.pre ? "TRUE" : "FALSE");
        main.returnFromBonus = c.returning;
        game.BonusUtility->winMeter = 1200;
        main.credits = 10000;
        main.winMeter = 1200;
        RollingUp(400);
        ui.Update();
        EXPECT_EQ(parts.Win, c.win);
        EXPECT_EQ(parts.Credits, c.credits);
    }
    game.RollupPlayer->index = 0;
    ui.Update();
    EXPECT_EQ(parts.Win, 1200);
}

// The win cycle, animate, bell and return from the bonus dim the reel area, and the pay table the whole game: the render gives
// both dims, the stage's "ReelFade" where it has one, else the shared dim.
TEST_F(PrototypeUITest, TheRenderGivesTheSharedDimsOfTheReelAreaAndTheWholeGame) {
    ui.DrawDimOnReelArea(40);
    ui.DrawDimOverlay(41);
    EXPECT_THAT(Drawn("Slot.DrawSprite common_Dim"), ElementsAre("Slot.DrawSprite common_Dim 0 0 40", "Slot.DrawSprite common_Dim 0 0 41"));
    testHost.log.clear();
    testHost.main.sprites.insert("ReelFade");
    ui.DrawDimOnReelArea(40);
    ui.DrawDimOverlay(41);
    EXPECT_THAT(Drawn("Main.DrawSprite ReelFade"), SizeIs(2));
    EXPECT_EQ(testHost.main.spriteDrawn["ReelFade"].source, (host::Rect{50, 50, 51, 51})) << "one pixel of its middle, stretched";
}

// The stage draws the panel; in replay mode the credits and the bet turn yellow under a "REPLAY" of the default colour, and
// the win keeps its own.
TEST_F(PrototypeUITest, TheStageDrawsThePanelAndReplayModeColoursTheCreditsAndTheBetOnly) {
    Settings& settings = *game.Settings2;
    settings.creditMeter = settings.creditDisplay = PanelPoint{.x = 300, .y = 850};
    settings.winMeter = settings.winDisplay = PanelPoint{.x = 720, .y = 850};
    settings.betMeter = settings.betDisplay = PanelPoint{.x = 1140, .y = 850};
    testHost.slot.sprites.insert("CreditMeter");
    ReplayingDeveloper developer;
    testHost.host.developer = &developer;
    parts.Credits = 10000;
    parts.Win = 500;
    ui.Ext<PrototypeUI>().DrawMeterPanel();
    EXPECT_THAT(Drawn("Main.DrawSprite"), ElementsAre(StartsWith("Main.DrawSprite CreditMeter 300 850"),
                                                      StartsWith("Main.DrawSprite WinMeter"), StartsWith("Main.DrawSprite BetMeter")));
    EXPECT_THAT(Drawn("Slot."), IsEmpty());
    const std::map<std::string, host::StringDraw, std::less<>>& strings = testHost.main.stringDrawn;
    const host::Color yellow{1, 1, 1, 0}, white{1, 1, 1, 1};
    EXPECT_EQ(strings.at("REPLAY").color, std::nullopt);
    EXPECT_EQ(strings.at("REPLAY").x, settings.screen.width / 2);
    EXPECT_EQ(strings.at(parts.CreditsText.Of(game, 10000)).color, yellow);
    EXPECT_EQ(strings.at(parts.WinText.Of(game, 500)).color, std::nullopt);
    EXPECT_EQ(strings.at(parts.BetText.Of(game, game.Stage->GetBet())).color, yellow);
    developer.replaying = false;
    testHost.log.clear();
    ui.Ext<PrototypeUI>().DrawMeterPanel();
    EXPECT_THAT(Drawn("Main.DrawString Message \"REPLAY\""), IsEmpty());
    EXPECT_EQ(strings.at(parts.CreditsText.Of(game, 10000)).color, white);
    testHost.host.developer = nullptr;
}

// Drawn last, over every overlay: the title at the top of the screen, the rows from the height of the first reel row, and the
// three touch areas tinted where the player presses them, above the glass.
TEST_F(PrototypeUITest, TheHelpMenuDrawsLastItsRowsFromTheFirstReelRowAndMarksTheTouchAreas) {
    testHost.host.GlassOffset = 30;
    PrototypeSettings& touch = game.Platform->Settings->Ext<PrototypeSettings>();
    touch.gaffeButton = {.x = 0, .y = 30, .width = 64, .height = 32};
    touch.creditButton = {.x = 200, .y = 830, .width = 200, .height = 64};
    touch.spinButton = {.x = 1250, .y = 360, .width = 160, .height = 160};
    main.flags.symbols = true;
    ui.Render();
    EXPECT_THAT(Drawn("Main.DrawString Message \"Shortcuts:\""), IsEmpty()) << "closed";
    main.flags.helpMenu = true;
    testHost.log.clear();
    ui.Render();
    const double x = game.Settings2->screen.width / 2 - 200;
    std::vector<std::string> rows = Drawn("Main.DrawString Message");
    // After the message lines.
    rows.erase(rows.begin(),
               std::find_if(rows.begin(), rows.end(), [](const std::string& line) { return line.find("Shortcuts:") != line.npos; }));
    ASSERT_THAT(rows, SizeIs(2 * 33 + 3));
    EXPECT_EQ(rows[0], fmt::format("Main.DrawString Message \"Shortcuts:\" {} 0", x));
    EXPECT_EQ(rows[2], fmt::format("Main.DrawString Message \"Show Debug Console Window\" {} 100", x));
    EXPECT_EQ(rows[3], fmt::format("Main.DrawString Message \"C\" {} 100", x + 400));
    EXPECT_EQ(rows[2 * 32 + 1], fmt::format("Main.DrawString Message \"0\" {} {}", x + 400, 100 + 31 * 20));
    EXPECT_EQ(rows.back(), "Main.DrawString Message \"Press to Spin\" 1330 410");
    EXPECT_EQ(testHost.main.stringDrawn.at("Set Bet Multiplier x10").scaleX, 0.75);
    EXPECT_EQ(testHost.main.stringDrawn.at("Set Bet Multiplier x10").scaleY, 0.8);
    EXPECT_THAT(Drawn("Slot.DrawSprite SymbolTag"), ElementsAre("Slot.DrawSprite SymbolTag 0 0 7", "Slot.DrawSprite SymbolTag 200 800 7",
                                                                "Slot.DrawSprite SymbolTag 1250 330 7"));
    EXPECT_EQ(testHost.slot.spriteDrawn["SymbolTag"].color, (host::Color{0.25, 0, 0, 1}));
    EXPECT_EQ(testHost.slot.spriteDrawn["SymbolTag"].scaleX, 5);
    EXPECT_EQ(testHost.slot.spriteDrawn["common_Dim"].scaleX, game.Settings2->screen.width);
    EXPECT_EQ(testHost.slot.spriteDrawn["common_Dim"].color, (host::Color{0.75, 1, 1, 1}));
    // Everything else of the frame lies before the menu, the symbol overlay on layer 6 included.
    const auto dim = std::find(testHost.log.lines.begin(), testHost.log.lines.end(), "Slot.DrawSprite common_Dim 0 0 7");
    ASSERT_NE(dim, testHost.log.lines.end());
    EXPECT_TRUE(std::none_of(dim, testHost.log.lines.end(), [](const std::string& line) { return line.ends_with(" 6"); }));
}

// The render asks for the help menu only while the stage's flag is set, so a layer's own menu needs no test of its own.
TEST_F(PrototypeUITest, ALayersHelpMenuIsDrawnOnlyWhileTheStageAsksForIt) {
    parts.DrawHelpMenu = [](PlatformUI& self) { self.game.Print("help menu"); };
    for (const bool open : {false, true}) {
        main.flags.helpMenu = open;
        testHost.printed.clear();
        ui.Render();
        EXPECT_EQ(std::ranges::count(testHost.printed, "help menu"), open ? 1 : 0) << open;
    }
}

// Where the reels still show what the act did not land, the cell is crossed at the symbols' own scale.
TEST_F(PrototypeUITest, ACellThatShowsAnotherSymbolThanTheEvaluatedOneIsCrossedAtTheSymbolScale) {
    Act();
    game.Settings2->horizontalSymbolScale = 0.5;
    game.Settings2->verticalSymbolScale = 0.75;
    testHost.picture = 3;
    main.VisibleSymbols = {};
    for (int reel = 1; reel <= 5; ++reel)
        for (int segment = 1; segment <= 3; ++segment) main.VisibleSymbols.Grow(reel).Grow(segment) = reel == 2 && segment == 3 ? 4 : 3;
    parts.DrawSymbolNames();
    EXPECT_THAT(Drawn("Slot.DrawSprite X"), ElementsAre("Slot.DrawSprite X 200 300 6"));
    EXPECT_EQ(testHost.slot.spriteDrawn["X"].scaleX, 0.5);
    EXPECT_EQ(testHost.slot.spriteDrawn["X"].scaleY, 0.75);
}

// The overlay shows the act's stops, each segment the strip position below the one above; the list is the overlay's own copy,
// so that zeroing it leaves the act's stops as the host gave them.
TEST_F(PrototypeUITest, TheStopOverlayShowsACopyOfTheActsStops) {
    host::Act& act = Act();
    act.stops = {19, 1, 2, 3, 4};
    parts.DrawStopIndices();
    const std::vector<std::string> shown = Drawn("Slot.DrawString Message");
    EXPECT_EQ(shown[0], "Slot.DrawString Message \"19\" 200 100");
    EXPECT_EQ(shown[1], "Slot.DrawString Message \"0\" 200 200") << "past the strip's end, its start";
    parts.Stops["Bonus"] = {7, 8, 9, 10, 11, 12};
    parts.InitStops();
    EXPECT_THAT(act.stops, ElementsAre(19, 1, 2, 3, 4));
    EXPECT_THAT(parts.Stops["Main"], ElementsAre(0, 0, 0, 0, 0));
    EXPECT_THAT(parts.Stops["Bonus"], ElementsAre(0, 0, 0, 0, 0, 12)) << "only the reels of the stage in play are zeroed";
}

// A stage of more reels than the list that the first frame sized, before its first result: the reels past the list's end
// show their strips from the start.
TEST_F(PrototypeUITest, AReelPastTheStopListShowsItsStripFromTheStart) {
    game.GameResults.clear();
    main.CurrentAct = 0;
    parts.Stops["Main"] = {3, 4};
    parts.DrawStopIndices();
    EXPECT_THAT(Drawn("Slot.DrawString Message"), Contains("Slot.DrawString Message \"4\" 200 200"));
    EXPECT_THAT(Drawn("Slot.DrawString Message"), Contains("Slot.DrawString Message \"0\" 400 100"));
    EXPECT_THAT(Drawn("Slot.DrawString Message"), Contains("Slot.DrawString Message \"2\" 600 300"));
}

// On a stage whose cells spin alone every cell shows its own stop and its number beneath, across the rows only where the layout
// says exactly "TRUE"; before the first result both lists hold a zero for every cell.
TEST_F(PrototypeUITest, OnIndependentReelsEachCellShowsItsOwnStopAndItsNumber) {
    for (const auto& [rowMajor, number] : {std::pair{"TRUE", "7"}, {"true", "5"}, {"", "5"}}) {
        SCOPED_TRACE(rowMajor);
        ArchiveGame other;
        other.testHost.SetScene({{"SPINNER.INDEPENDENT_REELS.PROPERTIES/ROWMAJOR", rowMajor}});
        Game& game = other.Boot();
        game.Load({"Platform/Prototype/UIUpdate", "Platform/Prototype/UIRender"});
        game.MainUtility->independent = true;
        PrototypeUI& overlay = game.Platform->UI->Ext<PrototypeUI>();
        overlay.InitStops();
        EXPECT_THAT(overlay.Stops["Main"], SizeIs(15));
        List<int>& stops = overlay.Stops["Main"];
        for (int cell = 1; cell <= 15; ++cell) stops[cell] = 100 + cell;
        EXPECT_EQ(overlay.GetEval(2, 2, 5, 3), number);
        EXPECT_EQ(overlay.GetStopIndex(2, 2, 5, 3), 100 + std::stoi(number));
    }
}

// A split symbol pays for six to ten of its basic symbol; a cell of a super symbol pays as what the evaluation saw there, and a
// filler nothing.
TEST_F(PrototypeUITest, PaysOfSplitAndSuperSymbolCells) {
    main.VisibleSymbols = {};
    for (int reel = 1; reel <= 5; ++reel)
        for (int segment = 1; segment <= 3; ++segment) main.VisibleSymbols.Grow(reel).Grow(segment) = 2;
    game.VisibleSymbolAttr->Init();
    std::vector<std::pair<int, int>>& asked = game.Ext<PaysAsked>().asked;
    game.Stage->GetPay = [](GameStage& self, int symbol, int count, std::optional<int>) {
        self.game.Ext<PaysAsked>().asked.emplace_back(symbol, count);
        return Money(symbol * 100 + count);
    };
    testHost.attributes[2] = "Split";
    testHost.basicTypes[2] = 4;
    parts.DrawSymbolPays();
    ASSERT_THAT(asked, SizeIs(75));
    EXPECT_EQ(asked[0], (std::pair{4, 6}));
    EXPECT_EQ(asked[4], (std::pair{4, 10}));
    EXPECT_THAT(Drawn("Slot.DrawString Message \"406\""), Contains("Slot.DrawString Message \"406\" 200 100"));
    EXPECT_THAT(Drawn("Slot.DrawString Message \"410\""), Contains("Slot.DrawString Message \"410\" 200 220"));

    testHost.attributes.clear();
    asked.clear();
    main.Ext<SuperSymbolStage>().SuperSymbol = true;
    game.Ext<SuperSymbols>().SuperSymbolFillerIndex = 9;
    main.SymbolAttr()[1][1].Ext<SuperSymbolCell>().evalIndex = 5;
    main.SymbolAttr()[1][2].Ext<SuperSymbolCell>().evalIndex = 9;
    parts.DrawSymbolPays();
    EXPECT_EQ(asked.front(), (std::pair{5, 1}));
    EXPECT_THAT(asked, SizeIs(5)) << "only the cell that the evaluation saw as a symbol asks";

    // The split attribute is the symbol library's answer, which a layer may give where the host has none.
    main.Ext<SuperSymbolStage>().SuperSymbol = false;
    game.Symbol->Attr = [](Symbol&, std::optional<int> symbol, std::string_view attribute) { return symbol == 2 && attribute == "Split"; };
    asked.clear();
    parts.DrawSymbolPays();
    EXPECT_EQ(asked.front(), (std::pair{4, 6}));
}

// The coin prompts are the stage's, also where the shared assets would play the coin's sound, and end with the timer or as
// soon as the host reports the movie done: a movie after its last frame, a prompt without one (which the host reports done)
// on its first frame. Only the coin in raises its end.
TEST_F(PrototypeUITest, ACoinPromptIsTheStagesAndEndsWhenTheHostReportsItsMovieDone) {
    game.Event->Register("CoinIn:End", [](Game& game) { ++game.Ext<CoinEnds>().count; });
    struct Case {
        bool movie, coinOut;
        int framesShown;
    } cases[] = {{true, false, 3}, {false, false, 1}, {false, true, 1}, {true, true, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.movie << c.coinOut);
        testHost.main.movies.clear();
        if (c.movie) testHost.main.movies.insert(c.coinOut ? "CoinOut" : "CoinIn");
        testHost.main.sprites = {"CoinIn", "CoinOut"};
        game.Ext<CoinEnds>().count = 0;
        (c.coinOut ? main.coinJustRemoved : main.coinJustPutIn) = true;
        main.coinTimer = 100;
        testHost.log.clear();
        int frames = 0;
        while ((main.coinJustPutIn || main.coinJustRemoved) && frames < 10) parts.DrawCoinPrompt(), ++frames;
        EXPECT_EQ(frames, c.framesShown);
        EXPECT_EQ(main.coinTimer, 0);
        const std::string asset = c.coinOut ? "CoinOut" : "CoinIn";
        EXPECT_THAT(Drawn(Cat("Main.Draw", c.movie ? "Movie " : "Sprite ", asset)), SizeIs(c.framesShown));
        EXPECT_THAT(Drawn("Slot.Draw"), IsEmpty());
        EXPECT_EQ(game.Ext<CoinEnds>().count, c.coinOut ? 0 : 1);
    }
}

// A postponed music plays on once the coin is in and its sound is over; without the layout's "TRUE" it is left alone.
TEST_F(PrototypeUITest, APostponedUnderscoreResumesOnceTheCoinIsInAndItsSoundIsOver) {
    bool& paused = game.Ext<Music>().paused;
    std::vector<bool>& resumed = game.Ext<Music>().resumed;
    game.Stage->GetPauseSound = [](Surface& self, Voice) { return self.game.Ext<Music>().paused; };
    game.Stage->PauseSound = [](Surface& self, Voice, bool pause) { self.game.Ext<Music>().resumed.push_back(pause); };
    main.UnderscoreVoice = {7};
    OlderPrototypeUI& older = ui.Ext<OlderPrototypeUI>();
    struct Case {
        std::string postpone;
        bool coinIn, coinSounds;
        bool resumes;
    } cases[] = {{"TRUE", true, false, true}, {"TRUE", false, false, false}, {"TRUE", true, true, false}, {"true", true, false, false}};
    for (const Case& c : cases) {
        older.postponeUnderscore = c.postpone;
        main.coinIsIn = c.coinIn;
        CoinObject(game).screen == &testHost.slot ? testHost.slot.playing.clear() : testHost.main.playing.clear();
        if (c.coinSounds) (CoinObject(game).screen == &testHost.slot ? testHost.slot : testHost.main).playing.insert("CoinIn");
        resumed.clear();
        older.CheckToPlayUnderscore();
        EXPECT_EQ(resumed, c.resumes ? std::vector<bool>{false} : std::vector<bool>{}) << c.postpone << c.coinIn << c.coinSounds;
    }
    paused = false;
    older.postponeUnderscore = "TRUE";
    main.coinIsIn = true;
    resumed.clear();
    older.CheckToPlayUnderscore();
    EXPECT_THAT(resumed, IsEmpty()) << "a voice that plays";
}

}  // namespace
}  // namespace rw::test
