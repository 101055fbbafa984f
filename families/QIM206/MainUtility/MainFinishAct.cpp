// Finishing an act that held a jackpot gives the banner back to the logo.
#include "common/MainUtility/MainFinishAct.h"

#include "common/Game.h"
#include "common/Library/Banners.h"
#include "common/StageUtility.h"
#include "families/QIM206/QIM206.h"

namespace rw {
namespace {

// Extends finishAct with a banner change that comes before the parent's work, so the act's awards
// are read before the parent finishes the act. The parent runs in either case, and its string is
// returned as it is.
constexpr std::string_view Id = "QIM206.finishAct";

std::string FinishAct(rw::FinishAct& self, bool userInitiated) {
    Game& game = self.game;
    // Without a current act there is nothing to ask about a jackpot, and the banners stay as they
    // are.
    if (const host::Act* act = game.FindCurrentAct(); act && HoldsJackpot(game, act->awards)) {
        game.BannerManager->EnableBanner("JackpotBanner", false);
        game.BannerManager->GoTo("LogoBanner", false);
    }
    return self.Parent(Id).CallFor(self, userInitiated);
}

void Load(Game& game) {
    StageUtility& main = *game.MainUtility;
    // Must extend the present finishAct before it is replaced, as FinishAct hands over to that one
    // through Parent.
    const Ref<rw::FinishAct> finish = extendWithId(main.finishAct, Id);
    finish->exec = FinishAct;
    main.finishAct = finish;
}

const Module module{"MainUtility/MainFinishAct", Load};

}  // namespace
}  // namespace rw
