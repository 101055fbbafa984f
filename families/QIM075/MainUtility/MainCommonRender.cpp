// For two seconds after the bet level crosses level 1, a sprite over the reels says whether the ways pays are on.
#include "common/MainUtility/MainCommonRender.h"

#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/StageUtility.h"
#include "families/QIM075/QIM075.h"

namespace rw {
namespace {

constexpr double SpriteSeconds = 2;

void DrawWaysSwitch(CommonRender& self) {
    Game& game = self.game;
    WaysToggle& toggle = WaysToggleOf(*game.MainUtility);
    if (game.Now() - toggle.messageTimer < SpriteSeconds) {
        const Point& corner = ActiveSettings(game).reelStripStart;
        game.Stage->DrawSprite(toggle.waysEnabled.value_or(false) ? "WaysEnabled" : "WaysDisabled", corner.x, corner.y, 6, {}, nullptr, 1,
                               1);
    }
    self.Parent(CommonRenderId).CallFor(self);
}

void Load(Game& game) {
    StageUtility& main = *game.MainUtility;
    main.CommonRender = extendWithId(main.CommonRender, CommonRenderId);
    main.CommonRender->exec = DrawWaysSwitch;
}

const Module module{"MainUtility/MainCommonRender", Load};

}  // namespace
}  // namespace rw
