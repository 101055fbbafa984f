// QIM056's six-by-four record, whose bezels, symbol art, panel and added keys this game shares, without a symbol offset for
// the bonus symbol.
#include "common/Game.h"
#include "common/Library/Settings.h"

namespace rw {
namespace {

void Load(Game& game) {
    game.Settings_Definition->symbolOffsets.clear();
}

const Module module{"16X9_4X6_SETTINGS", Load};

}  // namespace
}  // namespace rw
