// A standard geometry as it stands; a game's settings module starts from the same template and states its differences.
#include "common/Library/Settings.h"

namespace rw {
namespace {

void Load(Game& game) {
    MakeSettings(game, Geometry::k34443);
}

const Module module{"34443_SETTINGS", Load};

}  // namespace
}  // namespace rw
