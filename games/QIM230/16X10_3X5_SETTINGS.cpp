// The family's record with 224 by 192 art, the symbol movies placed by the layout's "SYMBOL" offsets, and the four pieces
// of the win frame placed by the layout's "WINBOX" tags.
#include "common/Library/Settings.h"
#include "features/CLUSTERTALLEX/ClusterTallex.h"

namespace rw {
namespace {

constexpr double ArtWidth = 224, ArtHeight = 192;

void Load(Game& game) {
    Settings& settings = *game.Settings_Definition;
    host::Scenes& scenes = LayoutScenes(game);
    settings.symbolImageWidth = settings.symbolAnimationWidth = ArtWidth;
    settings.symbolImageHeight = settings.symbolAnimationHeight = ArtHeight;
    settings.symbolAnimationOffset = {scenes.GetSceneFloat("SYMBOL", "ANIMATIONOFFSETX"),
                                      scenes.GetSceneFloat("SYMBOL", "ANIMATIONOFFSETY")};
    // Both offsets through the horizontal query, as the family reads its pieces.
    const auto piece = [&scenes](std::string_view tag) { return Point{scenes.GetSceneX(tag, "X_OFF"), scenes.GetSceneX(tag, "Y_OFF")}; };
    FrameOffsets& frame = settings.Ext<ClusterSettings>().frameOffset;
    frame.left = piece("WINBOX.LEFT");
    frame.right = piece("WINBOX.RIGHT");
    frame.topShort = piece("WINBOX.TOP");
    frame.bottomShort = piece("WINBOX.BOTTOM");
}

const Module module{"16X10_3X5_SETTINGS", Load};

}  // namespace
}  // namespace rw
