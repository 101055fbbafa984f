// The retrigger's add-spins branch is a movie with its sound; the free-games banner goes when the bonus closes, and the win
// banner's count when the stages swap into it.
#include "common/Game.h"
#include "common/Library/Banners.h"
#include "common/Transition/Components.h"
#include "common/TransitionState.h"

namespace rw {
namespace {

void DropFreeGamesBanner(Previous<&State::OnStateEnd> previous, State& self, State* next) {
    self.game.BannerManager->EnableBanner("FGAwardedBanner", false);
    previous(self, next);
}

void ClearWinBanner(Previous<&TransitionState::SwapStages> previous, TransitionState& self) {
    if (previous) previous(self);
    self.game.BannerManager->WIN_BANNER_QTY = 0;
}

void Load(Game& game) {
    Transition& t = *game.Transition;
    Components& addSpins = t.RetriggerComponents["AddSpins"]->items;
    const Ref<Component> movie = t.Movie("Retrigger"), sound = t.EnduringSound("Retrigger");
    while (addSpins.size() < 2) addSpins.push_back(movie);
    addSpins[1] = movie;
    addSpins[2] = sound;
    for (const std::string_view closing : {"BonusComplete", "Mathscreen"})
        if (const Ref<State> state = game.TransitionStates.Find(closing)) state->OnStateEnd.Wrap(DropFreeGamesBanner);
    if (const Ref<State> intro = game.TransitionStates.Find("TransitionIntro"))
        intro->As<TransitionState>().SwapStages.Wrap(ClearWinBanner);
}

const Module module{"Transitions", Load};

}  // namespace
}  // namespace rw
