// The family's 3-4-4-4-3 settings with movies at the layout's scale and four choice areas.
#include "common/Game.h"
#include "families/QIM098/Settings34443.h"

namespace rw {
namespace {

constexpr int Choices = 4;

void Load(Game& game) {
    Settings34443WithLayoutMovies(game, Choices);
}

const Module module{"34443_SETTINGS", Load};

}  // namespace
}  // namespace rw
