// Five reels of three rows with art drawn at 224 x 224 a cell, and without the template's meter panel.
#include "common/Library/Settings.h"
#include "families/QIM060/QIM060.h"

namespace rw {
namespace {

void Load(Game& game) {
    Settings& settings = *game.Settings_Definition;
    host::Scenes& scenes = LayoutScenes(game);
    settings.symbolImageWidth = settings.symbolImageHeight = 224;
    settings.symbolAnimationWidth = settings.symbolAnimationHeight = 224;
    settings.animationsLayout = false;
    // Both corners are read with the x query, as the family's scenes give them.
    settings.reelStripStart = {scenes.GetSceneX("REELS_TOP_LEFT", "X"), scenes.GetSceneX("REELS_TOP_LEFT", "Y")};
    WithoutMeterPoints(settings);
    settings.messageArea = MessageAreas{{125, 780}, {720, 780}, {1287, 780}};
    settings.doubleUpButton = PanelPoint{118, 819};
    settings.denomButton = PanelPoint{1304, 819};
    settings.symbolOffsets.clear();
    for (const char* symbol : {"WW", "M1", "M2", "M3", "M4", "B1"}) settings.symbolOffsets[symbol] = {Point{}, Point{}};
}

const Module module{"16X10_3X5_SETTINGS", Load};

}  // namespace
}  // namespace rw
