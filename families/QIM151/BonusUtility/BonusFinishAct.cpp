// The bonus finish act ends the free games' music on its way out, and releases the win banner, as the common one does.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/MainUtility/MainFinishAct.h"
#include "common/StageUtility.h"
#include "families/QIM151/QIM151.h"

namespace rw::QIM151 {
namespace {

// The music ends after the main finish act has started the host's transition, if it starts one.
std::string HandleTransition(Previous<&FinishAct::HandleTransition> previous, FinishAct& self, std::string_view transition) {
    Game& game = self.game;
    const std::string next = previous(self, transition);
    if (transition != "Retrigger") {
        game.Stage->StopSound("Underscore");
        game.Stage->PlaySound("UnderscoreTerm", std::nullopt);
        game.BonusUtility->UnderscoreVoice = {};
    }
    self.DisableWinBanners();
    return next;
}

void Load(Game& game) {
    FinishAct& finishAct = *game.BonusUtility->finishAct;
    finishAct.HandleTransition.Wrap(HandleTransition);
    finishAct.DisableWinBanners = game.Ext<CommonFinishAct>().DisableWinBanners;
}

const Module module{"BonusUtility/BonusFinishAct", Load};

}  // namespace
}  // namespace rw::QIM151
