#include <gmock/gmock.h>

#include "common/Game.h"
#include "common/Library/Banners.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/MainStates/WinCycle.h"
#include "common/Platform.h"
#include "common/Platform/Mobile/Mobile.h"
#include "common/RollupPlayer.h"
#include "common/StageUtility.h"
#include "families/QIM117/QIM117.h"
#include "features/TUMBLING/Tumbling.h"
#include "host/Entry.h"
#include "tests/common/LayerTest.h"

namespace rw::test {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

struct QIM174 : LayerGame {
    Game& game;

    explicit QIM174(std::string platform = "PROTOTYPE") : game(BootOn(std::move(platform))) {}

    Game& BootOn(std::string platform) {
        if (platform != "PROTOTYPE") testHost.subDirectory = "Mobile";
        testHost.platform = std::move(platform);
        testHost.attributes[9] = "MysteryTallex";
        testHost.SetScene({{"GAME_MTALLEX/X", "100"},
                           {"GAME_MTALLEX/Y", "40"},
                           {"GAME_MTALLEX/WIDTH", "130"},
                           {"GAME_MTALLEX/YSCALE", "0.8"},
                           {"GAME_MTALLEX/XSCALE", "0.5"},
                           {"GAME_MTALLEX/BONUS_Y", "70"}});
        testHost.slot.movies.insert("B1");
        return Boot({{"features/TUMBLING"}, {"families/QIM049"}, {"games/QIM174"}});
    }

    // Each movie drawn from now on, as "<name> <x> <y> <layer>".
    void RecordMovies() {
        for (GameStage* stage : {&*game.MainStage, &*game.BonusStage})
            stage->DrawMovie.Wrap([](Previous<&Surface::DrawMovie> previous, Surface& self, std::string_view name, double x, double y,
                                     int layer, double scaleX, double scaleY, const Tint& color, const Rect* source,
                                     const MovieOptions& options) {
                self.game.Print("{} {:g} {:g} {}", name, x, y, layer);
                return previous(self, name, x, y, layer, scaleX, scaleY, color, source, options);
            });
        testHost.printed.clear();
    }

    // An act of the stage whose cells (2, 2) and (3, 2) take part in the reveal, with these values.
    void RevealAct(Money credit, Money empty = 0) {
        StageUtility& utility = game.Utility();
        Act& act = game.GameResults[std::string(game.StageName())].acts.push_back({});
        Grid<Money> values = Grid<Money>::Filled(5, List<Money>::Filled(3, Money(0)));
        values[2][2] = credit, values[3][2] = empty;
        act.Ext<TumbleAct>().RevealMatrix = values;
        utility.CurrentAct = 1;
        static_cast<Grid<int>&>(utility.VisibleSymbols) = Grid<int>::Filled(5, List<int>::Filled(3, 5));
        utility.AnimateMatrix = Grid<bool>::Filled(5, List<bool>::Filled(3, false));
        utility.AnimateMatrix[2][2] = utility.AnimateMatrix[3][2] = true;
    }
};

// Glyphs and pen positions: a digit advances 130 x 0.5, a comma 50 x 0.5 and a letter 80 x 0.5; a separator adds the
// layout's offset unscaled, and only when the layout has one.
TEST(QIM174Digits, EachCharacterIsAGlyphMovieAtItsAdvanceAndTheCentringEstimateCountsCommasOnly) {
    struct Case {
        long cents;
        std::string offset;
        std::vector<std::string> drawn;
        double width;
    };
    for (const Case& c : std::vector<Case>{
             {2500, "", {"Number_2 0 80", "Number_5 65 80", "Number_PERIOD 130 80", "Number_0 145 80", "Number_0 210 80"}, 15 + 500},
             {345678,
              "10",
              {"Number_3 0 80", "Number_COMMA 65 80", "Number_4 110 80", "Number_5 175 80", "Number_6 240 80"},
              15 + 500 - 30},
             {2500000, "10", {"Number_2 0 80", "Number_5 65 80", "Number_K 130 80"}, 15 + 300},
         }) {
        QIM174 test;
        Game& game = test.game;
        if (!c.offset.empty()) test.testHost.SetSceneValue("GAME_MTALLEX", "SYMBOL_OFFSET", c.offset);
        test.testHost.main.movies = {"Number_*"};
        for (const char* glyph : {"2", "3", "4", "5", "6", "0", "K", "COMMA", "PERIOD"})
            test.testHost.main.movies.insert(Cat("Number_", glyph));
        test.RecordMovies();
        MysteryDrawing& drawing = game.MainUtility->Ext<MysteryDrawing>();
        const std::string text = game.SHORTNUM_FORMAT(Money(c.cents));
        EXPECT_DOUBLE_EQ(drawing.GetNumberMovieWidth(text), c.width) << text;
        EXPECT_EQ(drawing.GetNumberMovieScale(text), (Point{0.5, 0.8})) << "the scale is the layout's, however wide the text";
        drawing.DrawNumberMovie(Money(c.cents), 0, 0, 5);
        std::vector<std::string> drawn;
        for (const std::string& line : test.testHost.printed) drawn.push_back(line.substr(0, line.rfind(' ')));
        EXPECT_THAT(drawn, ElementsAreArray(c.drawn)) << text;
    }
}

// A credit cell loops its movie and sounds it, and its value stands centred by the estimate over the cell, at the free
// games' height in the bonus stage; an empty cell shows its intro alone; other cells show their symbols.
TEST(QIM174Reveal, CreditCellsShowTheirValueAndEmptyCellsTheirIntroAlone) {
    for (const bool bonus : {false, true}) {
        QIM174 test;
        Game& game = test.game;
        test.testHost.main.movies =
            test.testHost.bonus.movies = {"CreditLoop", "UntriggeredIntro", "Number_2", "Number_5", "Number_PERIOD", "Number_0"};
        test.testHost.main.sounds = test.testHost.bonus.sounds = {"CreditLoop"};
        if (bonus) game.Stage = game.BonusStage;
        test.RevealAct(2500);
        test.RecordMovies();
        game.Symbol->Draw.Wrap([](Previous<&Symbol::Draw>, Symbol& self, int reel, int segment, std::string_view, std::optional<int>,
                                  std::optional<double>, std::optional<double>, std::optional<double>, std::optional<double>,
                                  std::optional<double>) -> std::optional<Point> {
            self.game.Print("symbol {} {}", reel, segment);
            return std::nullopt;
        });
        test.testHost.log.clear();
        game.MainStates.Slot<RevealState>("revealLoop")->exec.Get()(*game.MainStates.Slot<RevealState>("revealLoop"));
        const CellPoint& credit = game.Settings2->reel[2][2];
        const CellPoint& empty = game.Settings2->reel[3][2];
        const Point shift = game.Settings2->symbolAnimationOffset;
        // The value's x: the cell's, plus 100, less half of 0.5 x (15 + 5 x 100).
        const double x = credit.x + 100 - 0.5 * 515 / 2, y = credit.y + (bonus ? 70 : 40) + 80;
        std::vector<std::string> drawn;
        int symbols = 0;
        for (const std::string& line : test.testHost.printed)
            if (line.starts_with("symbol"))
                ++symbols;
            else
                drawn.push_back(line);
        EXPECT_THAT(drawn,
                    ElementsAre(fmt::format("CreditLoop {:g} {:g} 3", credit.x + shift.x, credit.y + shift.y),
                                fmt::format("Number_2 {:g} {:g} 5", x, y), testing::StartsWith("Number_5"),
                                testing::StartsWith("Number_PERIOD"), testing::StartsWith("Number_0"), testing::StartsWith("Number_0"),
                                fmt::format("UntriggeredIntro {:g} {:g} 3", empty.x + shift.x, empty.y + shift.y)))
            << bonus;
        const std::string stage = bonus ? "Bonus." : "Main.";
        EXPECT_EQ(test.testHost.log.Starting(stage + "PlaySound CreditLoop").size(), 1u) << "the credit cell alone sounds";
        EXPECT_EQ(symbols, 13) << "the other cells' symbols";
    }
}

bool pressed = false;

// A reveal of 2500.00 whose roll-up is a celebration of nine seconds, in the loop.
void StartRevealLoop(QIM174& test) {
    Game& game = test.game;
    test.testHost.main.sounds = {"CreditLoop", "Rollup1", "CreditRollup"};
    for (const char* sound : {"Rollup1", "CreditRollup"}) test.testHost.main.soundDurations[sound] = 9;
    test.RevealAct(250000);
    game.LYT.Set("ROLLUP.Main.NUM_ROLLUP", 1);
    game.LYT.Set("ROLLUP.Main.ROLLUP_1", 100);
    game.LYT.Set("ROLLUP.Main.TERM_OFFSET", 0);
    game.LYT.Set("ROLLUP.CELEBRATION.CAP", 50);
    game.LYT.Set("ROLLUP.CELEBRATION.SPEED", 10);
    game.LYT.Set("PRESENTATION.ROLLUP_POPUP", false);
    game.MainStates.Slot<RevealState>("revealIntro")->mysteryTallexWin = 250000;
    game.Platform->Input->SpinPressed = [](PlatformInput&) { return pressed; };
    game.CurrentMainState = game.MainStates.Find("revealLoop");
}

// The loop lasts as long as the roll-up; a press slams it, and the loop leaves on the next frame, when nothing rolls up.
TEST(QIM174Reveal, APressSlamsTheRollUpAndTheLoopLeavesOnTheFrameAfter) {
    QIM174 test;
    Game& game = test.game;
    StartRevealLoop(test);
    const auto frame = [&] {
        test.testHost.now += 0.1;
        host::Frame(game);
        return std::string(game.CurrentMainState->Name);
    };
    EXPECT_EQ(frame(), "revealLoop");
    ASSERT_TRUE(game.RollupPlayer->IsRollingUp());
    pressed = true;
    EXPECT_EQ(frame(), "revealLoop") << "the press slams";
    pressed = false;
    EXPECT_FALSE(game.RollupPlayer->IsRollingUp());
    EXPECT_EQ(frame(), "revealExplode");
    EXPECT_FALSE(test.testHost.main.IsSoundPlaying("CreditLoop"));
}

// Unpressed, the loop counts the roll-up up every frame and leaves on the first frame after it has ended.
TEST(QIM174Reveal, UnpressedTheLoopLastsAsLongAsTheRollUp) {
    QIM174 test;
    Game& game = test.game;
    StartRevealLoop(test);
    pressed = false;
    int frames = 0;
    while (game.CurrentMainState->Name == "revealLoop" && frames < 200) {
        test.testHost.now += 0.1;
        host::Frame(game);
        ++frames;
        if (game.CurrentMainState->Name == "revealLoop") {
            EXPECT_TRUE(game.RollupPlayer->IsRollingUp()) << frames;
        }
    }
    EXPECT_EQ(game.CurrentMainState->Name, "revealExplode");
    EXPECT_GT(frames, 80) << "the nine seconds of the roll-up";
}

// The bezel's piece goes over the background piece only where that piece is a sprite, and only in the main win cycle.
TEST(QIM174WinCycle, TheBezelPieceGoesOverASpriteBackgroundPieceOfTheMainWinCycleAlone) {
    struct Case {
        std::string overlay;
        bool sprite, tile, bonus, bezel;
    };
    for (const Case& c : {Case{"BackgroundSrc", true, false, false, true},
                          {"BackgroundSrc", false, false, false, false},
                          {"BackgroundSrc", true, true, false, false},
                          {"BackgroundSrc", true, false, true, false}}) {
        QIM174 test;
        Game& game = test.game;
        TestScreen& screen = c.bonus ? test.testHost.bonus : test.testHost.main;
        screen.sprites = {"BezelSrc"};
        (c.sprite ? screen.sprites : screen.movies).insert(c.overlay);
        if (c.tile) screen.sprites.insert("BG");
        WinCycle& winCycle = c.bonus ? *game.BonusStates.winCycle : *game.MainStates.winCycle;
        winCycle.BackgroundOverlayAsset = c.overlay;
        winCycle.UseBGImage = c.tile;
        if (c.bonus) game.Stage = game.BonusStage;
        test.testHost.log.clear();
        winCycle.DrawBackgroundOverlay(2, 2);
        EXPECT_EQ(!test.testHost.log.Starting(Cat(c.bonus ? "Bonus" : "Main", ".DrawSprite BezelSrc")).empty(), c.bezel)
            << c.sprite << c.tile << c.bonus;
        if (c.bezel) {
            EXPECT_EQ(screen.spriteDrawn.at("BezelSrc").source, screen.spriteDrawn.at(c.overlay).source);
        }
    }
}

// Without a bezel movie the free games' bezel sprite is on a layer of its own; the movie is on the bezel's in both stages.
TEST(QIM174Render, TheBonusBezelSpriteHasALayerOfItsOwn) {
    for (const auto& [bonus, movie, drawn] : {std::tuple{false, false, std::string("DrawSprite Bezel 0 0 60")},
                                              {true, false, std::string("DrawSprite Bezel 0 0 62")},
                                              {true, true, std::string("DrawMovie Bezel")}}) {
        QIM174 test("TABLET");
        Game& game = test.game;
        TestScreen& screen = bonus ? test.testHost.bonus : test.testHost.main;
        screen.sprites.insert("Bezel");
        if (movie) screen.movies.insert("Bezel");
        game.LYT.Set("LAYERS.Bezel", 60);
        game.LYT.Set("LAYERS.BonusBezel", 62);
        if (bonus) game.Stage = game.BonusStage;
        test.testHost.log.clear();
        game.Platform->UI->Ext<MobileUI>().DrawBezel();
        EXPECT_THAT(test.testHost.log.Starting(Cat(bonus ? "Bonus." : "Main.", drawn.substr(0, 10))),
                    ElementsAre(testing::StartsWith(Cat(bonus ? "Bonus." : "Main.", drawn))))
            << bonus << movie;
        EXPECT_EQ(game.Platform->UI->Ext<MobileUI>().BetOptionFormatter(3, ""), "x3");
    }
}

// The bell froze the banner area on the free games' announcement; the end of the transition into them releases it.
TEST(QIM174Banners, TheEndOfTheTransitionIntoTheFreeGamesReleasesTheBanners) {
    QIM174 test;
    Game& game = test.game;
    game.BannerManager->GoTo("FGAwardedBanner", true);
    test.StartIntro(8);
    test.RunUntil(6);
    EXPECT_NE(game.CurrentMainState->Name, "TransitionIntro");
    EXPECT_FALSE(game.BannerManager->frozen);
}

}  // namespace
}  // namespace rw::test
