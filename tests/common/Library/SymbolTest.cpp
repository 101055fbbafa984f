#include <functional>

#include "common/Library/RestingPass.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/MainUtility/MainDrawSymbols.h"
#include "tests/common/KeptFrames.h"
#include "tests/common/Library/ReelFixture.h"

namespace rw::test {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::StartsWith;

struct SymbolTest : ReelTest {
    Symbol& symbol() { return *game.Symbol; }
};

TEST_F(SymbolTest, NoSymbolOrANegativeOneHasNoAttributes) {
    game.MainStage->CheckSymbolAttr.Wrap(
        [](Previous<&GameStage::CheckSymbolAttr> previous, GameStage& self, int symbol, std::string_view name) {
            self.game.Print("asked");
            return previous(self, symbol, name);
        });
    EXPECT_FALSE(symbol().Attr(-1, "Bonus"));
    EXPECT_FALSE(symbol().Attr(-99, "Bonus"));
    EXPECT_FALSE(symbol().Attr({}, "Bonus"));
    EXPECT_TRUE(Printed("asked").empty());
    EXPECT_TRUE(symbol().Attr(1, "Bonus"));
}

TEST_F(SymbolTest, AStaticIsDrawnOnlyWhenItExistsAtItsCellsDepth) {
    EXPECT_FALSE(symbol().Draw(1, 1, "M1"));
    testHost.main.sprites = {"M1", "M3"};
    game.MainStage->CheckSymbolAttr = [](GameStage&, int symbol, std::string_view name) { return name == "Oversized" && symbol == 4; };
    EXPECT_EQ(symbol().Draw(1, 3, "M3"), (Point{0, 200}));
    symbol().Draw(2, 1, "M1", 7, 0.5);
    // As a movie's pop-up: an x given moves the sprite and takes the x scale, a y left out leaves both of its own.
    EXPECT_EQ(symbol().Draw(2, 1, "M1", 7, 1, 1.5, 2, -30, std::nullopt), (Point{70, 0}));
    EXPECT_THAT(Printed("sprite"),
                ElementsAre("sprite M3 0 200 20 alpha 1 1 1", "sprite M1 100 0 7 alpha 0.5 1 1", "sprite M1 70 0 7 alpha 1 1.5 1"));
}

// A pack's art over the resting cells follows each cell, drawn or not: where the pass draws the cells itself, with the cell's
// shown value, and where a layer around the pack's wrapping sees every cell.
TEST_F(SymbolTest, ArtDrawnOverTheRestingCellsFollowsEachCell) {
    testHost.main.sprites = {"M1", "M3"};
    DrawOverCells(symbol(), [](Symbol& self, int reel, int segment, const int* shown) {
        const int* const cell = FindCell(self.game.Utility().VisibleSymbols, reel, segment);
        if (reel == 1) self.game.Print("sprite over {}{}", segment, !shown ? "" : shown == cell ? " shown" : " elsewhere");
    });
    DrawSymbols& draw = *game.MainUtility->DrawSymbols;
    for (const bool around : {false, true}) {
        if (around)
            symbol().Draw.Wrap([](Previous<&Symbol::Draw> previous, Symbol& self, int reel, int segment, std::string_view sprite,
                                  std::optional<int> depth, std::optional<double> alpha, std::optional<double> scaleX,
                                  std::optional<double> scaleY, std::optional<double> x, std::optional<double> y) {
                self.game.Print("around");
                return previous(self, reel, segment, sprite, depth, alpha, scaleX, scaleY, x, y);
            });
        testHost.printed.clear();
        draw();
        std::vector<std::string> sprites = Printed("sprite");
        ASSERT_GE(sprites.size(), 5);
        sprites.resize(5);
        const std::string_view shown = around ? "" : " shown";
        EXPECT_THAT(sprites, ElementsAre(StartsWith("sprite M1 0 0 "), Cat("sprite over 1", shown), Cat("sprite over 2", shown),
                                         StartsWith("sprite M3 0 200 "), Cat("sprite over 3", shown)));
        EXPECT_EQ(Printed("around").size(), around ? 15 : 0);
    }
}

TEST_F(SymbolTest, TheRestingSymbolsAskTheHostOncePerSymbolInEachPass) {
    testHost.main.sprites = {"M1", "M2", "M3"};
    game.MainStage->GetSymbolName.Wrap([](Previous<&GameStage::GetSymbolName> previous, GameStage& self, int symbol) {
        self.game.Print("name {}", symbol);
        return previous(self, symbol);
    });
    game.MainStage->SpriteExists.Wrap([](Previous<&Surface::SpriteExists> previous, Surface& self, std::string_view sprite) {
        self.game.Print("exists {}", sprite);
        return previous(self, sprite);
    });
    game.MainStage->CheckSymbolAttr = [](GameStage&, int symbol, std::string_view name) { return name == "Oversized" && symbol == 4; };
    DrawSymbols& draw = *game.MainUtility->DrawSymbols;
    draw();
    EXPECT_THAT(Printed("name"), ElementsAre("name 2", "name 3", "name 4"));
    EXPECT_THAT(Printed("exists"), ElementsAre("exists M1", "exists M2", "exists M3"));
    EXPECT_EQ(Printed("sprite").size(), 15);
    EXPECT_EQ(Printed("sprite M3 400 200 20 ").size(), 1);

    // A layer that answers the attributes itself is asked once a symbol.
    testHost.printed.clear();
    game.Symbol->Attr.Wrap([](Previous<&Symbol::Attr> previous, Symbol& self, std::optional<int> symbol, std::string_view attribute) {
        self.game.Print("attribute {}", attribute);
        return previous(self, symbol, attribute);
    });
    draw();
    EXPECT_EQ(Printed("attribute Oversized").size(), 3);
    EXPECT_EQ(Printed("sprite M3 400 200 20 ").size(), 1);

    // A cell that draws other art for its symbol asks for that art; art that is missing draws nothing at any cell.
    testHost.printed.clear();
    game.Utility().SymbolAttr()[2][1].name = "M1Dim";
    game.Utility().SymbolAttr()[4][1].name = "M1Dim";
    draw();
    EXPECT_THAT(Printed("exists"),
                ElementsAre("exists M1", "exists M2", "exists M3", "exists M1Dim", "exists M1", "exists M1Dim", "exists M1"));
    EXPECT_EQ(Printed("sprite").size(), 13);
    EXPECT_TRUE(Printed("sprite M1Dim").empty());
    game.Utility().SymbolAttr()[2][1].name = game.Utility().SymbolAttr()[4][1].name = "M1";

    // A pass learns nothing from the last one: an offset and a scale written between them move and size every cell.
    testHost.printed.clear();
    game.LYT.Set("SPRITE_PROPERTIES.M1.All.xOffset", 7);
    game.Settings2->horizontalSymbolScale = 0.5;
    draw();
    EXPECT_EQ(Printed("name").size(), 3);
    EXPECT_THAT(Printed("sprite M1 7 0 "), ElementsAre("sprite M1 7 0 10 alpha 1 0.5 1"));
    EXPECT_EQ(Printed("sprite M1 407 0 ").size(), 1);
    EXPECT_EQ(Printed("sprite M2 0 100 10 alpha 1 0.5 1").size(), 1);

    // A layer that wraps the drawer sees every cell, and what it changes for one cell holds for that cell alone.
    testHost.printed.clear();
    game.Symbol->Draw.Wrap([](Previous<&Symbol::Draw> previous, Symbol& self, int reel, int segment, std::string_view sprite,
                              std::optional<int> depth, std::optional<double> alpha, std::optional<double> scaleX,
                              std::optional<double> scaleY, std::optional<double> x, std::optional<double> y) {
        self.game.Print("drawing {} {}", reel, segment);
        std::optional<ScopedValue> raised;
        if (reel == 2) raised.emplace(self.game.LYT, "LAYERS.SymbolStatic", Tree(50));
        return previous(self, reel, segment, sprite, depth, alpha, scaleX, scaleY, x, y);
    });
    draw();
    EXPECT_EQ(Printed("drawing").size(), 15);
    EXPECT_EQ(Printed("name").size(), 3);
    EXPECT_THAT(Printed("sprite M1 107 0 "), ElementsAre("sprite M1 107 0 50 alpha 1 0.5 1"));
    EXPECT_THAT(Printed("sprite M1 207 0 "), ElementsAre("sprite M1 207 0 10 alpha 1 0.5 1"));

    // A layer that names the symbols itself is asked for every cell, and so is the host.
    testHost.printed.clear();
    game.Symbol->GetName.Wrap([](Previous<&Symbol::GetName> previous, Symbol& self, int reel, int segment, std::string_view sprite) {
        self.game.Print("named {} {}", reel, segment);
        return previous(self, reel, segment, sprite);
    });
    draw();
    EXPECT_EQ(Printed("named").size(), 15);
    EXPECT_EQ(Printed("name ").size(), 15);
}

TEST_F(SymbolTest, TheRestingSymbolsKeepTheirLooksOnlyWhileWhatTheyAreMadeOfStays) {
    testHost.main.sprites = {"M1", "M2", "M3"};
    testHost.attributes[4] = "Oversized";
    DrawSymbols& draw = *game.MainUtility->DrawSymbols;
    draw();
    const auto offsetM2 = [&](double x, double y) { game.Settings2->symbolOffsets["M2"].offset = Point{x, y}; };
    // Each change, made between two frames and on top of the ones before, shows in the next frame.
    const struct {
        std::function<void()> change;
        std::string line;
        std::size_t count;
    } cases[] = {
        {[] {}, "sprite M3 400 200 20 alpha 1 1 1", 1},
        {[&] { game.LYT.Set("SPRITE_PROPERTIES.M1.All.xOffset", 7); }, "sprite M1 407 0 10 alpha 1 1 1", 1},
        {[&] { game.Settings2->horizontalSymbolScale = 0.5; }, "sprite M1 407 0 10 alpha 1 0.5 1", 1},
        {[&] { offsetM2(3, 4); }, "sprite M2 403 104 10 alpha 1 0.5 1", 1},
        {[&] { offsetM2(5, 6); }, "sprite M2 405 106 10 alpha 1 0.5 1", 1},
        // The host names the second row's symbol as the first's, so it takes that name's offset.
        {[&] { testHost.symbolNames[3] = "M1"; }, "sprite M2 407 100 10 alpha 1 0.5 1", 1},
        {[&] { testHost.attributes.erase(4); }, "sprite M3 400 200 10 alpha 1 0.5 1", 1},
        {[&] { testHost.main.sprites.erase("M3"); }, "sprite M3", 0},
        {[&] { testHost.main.sprites.insert("M3"); }, "sprite M3 400 200 10 alpha 1 0.5 1", 1},
        {[&] { game.LYT.Set("LAYERS.SymbolStatic", 11); }, "sprite M1 407 0 11 alpha 1 0.5 1", 1},
        {[&] { game.LYT.Set("WINCYCLE.MONOCHROME.DRAW_MONOCHROME", true); }, "sprite M1 407 0 11 alpha 1 0.5 1", 1},
        {[&] { game.Symbol->DrawWincycleMonochrome = true; }, "sprite M1 407 0 11 alpha 1 0.5 1 MONOCHROME", 1},
    };
    for (std::size_t at = 0; at < std::size(cases); ++at) {
        cases[at].change();
        testHost.printed.clear();
        draw();
        EXPECT_EQ(Printed(cases[at].line).size(), cases[at].count) << "change " << at;
    }
}

// Where the library's pass draws the cells itself and the surface hands its sprites straight to the host, a resting frame
// draws a reel's cells as the frame before drew them only while all that they were drawn from stays: whatever changes
// between two frames shows in the next, as a frame drawn with nothing kept shows it.
TEST_F(SymbolTest, TheRestingReelsFollowWhatTheyAreDrawnFromFromFrameToFrame) {
    game.MainStage->DrawSprite = HostDrawSprite;
    testHost.main.sprites = {"M1", "M2", "M3"};
    DrawSymbols& draw = *game.MainUtility->DrawSymbols;
    const auto frame = [&] {
        testHost.log.clear();
        draw();
        return testHost.log.Starting("Main.DrawSprite ");
    };
    Grid<SymbolCell>& cells = *game.Utility().symbolAttr;
    const FrameChange steps[] = {
        {"nothing", [] {}},
        {"a cell's name", [&] { cells[2][1].name = "M3"; }},
        {"a cell hidden", [&] { cells[3][2].show = false; }},
        {"a name's offset", [&] { game.LYT.Set("SPRITE_PROPERTIES.M1.All.xOffset", 7); }},
        {"a symbol shown", [&] { game.Utility().VisibleSymbols[4][2] = 2; }},
        // Art over each cell, on the layer of the symbol that the pass says the cell shows; the changes after it are drawn
        // with it.
        {"art over the cells",
         [&] {
             testHost.main.sprites.insert("Over");
             DrawOverCells(symbol(), [](Symbol& self, int reel, int segment, const int* shown) {
                 self.game.MainStage->DrawSprite("Over", reel, segment, shown ? *shown : -1, {}, nullptr, 1, 1);
             });
         }},
        {"a cell's point", [&] { game.Settings2->reel[5][3].x += 5; }},
        {"an oversized symbol", [&] { testHost.attributes[4] = "Oversized"; }},
        {"the static layer", [&] { game.LYT.Set("LAYERS.SymbolStatic", 11); }},
        {"a sprite gone", [&] { testHost.main.sprites.erase("M2"); }},
    };
    ExpectKeptFramesFollow(draw, frame, steps);
}

// Counts the calls of the hooks that it watches.
struct CallCounter final : Probe {
    int calls = 0;
    void Enter(const AnyHook&, std::source_location) override { ++calls; }
    void Leave(const AnyHook&) noexcept override {}
};

// The resting drawer names a cell by its symbol without asking GetSpriteForSegment only while no probe watches it: a watched
// one is asked for the cells that the frame draws, and the frame draws the same.
TEST_F(SymbolTest, AWatchedSpriteNameIsAskedForTheRestingCells) {
    game.MainStage->DrawSprite = HostDrawSprite;
    testHost.main.sprites = {"M1", "M2", "M3"};
    DrawSymbols& draw = *game.MainUtility->DrawSymbols;
    const auto frame = [&] {
        testHost.log.clear();
        draw();
        return testHost.log.Starting("Main.DrawSprite ");
    };
    const std::vector<std::string> plain = frame();
    ASSERT_FALSE(plain.empty());
    CallCounter watch;
    draw.GetSpriteForSegment.probe = &watch;
    EXPECT_EQ(frame(), plain);
    EXPECT_GE(watch.calls, static_cast<int>(plain.size()));
    draw.GetSpriteForSegment.probe = nullptr;
}

TEST_F(SymbolTest, MoviePatternsPreferTheShortestAndThenThePrefix) {
    Tree section = Tree::Table();
    section.Set("W*.All.width", 2);
    section.Set("W*.All.height", 2);
    section.Set("*z.All.width", 3);
    section.Set("*z.All.height", 3);
    game.LYT.Set("MOVIE_PROPERTIES", section);
    EXPECT_EQ(symbol().GetAnimationProperties("Wxz").scaleX, 2);
    EXPECT_TRUE(game.LYT.Has("MOVIE_PROPERTIES.Wxz"));

    section = Tree::Table();
    section.Set("Wx*.All.width", 2);
    section.Set("Wx*.All.height", 2);
    section.Set("*z.All.width", 3);
    section.Set("*z.All.height", 3);
    game.LYT.Set("MOVIE_PROPERTIES", section);
    EXPECT_EQ(symbol().GetAnimationProperties("Wxz").scaleX, 3);
}

TEST_F(SymbolTest, MovieEntriesAndTheStageScaleShapeAMovie) {
    game.Settings2->horizontalAnimationScale = 0.7;
    Tree entry = Tree::Table();
    entry.Set("All.width", 1.2);
    entry.Set("All.height", 0.8);
    entry.Set("All.xBridgeAdditionalScale", 2);
    entry.Set("Bonus.xOffset", 40);
    entry.Set("Bonus.yOffset", 20);
    game.LYT.Set("MOVIE_PROPERTIES.Big", entry);
    const AssetProperties main = symbol().GetAnimationProperties("Big");
    EXPECT_DOUBLE_EQ(main.scaleX, 2.4);
    EXPECT_DOUBLE_EQ(main.scaleY, 1.6);

    game.Settings2->scale = StageScale{.pair = Point{1, 1}, .stages = {{"Bonus", {0.5, 0.5}}}};
    game.Stage = game.BonusStage;
    const AssetProperties bonus = symbol().GetAnimationProperties("Big");
    EXPECT_EQ(bonus.x, 20);
    EXPECT_EQ(bonus.y, 10);
    // The bonus entry has no width: the settings' movie scales stand.
    EXPECT_DOUBLE_EQ(bonus.scaleX, 0.7);
}

TEST_F(SymbolTest, AMoviePopsUpUnlessItIsOversized) {
    testHost.main.movies = {"M1Win"};
    game.Settings2->horizontalAnimationScale = game.Settings2->verticalAnimationScale = 1;
    game.Settings2->symbolAnimationOffset = {10, 10};
    EXPECT_TRUE(symbol().Animate(1, 2, "M1Win", false, {}, 1.5, 1.5, -30, -20));
    symbol().Animate(1, 2, "M1Win", true, {}, 1.5, 1.5, -30, -20);
    EXPECT_FALSE(symbol().Animate(1, 2, "Missing", false));
    EXPECT_THAT(Printed("movie"), ElementsAre("movie M1Win -15 95 30 1.5 1.5", "movie M1Win -35 65 30 1 1"));
    EXPECT_FALSE(symbol().AnimateStatic(1, 2, "M1", false, {}, 2, 2));
}

// A movie's properties are kept from pass to pass: a change of the settings, the stage's scale or the layout in between
// shows in the next pass.
TEST_F(SymbolTest, AMoviesKeptPropertiesFollowWhatTheyAreMadeOf) {
    testHost.main.movies = {"M1Win"};
    Settings& settings = *game.Settings2;
    settings.horizontalAnimationScale = settings.verticalAnimationScale = 1;
    settings.symbolAnimationOffset = {0, 0};
    settings.scale = StageScale{.pair = Point{1, 1}};
    const auto pass = [&] {
        const AnimationPass open(symbol());
        symbol().Animate(1, 2, "M1Win", false);
    };
    pass();
    pass();
    settings.horizontalAnimationScale = 2;
    pass();
    game.LYT.Set("MOVIE_PROPERTIES.M1Win.All.xOffset", 10);
    game.LYT.Set("MOVIE_PROPERTIES.M1Win.All.yOffset", 0);
    pass();
    settings.scale = StageScale{.pair = Point{3, 3}};
    pass();
    EXPECT_THAT(Printed("movie"), ElementsAre("movie M1Win 0 100 30 1 1", "movie M1Win 0 100 30 1 1", "movie M1Win 0 100 30 2 1",
                                              "movie M1Win 10 100 30 2 1", "movie M1Win 30 100 30 2 1"));
}

// A pass keeps what the last one learnt of a movie, so a change between two passes must show in the second.
TEST_F(SymbolTest, APassLearnsAMoviesPropertiesAgainOnceWhatShapesThemChanges) {
    testHost.main.movies = {"M1Win"};
    game.Settings2->horizontalAnimationScale = game.Settings2->verticalAnimationScale = 1;
    const auto drawn = [&] {
        const AnimationPass pass(symbol());
        symbol().Animate(1, 2, "M1Win", false);
        symbol().Animate(1, 2, "M1Win", false);
        return Printed("movie").back();
    };
    EXPECT_THAT(drawn(), EndsWith(" 1 1"));
    Settings& settings = *game.Settings2;
    const struct {
        std::function<void()> change;
        std::string scales;
    } cases[] = {
        {[&] { settings.horizontalAnimationScale = 2; }, " 2 1"},
        {[&] { game.LYT.Set("MOVIE_PROPERTIES.M1Win.All.width", 3), game.LYT.Set("MOVIE_PROPERTIES.M1Win.All.height", 4); }, " 3 4"},
        {[&] {
             settings.animationsLayout = true, settings.symbolAnimationScale = {5, 6}, game.LYT.Erase("MOVIE_PROPERTIES");
         },
         " 5 6"},
        {[&] {
             settings.symbolAnimationScale = {7, 8};
         },
         " 7 8"},
    };
    for (const auto& [change, scales] : cases) {
        change();
        EXPECT_THAT(drawn(), EndsWith(scales)) << scales;
    }
}

TEST_F(SymbolTest, RewindingTakesTheCellsNames) {
    testHost.main.movies = {"M1Win"};
    symbol().RewindAllSymbolAnimation("", "Win");
    EXPECT_EQ(testHost.log.Starting("Main.RewindMovie").size(), 5);
    EXPECT_FALSE(symbol().AnimationExists(1, 1));
}

TEST_F(SymbolTest, TheAnimateStatesTurnMonochromeOnAndOff) {
    testHost.main.sprites = {"M1"};
    testHost.main.shaders = {"MONOCHROMESHADER"};
    game.LYT.Set("PRESENTATION.ANIMATE.MONOCHROME.DRAW_MONOCHROME", true);
    game.LYT.Set("PRESENTATION.ANIMATE.MONOCHROME.MAIN_DESATURATION", 0.8);
    game.Event->Trigger("Mainanimate:Start");
    EXPECT_THAT(testHost.log.Starting("Main.MONOCHROME"), ElementsAre("Main.MONOCHROME monochromaticRatio 0.8"));
    symbol().Draw(1, 1, "M1");
    game.Event->Trigger("Mainanimate:End");
    symbol().Draw(1, 1, "M1");
    EXPECT_THAT(Printed("sprite"), ElementsAre("sprite M1 0 0 10 alpha 1 1 1 MONOCHROME", "sprite M1 0 0 10 alpha 1 1 1"));
    // Without the switch the flags never change.
    game.Event->Trigger("MainwinCycle:Start");
    EXPECT_FALSE(symbol().DrawWincycleMonochrome);
}

}  // namespace
}  // namespace rw::test
