// The family's screen, with the bonus reels at an origin of their own: both grids are built at every settings calculation.
// Of the panel points that the family drops, the credits summary stays where the template has it.
#include "common/Game.h"
#include "games/QIM022/QIM022.h"

namespace rw {
namespace {

// The bonus cells are the main ones moved to the bonus origin.
void BuildBothGrids(Previous<&Settings::CalculateSettings> previous, Settings& self, const List<int>& reels,
                    std::optional<std::string_view> stageName) {
    StageReels& grids = self.Ext<StageReels>();
    self.reelStripStart = grids.mainReelStripStart;
    previous(self, reels, stageName);
    grids.mainReel = grids.bonusReel = self.reel;
    const Point bonus = self.bonusReelStripStart.value_or(grids.mainReelStripStart);
    for (List<CellPoint>& cells : grids.bonusReel)
        for (CellPoint& cell : cells) {
            cell.x += bonus.x - grids.mainReelStripStart.x;
            cell.y += bonus.y - grids.mainReelStripStart.y;
        }
}

void Load(Game& game) {
    Settings& settings = *game.Settings_Definition;
    host::Scenes& scenes = LayoutScenes(game);
    StageReels& grids = settings.Ext<StageReels>();
    grids.mainReelStripStart = {scenes.GetSceneX("REELS_TOP_LEFT", "X"), scenes.GetSceneY("REELS_TOP_LEFT", "Y")};
    settings.reelStripStart = grids.mainReelStripStart;
    settings.bonusReelStripStart = Point{scenes.GetSceneX("REELS_TOP_LEFT", "BONUS_X"), scenes.GetSceneY("REELS_TOP_LEFT", "BONUS_Y")};
    settings.creditsSummary = PanelPoint{.x = 640, .y = 430, .z = 6};
    settings.CalculateSettings.Wrap(BuildBothGrids);
}

const Module module{"16X10_3X5_SETTINGS", Load};

}  // namespace
}  // namespace rw
