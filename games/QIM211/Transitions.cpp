// The retrigger built again over the family's pop-up lists; the math screen and the bonus completion take the free-games
// banner out of the main stage's right-hand list, whichever stage is current.
#include "common/Game.h"
#include "common/Library/Banners.h"
#include "common/StageUtility.h"
#include "common/Transition/RetriggerComponents.h"
#include "common/TransitionState.h"
#include "host/Host.h"

namespace rw {
namespace {

void DisableFreeGamesBanner(Previous<&State::OnStateStart> previous, State& self, State* from) {
    previous(self, from);
    Game& game = self.game;
    std::map<std::string, BannerList, std::less<>>& lists = game.BannerManager->Banners;
    const auto right = lists.find("MainRight");
    if (right == lists.end()) return;
    for (Banner& banner : right->second)
        if (banner.tag == "FGAwardedBanner") {
            banner.enabled = false;
            game.Print("Disabling \"{}\"", banner.tag);
            return;
        }
}

void Load(Game& game) {
    Transition& t = *game.Transition;
    Conditions& when = *t.Condition;
    const double popUp = game.LYT.Number("PRESENTATION.RETRIGGER_POPUP_DURATION", 0);
    game.TransitionStates["Retrigger"] = RetriggerOfComponents(t, when.TimeElapsed(popUp), when.TimeElapsed(popUp));
    for (const std::string_view name : {"Mathscreen", "BonusComplete"})
        game.TransitionStates.Slot<State>(name)->OnStateStart.Wrap(DisableFreeGamesBanner);
}

const Module module{"Transitions", Load};

}  // namespace
}  // namespace rw
