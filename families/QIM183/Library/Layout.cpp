// The layout table as the framework loads it, without the scaled build's extra scale on the asset entries: this family's
// scaled build draws its assets at one scale.
#include "common/Library/Layout.h"

#include "common/Game.h"

namespace rw::QIM183 {
namespace {

void LoadLayout(Game& game) {
    LoadLayoutTable(game, false);
}

void Load(Game& game) {
    game.LoadLYT = LoadLayout;
    game.LoadLYT();
}

const Module module{"Library/Layout", Load};

}  // namespace
}  // namespace rw::QIM183
