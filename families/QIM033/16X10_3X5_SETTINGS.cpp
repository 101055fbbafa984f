// The five-by-three template with the character, the loot-line panel and the doors placed by the layout.
#include "families/QIM032/QIM032.h"

namespace rw {
namespace {

void Load(Game& game) {
    LoadLootPickSettings(game, PickFamily::Doors);
}

const Module module{"16X10_3X5_SETTINGS", Load};

}  // namespace
}  // namespace rw
