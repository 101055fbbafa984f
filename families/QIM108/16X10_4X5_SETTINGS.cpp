// The four-by-five template with every point read from the layout's tags, each on its layer of LAYERS (the free-game
// counters and the retrigger pop-up on those of LAYERS.Bonus), and none of the template's gauges, labels or buttons.
#include "common/Library/PanelReader.h"
#include "families/QIM108/QIM108.h"

namespace rw {
namespace {

void Load(Game& game) {
    Settings& settings = *game.Settings_Definition;
    const PanelReader read{LayoutScenes(game)};
    host::Scenes& scenes = read.scenes;
    settings.symbolImageWidth = scenes.GetSceneInt("SYMBOL", "IMAGEWIDTH");
    settings.symbolImageHeight = scenes.GetSceneInt("SYMBOL", "IMAGEHEIGHT");
    settings.dividerWidth = scenes.GetSceneX("DIVIDER", "WIDTH");
    settings.dividerHeight = scenes.GetSceneY("DIVIDER", "HEIGHT");
    settings.symbolAnimationScale = {scenes.GetSceneX("SYMBOL_ANIM_SCALE", "X"), scenes.GetSceneY("SYMBOL_ANIM_SCALE", "Y")};
    settings.symbolAnimationOffset = {0, 0};
    settings.animationsLayout = true;
    settings.animationsLoop = true;
    settings.animationsShouldScale = false;
    settings.groupedPaylines = false;
    settings.reelOffsets = List<Point>::Filled(5);
    ReadLayoutPanel(settings, read);
    settings.background = read.XY("BACKGROUND", read.Layer("Background"));
    settings.backgroundX = scenes.GetSceneX("BACKGROUND", "X");
    settings.backgroundY = scenes.GetSceneY("BACKGROUND", "Y");
    settings.bezel = read.XY("BEZEL", read.Layer("Bezel"));
    const int retrigger = read.BonusLayer("RetriggerMovie");
    settings.retrigger = read.At("RETRIGGER", "OFFSET_X", "OFFSET_Y", retrigger);
    settings.retriggerFont = read.Aligned("RETRIGGER.FONT", retrigger);
    settings.retriggerLimitFont = read.Aligned("RETRIGGER.LIMIT_FONT", retrigger);
    settings.retriggerCapFont = read.Aligned("RETRIGGER.CAP_FONT", retrigger);
    settings.FeatureIndicators = -1;

    // What the template has and the family does not. The background sizes stay: the platforms scale the art by them.
    settings.symbolOffsets.clear();
    for (std::optional<PanelPoint>* point :
         {&settings.leftGauge, &settings.rightGauge, &settings.creditLabel, &settings.winLabel, &settings.betLabel,
          &settings.informationMeter, &settings.doubleUpButton, &settings.gameOptionsButton, &settings.denomButton,
          &settings.autoPlayButton, &settings.creditsSummary})
        point->reset();
    settings.Ext<StackAnticipationOffset>().stackAntiOffset = {0, 0};
}

const Module module{"16X10_4X5_SETTINGS", Load};

}  // namespace
}  // namespace rw
