// The standard template with the cluster frame's offsets from the layout.
#include "features/CLUSTERTALLEX/ClusterTallex.h"

namespace rw {
namespace {

void Load(Game& game) {
    ReadFrameOffsets(game, *game.Settings_Definition);
}

const Module module{"16X10_3X5_SETTINGS", Load};

}  // namespace
}  // namespace rw
