// The five-by-three template with the cell, dividers and spin overlay at the layout's symbol scale, and the reel strip placed
// so that the scaled reel area keeps the centre of the layout's. The record has no background scale.
#include <cmath>

#include "common/Library/LayoutArtSources.h"
#include "common/Library/Settings.h"
#include "common/Library/SettingsCells.h"
#include "games/QIM231/QIM231.h"

namespace rw {
namespace {

// The scene's reel area, shrunk to the record's cell and dividers, about its own centre; read afresh on every calculation,
// since the respin changes the sizes.
void CentreReelStrip(Settings& self, const List<int>& reels, std::optional<std::string_view>) {
    host::Scenes& scenes = LayoutScenes(self.game);
    const int count = reels.size();
    const double rows = reels.empty() ? 0 : reels[1];
    self.reelStripStart.x =
        scenes.GetSceneX("REELS_TOP_LEFT", "X") + ((scenes.GetSceneWidth("SYMBOL", "WIDTH") - self.symbolWidth) * count +
                                                   (scenes.GetSceneWidth("DIVIDER", "WIDTH") - self.dividerWidth) * (count - 1)) /
                                                      2;
    self.reelStripStart.y =
        scenes.GetSceneY("REELS_TOP_LEFT", "Y") + (scenes.GetSceneHeight("SYMBOL", "HEIGHT") - self.symbolHeight) * rows / 2;
    CalculateCellsWithoutBackgroundScales(self, reels, {});
}

void Load(Game& game) {
    Settings& settings = *game.Settings_Definition;
    settings.printsPackagePath = false;
    host::Scenes& scenes = LayoutScenes(game);
    ScaleCellToScene(settings, SymbolSceneScale(game));
    settings.dividerHeight = 0;
    ReadSymbolArtSizes(settings, scenes, false, true);
    SpinOverlaySize& overlay = settings.Ext<SpinOverlaySize>();
    overlay.spinOverlayImageWidth = scenes.GetSceneInt("SPIN_OVERLAY", "IMAGEWIDTH");
    overlay.spinOverlayImageHeight = scenes.GetSceneInt("SPIN_OVERLAY", "IMAGEHEIGHT");
    const BackgroundSize background{scenes.GetSceneWidth("GAME_BG", "WIDTH"), scenes.GetSceneHeight("GAME_BG", "HEIGHT"), 1536, 768};
    settings.backgroundDimensions["Main"] = settings.backgroundDimensions["Bonus"] = background;
    settings.symbolAnimationOffset = ScenePoint(scenes, "ANIMATION_OFFSET");
    SetPointKey(settings, "bonusAnimationOffset", ScenePoint(scenes, "BONUS_ANIMATION_OFFSET"));
    settings.transitionOffset = {};
    settings.animationsLoop = true;
    settings.groupedPaylines = true;
    settings.banner = PanelPoint{.x = 0, .y = 0, .z = 5};
    settings.doubleUpButton = settings.gameOptionsButton = settings.denomButton = settings.autoPlayButton = std::nullopt;
    SetPointKey(settings, "totalWinFont", {725, 315});
    settings.symbolOffsets.clear();
    settings.CalculateSettings = CentreReelStrip;
}

const Module module{"16X10_3X5_SETTINGS", Load};

}  // namespace

void ScaleCellToScene(Settings& settings, double scale) {
    host::Scenes& scenes = LayoutScenes(settings.game);
    settings.symbolWidth = std::floor(scenes.GetSceneWidth("SYMBOL", "WIDTH") * scale);
    settings.symbolHeight = std::floor(scenes.GetSceneHeight("SYMBOL", "HEIGHT") * scale);
    settings.dividerWidth = std::floor(scenes.GetSceneWidth("DIVIDER", "WIDTH") * scale);
    SpinOverlaySize& overlay = settings.Ext<SpinOverlaySize>();
    overlay.spinOverlayWidth = std::floor(scenes.GetSceneWidth("SPIN_OVERLAY", "WIDTH") * scale);
    overlay.spinOverlayHeight = std::floor(scenes.GetSceneHeight("SPIN_OVERLAY", "HEIGHT") * scale);
}

}  // namespace rw
