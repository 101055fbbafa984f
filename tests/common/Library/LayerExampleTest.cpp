// A family layer written as the design shows one, over a win cycle that a feature layer makes.
#include "common/Library/Stage.h"
#include "common/Library/State.h"
#include "common/MainStates/WinCycle.h"
#include "tests/common/TestHost.h"

namespace rw::test {
namespace {

void DrawSprite(WinCycle& self, int reel, int segment, std::string_view sprite, std::optional<int> layer) {
    self.game.Stage->DrawSprite(sprite, 100 * reel, 100 * segment, layer.value_or(1), {}, nullptr, 1, 1);
}

void LoadFeature(Game& game) {
    const Ref<WinCycle> winCycle = game.Make<WinCycle>("winCycle");
    winCycle->DrawSymbolSpriteAtPosition = DrawSprite;
    game.MainStates.Add(winCycle);
}

const Module feature{"features/EXAMPLE", "MainStates/MainWinCycle", LoadFeature};

namespace family {

// The bonus symbol has art of its own while it wins.
void DrawBonusVariant(Previous<&WinCycle::DrawSymbolSpriteAtPosition> previous, WinCycle& self, int reel, int segment,
                      std::string_view sprite, std::optional<int> layer) {
    previous(self, reel, segment, sprite == "B1" ? "B1Bonus" : sprite, layer);
}

void Load(Game& game) {
    WinCycle& winCycle = *game.MainStates.Slot<WinCycle>("winCycle");
    winCycle.CelebrationMovie = "Celebration";
    winCycle.DrawSymbolSpriteAtPosition.Wrap(DrawBonusVariant);
}

const Module module{"families/EXAMPLE", "MainStates/MainWinCycle", Load};

}  // namespace family

TEST(Layers, AFamilyWrapsWhatTheLayersBeforeItMade) {
    TestHost testHost;
    testHost.slot.movies.insert("B1");  // a win movie, so that the game is not the reduced one
    const auto game = host::LoadGame(testHost.host, {.layers = {{"common"}, {"features/EXAMPLE"}, {"families/EXAMPLE"}}});
    testHost.log.clear();
    WinCycle& winCycle = *game->MainStates.Slot<WinCycle>("winCycle");
    winCycle.DrawSymbolSpriteAtPosition(2, 1, "B1");
    winCycle.DrawSymbolSpriteAtPosition(3, 0, "M1");
    EXPECT_EQ(winCycle.CelebrationMovie, "Celebration");
    EXPECT_THAT(testHost.log.lines, testing::ElementsAre("Main.DrawSprite B1Bonus 200 100 1", "Main.DrawSprite M1 300 0 1"));
}

// The layer guide's first family: its celebration in a module of the framework's path, and the same again in the
// development platform's path, which runs after the platform's own.
void Fireworks(Game& game) {
    game.MainStates.Slot<WinCycle>("winCycle")->CelebrationMovie = "MobileCelebration_Fireworks";
}

const Module fireworks{"families/GUIDE", "MainStates/MainWinCycle", Fireworks};
const Module prototypeFireworks{"families/GUIDE", "Platform/Prototype/MainStates/MainWinCycle", Fireworks};

TEST(Layers, APlatformsModuleSetsAMemberAfterTheFamilysAndTheFamilysModuleOfThePlatformPathAfterThat) {
    for (const bool platformPath : {false, true}) {
        SCOPED_TRACE(platformPath);
        TestHost testHost;
        testHost.slot.movies.insert("B1");
        std::vector<Layer> layers = {{"common"}, {"families/GUIDE"}};
        if (!platformPath) layers.back().only = {"MainStates/MainWinCycle"};
        const auto game = host::LoadGame(testHost.host, {.layers = layers, .hasBonus = true});
        const std::string expected = platformPath ? "MobileCelebration_Fireworks" : "Celebration";
        EXPECT_EQ(game->MainStates.winCycle->CelebrationMovie, expected);
        EXPECT_EQ(game->BonusStates.winCycle->CelebrationMovie, expected);
    }
}

}  // namespace
}  // namespace rw::test
