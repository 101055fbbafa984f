// On the phone a pick act's animation brings up the pick's message and holds the banner cycle on the pick's banner.
#include "common/Game.h"
#include "common/Library/Banners.h"
#include "common/Library/State.h"
#include "common/MainStates/Animate.h"
#include "common/SystemText.h"
#include "families/QIM199/QIM199.h"

namespace rw::QIM199 {
namespace {

void OnStateStart(Previous<&State::OnStateStart> previous, State& self, State* before) {
    Game& game = self.game;
    if (IsPickActNow(game)) {
        game.SystemText->SetMessage("InGame.PickBonusAwarded", SystemText::Left, {});
        game.BannerManager->GoTo("PBAwardedBanner", true);
    }
    previous(self, before);
}

void Load(Game& game) {
    game.MainStates.animate->OnStateStart.Wrap(OnStateStart);
}

const Module module{"Platform/Mobile/MainStates/MainAnimate", Load};

}  // namespace
}  // namespace rw::QIM199
