// The shared template's changes: the family has no keys of its own.
#include "common/Library/Settings.h"
#include "families/QIM037/QIM037.h"

namespace rw {
namespace {

void Load(Game& game) {
    ChangeFamilySettings(game, ScreenFamily::QIM043);
}

const Module module{"16X10_3X5_SETTINGS", Load};

}  // namespace
}  // namespace rw
