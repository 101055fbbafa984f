// The common five-by-three template with smaller symbol art, no feature meters, and the group frame's pieces.
#include "common/Library/Settings.h"
#include "families/QIM169/QIM169.h"
#include "host/Host.h"

namespace rw {
namespace {

// Each entry ties a member pointer to its layout tag, so Load fills a piece's offset and scale
// through the same kind of pointer that DrawGroupedWinboxes later reads them by. A member without
// an entry here is not loaded from the layout.
constexpr std::pair<Point FrameOffsets::*, std::string_view> Tags[] = {
    {&FrameOffsets::left, "WINBOX.LEFT"},
    {&FrameOffsets::right, "WINBOX.RIGHT"},
    {&FrameOffsets::topShort, "WINBOX.TOP_SHORT"},
    {&FrameOffsets::topLeft, "WINBOX.TOP_LEFT"},
    {&FrameOffsets::topRight, "WINBOX.TOP_RIGHT"},
    {&FrameOffsets::topLong, "WINBOX.TOP_LONG"},
    {&FrameOffsets::bottomShort, "WINBOX.BOTTOM_SHORT"},
    {&FrameOffsets::bottomLeft, "WINBOX.BOTTOM_LEFT"},
    {&FrameOffsets::bottomRight, "WINBOX.BOTTOM_RIGHT"},
    {&FrameOffsets::bottomLong, "WINBOX.BOTTOM_LONG"},
};

void Load(Game& game) {
    Settings& settings = *game.Settings_Definition;
    host::Scenes& scenes = LayoutScenes(game);
    settings.symbolImageWidth = 212;
    settings.symbolImageHeight = 192;
    settings.symbolAnimationWidth = 212;
    settings.symbolAnimationHeight = 192;
    settings.symbolOffsets.clear();
    // A value of -1 falls under the phone's test for zero or less in Customize, which then keeps
    // the plain lines button and leaves the meter rows where they are.
    settings.FeatureIndicators = -1;
    FrameOffsets& offsets = settings.Ext<ClusterSettings>().frameOffset;
    // The scales reuse the offsets' type, x and y being factors here: 1 leaves a piece's size as
    // it is.
    FrameOffsets& scales = settings.Ext<FrameScales>().frameScale;
    for (const auto& [entry, tag] : Tags) {
        offsets.*entry = {scenes.GetSceneX(tag, "X_OFF"), scenes.GetSceneX(tag, "Y_OFF")};
        scales.*entry = {scenes.GetSceneFloat(tag, "X_SCALE"), scenes.GetSceneFloat(tag, "Y_SCALE")};
    }
}

const Module module{"16X10_3X5_SETTINGS", Load};

}  // namespace
}  // namespace rw
