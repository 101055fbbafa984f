// After the common meters, the reels are those of the stage on show: the bonus reels stand elsewhere on the screen.
#include "common/Game.h"
#include "common/Platform.h"
#include "games/QIM022/QIM022.h"

namespace rw {
namespace {

void ShowStageReels(Previous<&PlatformUI::Update> previous, PlatformUI& self) {
    previous(self);
    Game& game = self.game;
    Settings& settings = *game.Settings2;
    const StageReels& grids = settings.Ext<StageReels>();
    const bool bonus = game.StageName() == "Bonus";
    settings.reelStripStart = bonus ? settings.bonusReelStripStart.value_or(grids.mainReelStripStart) : grids.mainReelStripStart;
    settings.reel = bonus ? grids.bonusReel : grids.mainReel;
}

void Load(Game& game) {
    game.Platform->UI->Update.Wrap(ShowStageReels);
}

const Module module{"Platform/Mobile/UIUpdate", Load};

}  // namespace
}  // namespace rw
