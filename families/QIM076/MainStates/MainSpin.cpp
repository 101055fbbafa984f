// A main spin lets go of a held win banner; once the reels stop, the spin breaks winning super symbols before award parsing
// decides the next state, and a spin without awards goes on to its next act or rests.
#include "common/Game.h"
#include "common/Library/Banners.h"
#include "common/MainStates/Spin.h"
#include "common/MainUtility/MainFinishAct.h"
#include "common/MainUtility/MainParseAwards.h"
#include "common/Platform.h"
#include "common/StageUtility.h"
#include "common/SystemText.h"
#include "features/SUPERSYMBOLS/SuperSymbols.h"

namespace rw {
namespace {

void ReleaseWinBanner(Previous<&State::OnStateStart> previous, State& state, State* last) {
    if (previous) previous(state, last);
    Game& game = state.game;
    BannerManager& banners = *game.BannerManager;
    if (game.InBonus() || !banners.frozen) return;
    banners.frozen = false;
    banners.timer = game.Now();
    banners.alpha = 0;
    banners.Next();
}

// No shadow state is asked about the awards, and no award-list hook runs. A capture win is no award of its own, as it is
// paid with the act's win, except where the act has no other award: it would rest without parsing, and its win would never
// reach the meters.
std::string DetermineNextState(Spin& self) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    if (!self.HasAwards()) self.GrabCaptureWins();
    if (self.HasAwards()) {
        if (!game.LYT.IsSet("WINCYCLE.ZOOM.ZOOM")) Supers(game).ReplaceSuperSymbols(false);
        return (*utility.parseAwards)();
    }
    if (self.HasMoreActs()) {
        const std::string next = (*utility.finishAct)(true);
        self.ReturnToSpin(next);
        return next;
    }
    if (game.Autoplay) game.Autoplay->TimeOfLastSpin = game.Now();
    if (!game.InBonus()) game.SystemText->Update->GameOver();
    return "idle";
}

void Load(Game& game) {
    Spin& spin = *game.MainStates.spin;
    spin.OnStateStart.Wrap(ReleaseWinBanner);
    spin.DetermineNextState = DetermineNextState;
    spin.ReturnToSpin.Wrap(ReturnToSpinInPlace);
}

const Module module{"MainStates/MainSpin", Load};

}  // namespace
}  // namespace rw
