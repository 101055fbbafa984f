// The cabinet's own layout loader, in place of any earlier one: the framework's sections and asset scales, rebuilt whole on
// every load, without the scaled web build's extra asset scale.
#include "common/Library/Layout.h"

#include "common/Game.h"

namespace rw {
namespace {

void LoadLayout(Game& game) {
    LoadLayoutTable(game, false);
}

void Load(Game& game) {
    game.LoadLYT = LoadLayout;
    game.LoadLYT();
}

const Module module{"Platform/Prototype/Publisher/FERNWICK/Library/Layout", Load};

}  // namespace
}  // namespace rw
