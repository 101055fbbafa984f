// The family's start-up: awards announce a bonus select, the main stage's pick module supplies the state that a bonus
// prepared outside a transition begins in, and the win cycle's end puts the banners right.
#include "common/Game.h"
#include "common/Library/Banners.h"
#include "common/Library/State.h"
#include "common/MainStates/WinCycle.h"
#include "common/StageUtility.h"
#include "families/QIM106/QIM106.h"

namespace rw {
namespace {

// Not before the level-up state, which comes back to the win cycle's end; the trigger's own win cycle leaves the banner
// shown to the choice.
void SettleBanners(Previous<&State::OnStateEnd> previous, State& self, State* next) {
    previous(self, next);
    if (IsNamed(next, "levelUp")) return;
    Game& game = self.game;
    BannerManager& banners = *game.BannerManager;
    banners.EnableBanner("MultiplierBanner", false);
    const host::Act* act = game.FindCurrentAct();
    if (!act || act->nextStageKey != "Bonus") {
        if (game.StageName() == "Bonus" && game.LYT.IsSet("PRESENTATION.FREEZE_LOGO_BANNER_IN_BONUS")) {
            banners.GoTo("LogoBanner", true);
        } else if (banners.WIN_BANNER_QTY > 0) {
            banners.alpha = 0;
            banners.Next();
        }
    }
    banners.WIN_BANNER_QTY = 0;
}

void Load(Game& game) {
    game.MainUtility->bonusSelect = true;
    game.MainUtility->Ext<PickUtility>().PickedIndex = 0;
    game.Load("MainStates/MainPick");
    game.MainStates.winCycle->OnStateEnd.Wrap(SettleBanners);
}

const Module module{"Main", Load};

}  // namespace
}  // namespace rw
