// The three-by-five template with the symbol image and animation sizes from the layout, plain-named win movies, no meter
// points and no banner point, and the capture boxes' offset.
#include "common/Library/Settings.h"
#include "families/QIM205/QIM205.h"

namespace rw {
namespace {

void Load(Game& game) {
    Settings& settings = *game.Settings_Definition;
    host::Scenes& scenes = LayoutScenes(game);
    settings.symbolImageWidth = scenes.GetSceneFloat("SYMBOL", "IMAGEWIDTH");
    settings.symbolImageHeight = scenes.GetSceneFloat("SYMBOL", "IMAGEHEIGHT");
    settings.symbolAnimationWidth = scenes.GetSceneFloat("SYMBOL", "ANIMWIDTH");
    settings.symbolAnimationHeight = scenes.GetSceneFloat("SYMBOL", "ANIMHEIGHT");
    settings.animationsLoop = true;
    for (std::optional<PanelPoint>* point :
         {&settings.leftGauge, &settings.rightGauge, &settings.creditDisplay, &settings.creditMeter, &settings.creditLabel,
          &settings.winDisplay, &settings.winMeter, &settings.winLabel, &settings.betDisplay, &settings.betMeter, &settings.betLabel,
          &settings.informationMeter, &settings.totalSpins, &settings.spinsPlayed, &settings.spinsMeter, &settings.banner})
        point->reset();
    settings.Ext<CaptureBoxOffset>().offset = {scenes.GetSceneX("CAPTURE_BOX_OFFSET", "X"), scenes.GetSceneY("CAPTURE_BOX_OFFSET", "Y")};
}

const Module module{"16X10_3X5_SETTINGS", Load};

}  // namespace
}  // namespace rw
