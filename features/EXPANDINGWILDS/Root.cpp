// The pack's root: its components, its expansion records, then the feature state, which sets itself up as it loads.
#include "common/Game.h"

namespace rw {
namespace {

void Load(Game& game) {
    game.Load({"AssetComponents", "ExpansionTypes", "ExpandingWilds"});
}

const Module module{"Root", Load};

}  // namespace
}  // namespace rw
