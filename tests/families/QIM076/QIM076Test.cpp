/*
 * Boots a game of the family against a fake host and checks its settings, banners, win cycle,
 * state changes, spinner and phone display. A test writes symbols into the visible grid and awards
 * into the current act, calls one state or utility directly, and reads the outcome from the game's
 * fields or from the host's log and draw records. Reels and rows of the grid count from 1, while
 * the reels and segments of an award's cells count from 0. The host's clock moves only where a
 * test sets it, except in the one test that plays a session. What the host offers, such as movies,
 * sprites and scene entries, decides many of the results, so a test names the assets it needs
 * before it calls the game.
 */
#include "common/Game.h"
#include "common/Library/Banners.h"
#include "common/Library/Settings.h"
#include "common/Library/Spinner.h"
#include "common/Library/Stage.h"
#include "common/Library/VisibleSymbolAttr.h"
#include "common/MainStates/Animate.h"
#include "common/MainStates/Bell.h"
#include "common/MainStates/Spin.h"
#include "common/MainStates/WinCycle.h"
#include "common/MainUtility/MainParseAwards.h"
#include "common/Platform.h"
#include "common/StageUtility.h"
#include "families/QIM060/QIM060.h"
#include "tests/common/LayerTest.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

// Symbols: 0 wild, 1 bonus, 2 a Major (M1), 3 plain (M2), 4 a Split (M3); 11 the filler; 3302 a three-by-three M1.
constexpr int Wild = 0, Bonus = 1, Major = 2, Plain = 3, Split = 4, Filler = 11, BigMajor = 3302, BigZero = 3300;

struct QIM076 : LayerGame {
    // The base class is built before this member, so testHost is ready when the initialiser runs
    // the boot.
    Game& game = BootFamily();

    // The host is filled before the boot, and layers, acts and symbols are set on the booted game
    // afterwards. The reference named game is still unbound while this runs, so the steps here use
    // booted instead.
    Game& BootFamily() {
        // A symbol's number is its place in this list, counted from 0: 2 is M1, 4 is M3 and 11 is
        // FF.
        testHost.symbolNames = {"WW", "B1", "M1", "M2", "M3", "F5", "F6", "F7", "F8", "F9", "FG", "FF"};
        // Symbol 3 has no attribute here, which makes it the neutral symbol that the tests fill
        // the window with.
        testHost.attributes = {{0, "Wild"}, {1, "Bonus"}, {2, "Major"}, {4, "Split"}};
        testHost.slot.movies.insert("B1");  // win movies, so that the game is not the reduced one
        // These strings come back as numbers in the tests: 236 is the width of a win box and of a
        // background part, and 160, 85 the corner at which the reel fade is drawn.
        testHost.SetScene({{"SYMBOL/WIDTH", "236"},
                           {"SYMBOL/HEIGHT", "188"},
                           {"REELS_TOP_LEFT/X", "160"},
                           {"REELS_TOP_LEFT/Y", "85"},
                           {"SUPERSYMBOLS/INDICATOR_INDEX", "1000"},
                           {"SUPERSYMBOLS/FILLER_INDEX", "11"},
                           {"SUPERSYMBOLS/SUPERSYMBOLREEL", "01110"},
                           {"GAME_BEZEL/WIDTH", "1024"},
                           {"GAME_BEZEL/HEIGHT", "768"}});
        Game& booted = Boot({{"features/SUPERSYMBOLS"}, {"families/QIM076"}});
        for (const auto& [layer, depth] : {std::pair("WinBox", 5), {"ReelFade", 3}, {"SymbolStatic", 1}, {"SymbolAnimation", 2}})
            booted.LYT.Set(Cat("LAYERS.", layer), depth);
        booted.GameResults["Main"].acts = {host::Act{}};
        // The static overload takes the game as an argument; the other one would read the member
        // that this call is still initialising.
        Show(Plains(), booted);
        // Drops what the boot logged, so a test finds only the calls it causes itself.
        testHost.log.clear();
        return booted;
    }

    StageUtility& main() { return *game.MainUtility; }

    static Grid<int> Plains() { return Grid<int>::Filled(5, List<int>::Filled(3, Plain)); }
    void Show(const Grid<int>& window, const Grid<int>& above = {}) { Show(window, game, above); }
    // Static, so that it works during the boot and also for the phone fixture, which does not
    // derive from this struct. It replaces the window and the rows above, empties the rows below,
    // and then sets up the symbol attributes anew.
    static void Show(const Grid<int>& window, Game& game, const Grid<int>& above = {}) {
        VisibleSymbolGrid& grid = game.Utility().VisibleSymbols;
        // The cast assigns the window's cells alone; Above and Below are members of the derived
        // grid and are set separately.
        static_cast<Grid<int>&>(grid) = window;
        grid.Above = above;
        grid.Below = {};
        // Ensures a list for each of the five reels, since the caller may pass no rows above at
        // all; the loop after it pads them to three rows of the plain symbol.
        for (int reel = 1; reel <= 5; ++reel) grid.Above.Grow(reel);
        for (List<int>& rows : grid.Above)
            while (rows.size() < 3) rows.push_back(Plain);
        // Must come last, once the window and the rows above hold their final symbols.
        game.VisibleSymbolAttr->Init();
    }
    // A three-by-three on reels 2 to 4 whose bottom `rows` rows stand at the top of the reels; the rest hangs from the rows above.
    void ShowHangingBlock(int block, int rows) {
        // With rows = 1 the filler goes into rows 2 and 3 above and row 1 of the window, on reels
        // 2 to 4, and the block's number into row 2 above reel 2. Row 3 above is thus the one next
        // to the window. With rows = 2 the number stands in row 3 above.
        Grid<int> window = Plains(), above;
        for (int reel = 1; reel <= 5; ++reel) above.push_back(List<int>{Plain, Plain, Plain});
        for (int reel = 2; reel <= 4; ++reel) {
            for (int row = rows + 1; row <= 3; ++row) above[reel][row] = Filler;
            for (int row = 1; row <= rows; ++row) window[reel][row] = Filler;
        }
        // Only the top left cell carries the block's number; it overwrites the filler written
        // there, so this step has to follow the loop.
        if (rows < 3)
            above[2][rows + 1] = block;
        else
            window[2][1] = block;
        Show(window, above);
    }
    // An act whose one award of the Major runs along the first row.
    void MajorAlongTheTop() {
        // The cells count from 0, so {0, 0} is reel 1, row 1. The award names all five reels
        // whatever symbols stand there, which lets it run across a block on reels 2 to 4.
        host::Award award{.win = Money(500), .type = Major, .involved = {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}};
        game.GameResults["Main"].acts = {host::Act{.win = Money(500), .awards = {award}}};
    }
};

struct QIM076Test : testing::Test, QIM076 {};

TEST_F(QIM076Test, TheSettingsTakeArtOf236By188AndTheFamilysPanel) {
    const Settings& settings = *game.Settings2;
    // The scene gave these sizes as the strings 236 and 188.
    EXPECT_EQ(std::pair(settings.symbolImageWidth, settings.symbolImageHeight), std::pair(236.0, 188.0));
    EXPECT_EQ(std::pair(settings.symbolAnimationWidth, settings.symbolAnimationHeight), std::pair(236.0, 188.0));
    EXPECT_EQ(settings.reelStripStart, (Point{160, 85}));
    EXPECT_FALSE(settings.creditMeter || settings.winLabel);
    // Neither 125 nor 1304 is among the scene entries of the boot, so these positions do not come
    // from there.
    EXPECT_EQ(settings.messageArea->left.x, 125);
    EXPECT_EQ(settings.denomButton->x, 1304);
}

// The spin breaks a winning block with one row on the reels before award parsing, and the animate state then plays the
// overlay beside itself on each cell so rewritten; two rows keep it whole, and the zoom breaks nothing.
TEST_F(QIM076Test, ABrokenBlocksCellsPlayTheWinOverlay) {
    testHost.main.movies = {"aWinOverlay"};
    // Stands in for award parsing, so the returned name shows just that the spin got as far as
    // parsing.
    main().parseAwards->exec = [](ParseAwards&) { return std::string("animate"); };
    struct Case {
        const char* name;
        int rows;
        bool zoom;
        std::size_t overlays;
    };
    // One visible row across three reels makes three rewritten cells, hence three overlays; the
    // other two cases leave the block whole and expect none.
    for (const Case& c : std::initializer_list<Case>{{"one row", 1, false, 3}, {"two rows", 2, false, 0}, {"zoom", 1, true, 0}}) {
        game.LYT.Set("WINCYCLE.ZOOM.ZOOM", c.zoom);
        ShowHangingBlock(BigMajor, c.rows);
        MajorAlongTheTop();
        EXPECT_EQ(game.MainStates.spin->DetermineNextState(), "animate") << c.name;
        // The cell on the middle reel held the filler, 11, and becomes 2 only if the block was
        // broken.
        EXPECT_EQ(main().VisibleSymbols[3][1] == Major, c.overlays > 0) << c.name;
        // Emptied first, so that the size below counts only the routines added by the start of the
        // animate state.
        game.SlotState->threadbundle.clear();
        // No state machine runs here, so the current state is set by hand before its start hook is
        // called.
        game.CurrentMainState = game.MainStates.animate;
        game.MainStates.animate->OnStateStart(nullptr);
        EXPECT_EQ(game.SlotState->threadbundle.size(), c.overlays) << c.name;
        game.MainStates.animate->OnStateEnd(nullptr);
        // Ends the case by undoing the rewriting, before the next one puts up its own block.
        Supers(game).RevertSuperSymbols();
    }
    // Each routine draws the overlay at its cell until the movie is done.
    ShowHangingBlock(BigMajor, 1);
    // The last case of the loop left the zoom on, and with it the block would not be broken.
    game.LYT.Set("WINCYCLE.ZOOM.ZOOM", false);
    game.MainStates.spin->DetermineNextState();
    game.SlotState->threadbundle.clear();
    game.MainStates.animate->OnStateStart(nullptr);
    // The second of the three overlays, for reels 2, 3 and 4 in turn, so its movie belongs at reel
    // 3, row 1.
    StateMachine::Thread overlay = game.SlotState->threadbundle[2];
    overlay.routine->Resume();
    EXPECT_EQ(testHost.main.movieDrawn.at("aWinOverlay").x, game.Settings2->Cell(3, 1).x);
    while (!overlay.routine->IsDone()) overlay.routine->Resume();
    EXPECT_TRUE(testHost.main.MovieIsDone("aWinOverlay"));
}

TEST_F(QIM076Test, WinningSuperSymbolsPanExceptThoseOfSymbolZero) {
    SuperSymbols& supers = Supers(game);
    MajorAlongTheTop();
    // With one row showing, two of the block's three rows stand above the window, and the distance
    // expected for 3302 is 2. For 3300, whose symbol is 0, it is 0 although the same cells win.
    for (const auto& [block, distance] : {std::pair(BigMajor, 2.0), {BigZero, 0.0}}) {
        ShowHangingBlock(block, 1);
        EXPECT_EQ(supers.ShouldSymbolPan(2, -2, {3, 3}, {3, 3}, 2).distance, distance) << block;
    }
    game.GameResults["Main"].acts = {host::Act{}};
    EXPECT_EQ(supers.ShouldSymbolPan(2, -2, {3, 3}, {3, 3}, 2).distance, 0) << "no winning cell";
    EXPECT_TRUE(supers.OverRideSuperSymboltoSymbol(1, {3, 3}));
    EXPECT_FALSE(supers.OverRideSuperSymboltoSymbol(2, {3, 3}));
}

// Split and wild cells count twice, a super symbol's cell by its own symbol; a symbol without a win banner goes to the logo.
TEST_F(QIM076Test, TheWinBannerCountsSplitAndWildCellsTwice) {
    BannerManager& banners = *game.BannerManager;
    Grid<int> window = Plains();
    // The award's segment 1 is row 2 of the window. With the split on reel 2 and the wild on reel
    // 4 the count is 1 + 2 + 1 + 2 + 1 = 7.
    for (int reel = 1; reel <= 5; ++reel) window[reel][2] = Major;
    window[2][2] = Split;
    window[4][2] = Wild;
    Show(window);
    const host::Award award{.type = Major, .involved = {{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}}};
    banners.SetWinBanner(&award);
    EXPECT_EQ(banners.WIN_BANNER_QTY, 7);
    EXPECT_EQ(banners.WIN_BANNER_TYPE, "M1");
    EXPECT_TRUE(banners.frozen);
    EXPECT_EQ(banners.Current()[banners.currentBanner].tag, "M1WinBanner");
    EXPECT_FALSE(banners.Current()[banners.currentBanner].enabled) << "skipped once cycling resumes";

    // Reel 1 shows the plain symbol, and reels 2 and 3 the filler of the block. Counted as M1 the
    // filler cells add one apiece, so the total is 1 + 1 + 1 = 3.
    ShowHangingBlock(BigMajor, 1);
    const host::Award inBlock{.type = Major, .involved = {{0, 0}, {1, 0}, {2, 0}}};
    banners.SetWinBanner(&inBlock);
    EXPECT_EQ(banners.WIN_BANNER_QTY, 3) << "the block's cells count as M1";

    // Symbol 5 has no win banner: the quantity falls back to 0 and the hold left by the earlier
    // awards is released.
    const host::Award unlisted{.type = 5, .involved = {{0, 0}, {1, 0}, {2, 0}}};
    banners.SetWinBanner(&unlisted);
    EXPECT_EQ(banners.WIN_BANNER_QTY, 0);
    EXPECT_FALSE(banners.frozen);
    EXPECT_EQ(banners.Current()[banners.currentBanner].tag, "LogoBanner");
}

TEST_F(QIM076Test, AwardParsingShowsTheBannerOfTheFirstAwardAfterATrigger) {
    // The choice of the next state and the win cycle's handling are replaced by stubs, which
    // leaves the choice of banner as the thing under test.
    main().parseAwards->DetermineNextState = [](ParseAwards&, ParseAwards::Awards&) { return std::string("winCycle"); };
    main().parseAwards->Handle["winCycle"] = {};
    main().parseAwards->HandleWinCycle = [](ParseAwards&, ParseAwards::Awards&) {};
    Grid<int> window = Plains();
    for (int reel = 1; reel <= 3; ++reel) window[reel][1] = Major;
    Show(window);
    const host::Award trigger{.type = Bonus, .involved = {{0, 2}}};
    const host::Award major{.win = Money(10), .type = Major, .paylines = {2}, .involved = {{0, 0}, {1, 0}, {2, 0}}};
    game.GameResults["Main"].acts = {host::Act{.awards = {trigger, major}, .nextStageKey = "Bonus"}};
    // Puts the trigger, the act's single bonus award, ahead of the major one, so the M1 banner
    // below shows that the trigger was passed over.
    main().parseAwards->SortAwards = [](ParseAwards&, const host::Award& a, const host::Award&) { return a.type == Bonus; };
    EXPECT_EQ((*main().parseAwards)(), "winCycle");
    EXPECT_EQ(game.BannerManager->WIN_BANNER_TYPE, "M1");
    EXPECT_EQ(main().CurrentAward, 1);
}

// A cell under a super symbol is framed by that symbol; a wild in a Major's award is framed as split, never as triple.
TEST_F(QIM076Test, WinBoxesFrameSuperSymbolsByTheirSymbolAndWildPartsOfMajorsAsSplit) {
    WinCycle& winCycle = *game.MainStates.winCycle;
    // Static, so the lambda without captures can reach it; it therefore outlives a run of the test
    // and is cleared first.
    static std::vector<std::tuple<int, bool, bool>> boxes;
    boxes.clear();
    winCycle.Ext<SuperSymbolWinCycle>().common_DrawWinIndicator = [](WinCycle&, std::optional<int> symbol, int, int, const host::Tint&,
                                                                     bool split,
                                                                     bool triple) { boxes.emplace_back(*symbol, split, triple); };
    // Block 3300 stands for symbol 0, the wild, while the award along the same row is of the
    // Major. This pairing is what turns the frame into a split one.
    ShowHangingBlock(3300, 1);
    MajorAlongTheTop();
    // Three calls give two boxes. The filler on reel 3 resolves to the wild and is framed as
    // split, with the triple flag dropped; the plain cell loses its triple flag and gains no
    // split; the call without a symbol draws nothing.
    winCycle.DrawWinIndicator(Filler, 3, 1, {}, false, true);
    winCycle.DrawWinIndicator(Plain, 1, 1, {}, false, true);
    winCycle.DrawWinIndicator(std::nullopt, 1, 1, {}, false, false);
    EXPECT_THAT(boxes, testing::ElementsAre(std::tuple(Wild, true, false), std::tuple(Plain, false, false)));
    EXPECT_EQ(winCycle.CycleLength, 3);
    EXPECT_EQ(winCycle.WinBoxSize.Width, 236);
}

TEST_F(QIM076Test, WinCycleMoviesArePlainNamesWithSingleSourceArt) {
    // Both M2 and M2Loop are on offer and the plain name is expected, whereas the bonus symbol
    // takes its loop. The Major and the Split take names ending in _SS, and the wild finds none
    // because only WW exists.
    testHost.main.movies = {"M2", "M2Loop", "B1Loop", "M1_SS", "M3_SS", "WW"};
    Grid<int> window = Plains();
    window[1][1] = Bonus;
    window[2][1] = Major;
    window[3][1] = Split;
    window[4][1] = Wild;
    Show(window);
    WinCycle& winCycle = *game.MainStates.winCycle;
    EXPECT_EQ(winCycle.GetMovieForPosition(1, 1), "B1Loop");
    EXPECT_EQ(winCycle.GetMovieForPosition(2, 1), "M1_SS");
    EXPECT_EQ(winCycle.GetMovieForPosition(3, 1), "M3_SS");
    EXPECT_EQ(winCycle.GetMovieForPosition(4, 1), std::nullopt) << "WW_SS, which the stage lacks";
    EXPECT_EQ(winCycle.GetMovieForPosition(5, 1), "M2");
    EXPECT_EQ(game.MainStates.animate->GetMovieForPosition(3, 1), "M3_SS");
}

// An act without awards goes on to the spin's next act or rests; a capture win still reaches award parsing.
TEST_F(QIM076Test, TheSpinDecidesItsOwnNextState) {
    main().parseAwards->exec = [](ParseAwards& self) { return Cat("parsed ", self.game.CurrentAct().awards.size()); };
    Spin& spin = *game.MainStates.spin;
    // A capture win is presented as an award only where the act has no other, which would leave its win off the meters.
    game.GameResults["Main"].acts = {host::Act{.captureWin = Money(300), .captureType = Plain}};
    EXPECT_EQ(spin.DetermineNextState(), "parsed 1");
    game.GameResults["Main"].acts = {host::Act{.awards = {host::Award{.type = Plain}}, .captureWin = Money(300), .captureType = Plain}};
    EXPECT_EQ(spin.DetermineNextState(), "parsed 1") << "paid with the act's win, and no award of its own";
    // With neither an award nor a capture win, parsing is not reached: the spin rests and stamps
    // the current time, 42, as that of the last spin.
    game.GameResults["Main"].acts = {host::Act{}};
    testHost.now = 42;
    testHost.log.clear();
    EXPECT_EQ(spin.DetermineNextState(), "idle");
    EXPECT_EQ(game.Autoplay->TimeOfLastSpin, 42);
}

TEST_F(QIM076Test, TheBellFadesTheReelsWheneverTheStageHasTheFade) {
    testHost.main.sprites = {"ReelFade", "B1"};
    Grid<int> window = Plains();
    // One bonus symbol in the window accounts for the two draws expected: the fade first, then
    // that symbol over it, at depth 4 against the fade's 3.
    window[3][2] = Bonus;
    Show(window);
    game.MainStates.bell->DrawDim();
    const std::vector<std::string> drawn = testHost.log.Starting("Main.DrawSprite");
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[0], "Main.DrawSprite ReelFade 160 85 3");
    EXPECT_FALSE(testHost.main.spriteDrawn.at("ReelFade").color) << "untinted";
    EXPECT_TRUE(drawn[1].starts_with("Main.DrawSprite B1 ")) << drawn[1];
    EXPECT_TRUE(drawn[1].ends_with(" 4")) << drawn[1];
}

TEST_F(QIM076Test, ThePanStateGoesOnToThePreShowOnlyWhereTheLayoutShowsOne) {
    const Ref<State> pan = game.MainStates.Find("pan");
    // Stops the test here if no state has that name, since the lines below use it.
    ASSERT_TRUE(pan);
    // The state starts at 3 and still names itself one second later; at 5.5, after 2.5 seconds, it
    // has moved on. The layout's switch is set before the start in both cases.
    for (const auto& [show, next] : {std::pair("TRUE", "preShow"), {"FALSE", "winCycle"}}) {
        testHost.SetScene({{"PRESENTATION.PRESHOW/SHOW", show}});
        testHost.now = 3;
        pan->OnStateStart(nullptr);
        testHost.now = 4;
        EXPECT_EQ(pan->exec()->Name, "pan");
        testHost.now = 5.5;
        EXPECT_EQ(pan->exec()->Name, next);
    }
}

// The bonus win cycle draws the background and the bezel again behind a winning cell, from the cell's part of each.
TEST_F(QIM076Test, TheBonusWinCycleDrawsBackgroundAndBezelBehindWinningCells) {
    WinCycle& winCycle = *game.BonusStates.winCycle;
    winCycle.TileOverlayAsset = "";
    winCycle.BackgroundOverlayAsset = "Background";
    testHost.main.sprites = {"Background", "GameBezel"};
    winCycle.DrawBackgroundOverlay(2, 2);
    const host::SpriteDraw& background = testHost.main.spriteDrawn.at("Background");
    const host::SpriteDraw& bezel = testHost.main.spriteDrawn.at("GameBezel");
    // Both draws must have a source rectangle before its edges can be read.
    ASSERT_TRUE(background.source && bezel.source);
    // The two rectangles start at the same left edge, and the background's is one symbol wide,
    // 236, so the parts line up behind the cell.
    EXPECT_EQ(background.source->left, bezel.source->left);
    EXPECT_EQ(background.source->right - background.source->left, 236);
    winCycle.TileOverlayAsset = "BG";
    testHost.main.sprites.insert("BG");
    testHost.log.clear();
    winCycle.DrawBackgroundOverlay(2, 2);
    // Exactly one draw is expected, so the tile overlay takes the place of both background and
    // bezel.
    EXPECT_THAT(testHost.log.Starting("Main.DrawSprite"), testing::ElementsAre(testing::StartsWith("Main.DrawSprite BG ")))
        << "the tile overlay, without the layout's switch";
}

// A main spin lets go of a held win banner: the banners cycle on from the next one, which fades in from its start.
TEST(QIM076Play, AMainSpinLetsGoOfAHeldWinBanner) {
    Play play(PackConfig("family-QIM076"));
    Game& game = play.game();
    ASSERT_TRUE(play.Until("Main:idle"));
    BannerManager& banners = *game.BannerManager;
    banners.GoTo("M1WinBanner", true);
    // Starts fully opaque, so a value below 0.5 after the spin can only come from a fade that
    // began again.
    banners.alpha = 1;
    play.Press();
    ASSERT_TRUE(play.Until("Main:spin"));
    // One step past the entry into the spin state, by which time the banner has been released and
    // the next has started its fade.
    play.session.Step();
    EXPECT_FALSE(banners.frozen);
    EXPECT_LT(banners.alpha, 0.5);
    EXPECT_EQ(banners.Current()[banners.currentBanner].tag, "LogoBanner") << "the other win banners are off";
}

// Built on LayerGame and not on the struct above, whose boot would run before the phone platform
// could be set.
struct QIM076Phone : testing::Test, LayerGame {
    Game& game = BootPhone();

    Game& BootPhone() {
        testHost.platform = "SMARTPHONE";
        testHost.subDirectory = "Mobile";
        testHost.attributes = {{0, "Wild"}, {1, "Bonus"}, {2, "Major"}};
        testHost.slot.movies = {"B1", "TransitionIntro", "BonusToMathscreen"};
        testHost.slot.sprites.insert("LogoTransitionOverLay");
        testHost.main.sounds = {"MainUnderScore", "Underscore"};
        testHost.SetScene({{"SUPERSYMBOLS/INDICATOR_INDEX", "1000"},
                           {"SUPERSYMBOLS/FILLER_INDEX", "11"},
                           {"SPINNER.START_DELAY/REEL2", "-0.2"},
                           {"SPINNER/SPEED", "1.5"}});
        Game& booted = Boot({{"features/SUPERSYMBOLS"}, {"families/QIM076"}});
        booted.GameResults["Main"].acts = {host::Act{.stops = {0, 0, 0, 0, 0}}};
        booted.LYT.Set("LAYERS.TransitionIntoBonus", 30);
        // The layout says 1 while the scene says 1.5; the spinner test expects 1.5 on the reels,
        // so the scene's speed is the one that counts.
        booted.LYT.Set("SPINNER.SPEED", 1);
        booted.LYT.Set("SPINNER.DURATION", 2);
        return booted;
    }
};

// The main music is started whenever it is not playing in the main stage, whatever else plays there, and never in the bonus.
TEST_F(QIM076Phone, TheMainMusicLoopsWheneverItStopsInTheMainStage) {
    game.Platform->UI->DrawAppBackground(std::nullopt);
    EXPECT_TRUE(testHost.main.IsSoundPlaying("MainUnderScore"));
    // Silences everything and then starts another loop, to show that the music's return depends on
    // its own silence and not on the stage being quiet.
    testHost.main.StopAllSounds();
    testHost.main.PlaySound("Underscore", "loop");
    game.Platform->UI->DrawAppBackground(std::nullopt);
    EXPECT_TRUE(testHost.main.IsSoundPlaying("MainUnderScore")) << "beside the framework's underscore";
    // The bonus stage gets the sound too, so its silence there is not due to a lacking asset.
    testHost.bonus.sounds = {"MainUnderScore"};
    game.Stage = game.BonusStage;
    game.Platform->UI->DrawAppBackground(std::nullopt);
    EXPECT_FALSE(testHost.bonus.IsSoundPlaying("MainUnderScore"));
}

// The logo fades in over the first half of the length of "BonusToMathscreen" and out over the second.
TEST_F(QIM076Phone, TheLogoOverlayIsBrightestHalfwayThroughTheIntro) {
    // Sixty frames make a fade of one second. Counted from 10, the alpha is 0.25 / 0.5 = 0.5 at
    // 10.25, 1 at 10.5 and 0.5 again at 10.75.
    testHost.slot.movieFrames = 60;
    testHost.now = 10;
    // This draw, with no intro playing, has to come first: the fade is measured from its time.
    game.Platform->UI->DrawAppBackground(std::nullopt);
    EXPECT_FALSE(testHost.slot.spriteDrawn.contains("LogoTransitionOverLay")) << "no intro playing";
    game.TransitionPlaying = true;
    std::vector<double> alphas;
    for (const double now : {10.25, 10.5, 10.75}) {
        testHost.now = now;
        game.Platform->UI->DrawAppBackground(std::nullopt);
        alphas.push_back(testHost.slot.spriteDrawn.at("LogoTransitionOverLay").color->alpha);
    }
    EXPECT_THAT(alphas, testing::ElementsAre(testing::DoubleNear(0.5, 1e-9), testing::DoubleNear(1, 1e-9), testing::DoubleNear(0.5, 1e-9)));

    // Without that movie the fade has no length, the intro's own notwithstanding: no logo.
    testHost.slot.movies.erase("BonusToMathscreen");
    // Drawing once with the intro off lets the fade start afresh when it is switched on again.
    game.TransitionPlaying = false;
    game.Platform->UI->DrawAppBackground(std::nullopt);
    game.TransitionPlaying = true;
    // The record keeps earlier draws, so without clearing it the logo of the first part would
    // still be found.
    testHost.slot.spriteDrawn.clear();
    // Half a second in is where the logo was at its brightest before, so its absence here is due
    // to the missing movie.
    testHost.now += 0.5;
    game.Platform->UI->DrawAppBackground(std::nullopt);
    EXPECT_FALSE(testHost.slot.spriteDrawn.contains("LogoTransitionOverLay"));
}

TEST_F(QIM076Phone, TheStandardSpinnerStartsReelByReelAfterASwipeToo) {
    // The static helpers are borrowed by name, as this fixture does not derive from that struct.
    QIM076::Show(QIM076::Plains(), game);
    game.Platform->SWIPE_TO_SPIN = true;
    (*game.StandardSpinner->Start)(nullptr);
    for (int reel = 1; reel <= game.SpinnerState.size(); ++reel) {
        const SpinRecord& record = *game.SpinnerState[reel];
        EXPECT_EQ(record.state, "BuckUp") << reel;
        EXPECT_EQ(record.advances, 0) << reel;
        EXPECT_EQ(record.speed, 1.5) << reel;
    }
    // The delay from the scene entry for reel 2 arrives unchanged, negative sign included, as that
    // reel's starting time.
    EXPECT_EQ(game.SpinnerState[2]->splineTime, -0.2);
}

}  // namespace
}  // namespace rw::test
