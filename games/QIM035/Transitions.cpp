// Plain transitions of one movie each, in place of the family's chains: the intro, the random award's intro, the math
// screen with its total fading by the layout, and the bonus complete. The banners, which the bell froze, cycle again once
// the intro is over.
#include "common/Game.h"
#include "common/Library/Banners.h"
#include "common/TransitionState.h"

namespace rw {
namespace {

void ReleaseBanners(Previous<&State::OnStateEnd> previous, State& self, State* next) {
    self.game.BannerManager->frozen = false;
    previous(self, next);
}

std::string MathscreenTotal(Game& game) {
    return game.Transition->GetMathscreenString(std::nullopt);
}

void Load(Game& game) {
    Transition& t = *game.Transition;
    const Ref<TransitionState> intro = FixedTransition(t, "TransitionIntro", true, {}, true);
    intro->OnStateEnd.Wrap(ReleaseBanners);
    game.TransitionStates["TransitionIntro"] = intro;
    game.TransitionStates["RandomAwardIntro"] = FixedTransition(t, "RandomAward", true, {}, true);
    game.TransitionStates["Mathscreen"] = FixedTransition(
        t, "BonusToMathscreen", false, {LayoutFadingText(t, "TotalBonusWin", MathscreenTotal, "TRANSITION.OUTRO_FONT_")}, true);
    game.TransitionStates["BonusComplete"] = FixedTransition(t, "BonusComplete", false, {}, true);
}

const Module module{"Transitions", Load};

}  // namespace
}  // namespace rw
