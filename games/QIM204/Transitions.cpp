// The feature math screen shows only its own texts and the pick board until the stages swap: the free games' reels and
// interface are not drawn under it, and come back as it ends.
#include "common/Game.h"
#include "common/MainUtility/MainCommonRender.h"
#include "common/MainUtility/MainDrawSymbols.h"
#include "common/StageUtility.h"
#include "common/TransitionState.h"

namespace rw {
namespace {

struct HiddenUnderMathscreen : Extension<StageUtility> {
    Ref<DrawSymbols> drawSymbols;
    Ref<CommonRender> commonRender;
};

void DrawNoSymbols(DrawSymbols&, std::optional<double>) {}
void RenderNothing(CommonRender&) {}

void HideBonus(Previous<&State::OnStateStart> previous, State& self, State* before) {
    previous(self, before);
    Game& game = self.game;
    StageUtility& bonus = *game.BonusUtility;
    HiddenUnderMathscreen& hidden = bonus.Ext<HiddenUnderMathscreen>();
    hidden.drawSymbols = std::exchange(bonus.DrawSymbols, game.Make<DrawSymbols>());
    hidden.commonRender = std::exchange(bonus.CommonRender, game.Make<CommonRender>());
    bonus.DrawSymbols->exec = DrawNoSymbols;
    bonus.CommonRender->exec = RenderNothing;
}

void ShowBonus(Previous<&State::OnStateEnd> previous, State& self, State* next) {
    previous(self, next);
    StageUtility& bonus = *self.game.BonusUtility;
    HiddenUnderMathscreen& hidden = bonus.Ext<HiddenUnderMathscreen>();
    if (hidden.drawSymbols) bonus.DrawSymbols = std::exchange(hidden.drawSymbols, nullptr);
    if (hidden.commonRender) bonus.CommonRender = std::exchange(hidden.commonRender, nullptr);
}

void Load(Game& game) {
    State& mathscreen = *game.TransitionStates["FeatureMathscreen"];
    mathscreen.OnStateStart.Wrap(HideBonus);
    mathscreen.OnStateEnd.Wrap(ShowBonus);
}

const Module module{"Transitions", Load};

}  // namespace
}  // namespace rw
