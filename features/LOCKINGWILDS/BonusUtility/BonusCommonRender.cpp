// Every frame of the bonus draws the locked wilds over their cells, also while the reels spin beneath them. A cell whose
// resting symbol is hidden, while it locks or under a win movie, is left to whatever hides it. Cells of one level share a
// movie, so while the animate state plays it the movie does not loop here: the state could never see it end.
#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/MainUtility/MainCommonRender.h"
#include "common/StageUtility.h"
#include "features/LOCKINGWILDS/LockingWilds.h"

namespace rw {
namespace {

host::Point LockedScale(Game& game) {
    const Settings& settings = *game.Settings2;
    if (settings.animationsShouldScale) return {settings.horizontalAnimationScale, settings.verticalAnimationScale};
    return {1, 1};
}

void Render(CommonRender& self) {
    self.Parent("LockingWilds.BonusCommonRender").CallFor(self);
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    if (!utility.HasSymbolAttr()) return;
    GameStage& stage = *game.Stage;
    const bool animating = IsNamed(game.CurrentState().get(), "animate");
    for (int reel = 1; reel <= stage.GetReelCount(); ++reel)
        for (int row = 1; row <= stage.GetSegmentCount(reel); ++row) {
            const int level = LockedLevel(game, reel, row);
            const SymbolCell* const cell = FindCell(utility.SymbolAttr(), reel, row);
            if (level == 0 || !cell || !cell->show) continue;
            DrawLockedAsset(game, reel, row, LockedAssetOf(game, level), LockedScale(game), !animating);
        }
}

void Load(Game& game) {
    const Ref<CommonRender> render = extendWithId(game.BonusUtility->CommonRender, "LockingWilds.BonusCommonRender");
    render->exec = Render;
    game.BonusUtility->CommonRender = render;
}

const Module module{"BonusUtility/BonusCommonRender", Load};

}  // namespace
}  // namespace rw
