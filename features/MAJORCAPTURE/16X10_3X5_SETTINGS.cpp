// The standard template with the touch meter's glow points from the layout's CAPTURE_GLOW tag: X and Y of each capture
// number's sub-tag, from 1.
#include "common/Library/Layout.h"
#include "common/Library/Settings.h"
#include "features/MAJORCAPTURE/MajorCapture.h"

namespace rw {
namespace {

void Load(Game& game) {
    const Tree tag = TagAsTable(game, "CAPTURE_GLOW");
    List<Point>& glows = game.Settings_Definition->Ext<CaptureGlow>().captureGlow;
    glows.clear();
    for (int capture = 1; tag.Has(std::to_string(capture)); ++capture) {
        const std::string key = std::to_string(capture);
        glows.push_back({tag.At(key).Number("X", 0), tag.At(key).Number("Y", 0)});
    }
}

const Module module{"16X10_3X5_SETTINGS", Load};

}  // namespace
}  // namespace rw
