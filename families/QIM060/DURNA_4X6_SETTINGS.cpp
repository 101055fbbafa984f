// Six reels of four rows with art drawn at 196 x 148 a cell, and without the template's meter panel.
#include "common/Library/Settings.h"
#include "families/QIM060/QIM060.h"

namespace rw {
namespace {

void Load(Game& game) {
    Settings& settings = *game.Settings_Definition;
    host::Scenes& scenes = LayoutScenes(game);
    settings.symbolImageWidth = settings.symbolAnimationWidth = 196;
    settings.symbolImageHeight = settings.symbolAnimationHeight = 148;
    // Both corners are read with the x query, as the cabinets' scenes give them.
    settings.reelStripStart = {scenes.GetSceneX("REELS_TOP_LEFT", "X"), scenes.GetSceneX("REELS_TOP_LEFT", "Y")};
    WithoutMeterPoints(settings);
    settings.creditsSummary = std::nullopt;
    settings.messageArea = MessageAreas{{228, 653}, {550, 653}, {895, 653}};
    // The free-games symbol's movie is authored larger than its cell.
    settings.symbolOffsets = {{"FG", {Point{0, 0}, Point{-100, -74}}}};
}

const Module module{"DURNA_4X6_SETTINGS", Load};

}  // namespace
}  // namespace rw
