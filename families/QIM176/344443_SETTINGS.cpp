// Six reels of 3, 4, 4, 4, 4 and 3 cells on a 1440 by 900 screen, the outer reels half a row lower than the middle ones: the
// scene-key template, and the picture sizes of the wild and the expanding wild.
#include "common/Game.h"
#include "common/Library/Settings.h"
#include "host/Host.h"

namespace rw {
namespace {

// Each row from the strip start by whole steps, with its reel's offset, and reels 1 and 6 half a symbol lower; no row is
// rounded to a pixel. The divider rows are reel 2's four.
void LowerOuterReels(Settings& self, const List<int>& reels, std::optional<std::string_view>) {
    CalculateCells(self, reels, {.lowered = {1, 6}, .dividerRowsReel = 2});
}

void Load(Game& game) {
    Settings& settings = MakeSceneSettings(game);
    settings.symbolAnimationWidth = 176;
    settings.symbolAnimationHeight = 144;
    settings.symbolAnimationOffset = {0, 0};
    settings.animationsLoop = settings.animationsShouldScale = true;
    settings.groupedPaylines = false;
    settings.animationsLayout = false;
    settings.reelOffsets = List<Point>::Filled(6);
    settings.symbolOffsets.clear();
    settings.totalWin = PanelPoint{.x = 690, .y = 280};
    // The source sizes of the wild's and the expanding wild's pictures, which the reels read by symbol name.
    settings.Keys.Set("WD1ImageWidth", 354);
    settings.Keys.Set("WD1ImageHeight", 288);
    settings.Keys.Set("EWImageWidth", 354);
    settings.Keys.Set("EWImageHeight", 288);
    settings.Keys.Set("bonusFade", LayoutScenes(game).GetSceneInt("LAYERS", "BonusFade"));
    settings.CalculateSettings = LowerOuterReels;
}

const Module module{"344443_SETTINGS", Load};

}  // namespace
}  // namespace rw
