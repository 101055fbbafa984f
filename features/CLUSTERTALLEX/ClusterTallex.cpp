// The offsets of the cluster frame's pieces, read from the layout's WINBOX scene keys.
#include "features/CLUSTERTALLEX/ClusterTallex.h"

namespace rw {

// Fills the ten offsets that DrawFramePieces later adds to a cell's position. A tag such as LEFT
// becomes the scene item WINBOX.LEFT, whose X_OFF and Y_OFF overwrite that piece's point in the
// given settings, so a changed layout shows only after another call.
void ReadFrameOffsets(Game& game, Settings& settings) {
    host::Scenes& scenes = LayoutScenes(game);
    FrameOffsets& offsets = settings.Ext<ClusterSettings>().frameOffset;
    const auto read = [&](Point& offset, std::string_view tag) {
        const std::string item = Cat("WINBOX.", tag);
        offset = {scenes.GetSceneFloat(item, "X_OFF"), scenes.GetSceneFloat(item, "Y_OFF")};
    };
    read(offsets.left, "LEFT");
    read(offsets.right, "RIGHT");
    read(offsets.topShort, "TOP_SHORT");
    read(offsets.topLeft, "TOP_LEFT");
    read(offsets.topRight, "TOP_RIGHT");
    read(offsets.topLong, "TOP_LONG");
    read(offsets.bottomShort, "BOTTOM_SHORT");
    read(offsets.bottomLeft, "BOTTOM_LEFT");
    read(offsets.bottomRight, "BOTTOM_RIGHT");
    read(offsets.bottomLong, "BOTTOM_LONG");
}

}  // namespace rw
