// The pre-show marks the animating lucky symbols with the border and the number, over the fading borders of the others,
// and lets the multiplier loop sound play at full volume again.
#include "common/MainStates/PreShow.h"
#include "features/LUCKYSYMBOLS/LuckySymbols.h"

namespace rw {
namespace {

Ref<State> Show(Previous<&State::exec> previous, State& self) {
    const Ref<State> next = previous(self);
    Game& game = self.game;
    LuckyStage& lucky = Lucky(game);
    const int layer = game.Layer("SymbolStatic");
    lucky.DrawLuckySymbolBordersLoop(layer);
    lucky.DrawLuckyAnticipationOutro(layer);
    lucky.DrawLuckySymbolNumbersLoop(layer);
    return next;
}

void OnStateStart(Previous<&State::OnStateStart> previous, State& self, State* from) {
    self.game.Utility().Ext<LuckyStage>().loopVolume = 1;
    previous(self, from);
}

void Load(Game& game) {
    game.MainStates.preShow = extendWithId(game.MainStates.preShow, "LuckySymbols.preShow");
    PreShow& preShow = *game.MainStates.preShow;
    preShow.exec.Wrap(Show);
    preShow.OnStateStart.Wrap(OnStateStart);
}

const Module module{"MainStates/MainPreshow", Load};

}  // namespace
}  // namespace rw
