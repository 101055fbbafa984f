// The four-by-four grid of sixteen reels: the template with the background cut from a source image of the layout's size,
// and the win frame's pieces placed from the layout.
#include "common/Library/Settings.h"

namespace rw {
namespace {

// The win frame's pieces, in the order their offsets are read.
constexpr std::array<std::pair<std::string_view, std::string_view>, 10> FramePieces{{{"left", "WINBOX.LEFT"},
                                                                                     {"right", "WINBOX.RIGHT"},
                                                                                     {"topShort", "WINBOX.TOP_SHORT"},
                                                                                     {"topLong", "WINBOX.TOP_LONG"},
                                                                                     {"topLeft", "WINBOX.TOP_LEFT"},
                                                                                     {"topRight", "WINBOX.TOP_RIGHT"},
                                                                                     {"bottomShort", "WINBOX.BOTTOM_SHORT"},
                                                                                     {"bottomLong", "WINBOX.BOTTOM_LONG"},
                                                                                     {"bottomLeft", "WINBOX.BOTTOM_LEFT"},
                                                                                     {"bottomRight", "WINBOX.BOTTOM_RIGHT"}}};

void Load(Game& game) {
    Settings& settings = *game.Settings_Definition;
    host::Scenes& scenes = LayoutScenes(game);
    const double sourceWidth = scenes.GetSceneFloat("BG_SRC_IMAGE", "WIDTH"), sourceHeight = scenes.GetSceneFloat("BG_SRC_IMAGE", "HEIGHT");
    const Point offset{scenes.GetSceneX("GAME_BG", "X"), scenes.GetSceneY("GAME_BG", "Y")};
    for (const std::string stage : {"Main", "Bonus"}) {
        BackgroundSize& size = settings.backgroundDimensions[stage];
        size.SrcImageWidth = sourceWidth;
        size.SrcImageHeight = sourceHeight;
        (*settings.backgroundOffsets)[stage] = offset;
    }
    // The y through the x query: the host answers the key whatever the axis.
    settings.reelStripStart = {scenes.GetSceneX("REELS_TOP_LEFT", "X"), scenes.GetSceneX("REELS_TOP_LEFT", "Y")};
    settings.animationsLayout = false;
    settings.symbolAnimationScale = {scenes.GetSceneX("SYMBOL_ANIM_SCALE", "X"), scenes.GetSceneY("SYMBOL_ANIM_SCALE", "Y")};
    settings.Keys.Set("fgAnticipateOffsets.x", 0);
    settings.Keys.Set("fgAnticipateOffsets.y", 0);
    for (const auto& [piece, tag] : FramePieces) {
        settings.Keys.Set(Cat("frameOffset.", piece, ".x"), scenes.GetSceneX(tag, "X_OFF"));
        settings.Keys.Set(Cat("frameOffset.", piece, ".y"), scenes.GetSceneX(tag, "Y_OFF"));
    }
    settings.fontOffset = PanelPoint{.x = 725, .y = 330};
    settings.FeatureIndicators = -1;
}

const Module module{"16X10_4X4_SETTINGS", Load};

}  // namespace
}  // namespace rw
