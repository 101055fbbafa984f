// A royal symbol stays on screen for the first 1.25 s of its explosion, under its explode movie; other symbols go at once.
#include "common/Game.h"
#include "common/Library/Symbol.h"
#include "common/Library/VisibleSymbolAttr.h"
#include "features/TUMBLING/Tumbling.h"

namespace rw {
namespace {

constexpr double RoyalHold = 1.25;

void HideExplodingStatic(Previous<&Explode::HideExplodingStatic> previous, Explode& self, int reel, int segment) {
    Game& game = self.game;
    const bool held = self.explodeStart && game.Now() - *self.explodeStart <= RoyalHold;
    if (!held || !CellCarries(game, reel, segment, "Royal")) previous(self, reel, segment);
}

void Load(Game& game) {
    game.MainStates.Slot<Explode>("explode")->HideExplodingStatic.Wrap(HideExplodingStatic);
}

const Module module{"MainStates/MainExplode", Load};

}  // namespace
}  // namespace rw
