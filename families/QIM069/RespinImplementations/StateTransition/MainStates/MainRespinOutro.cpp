// The respin outro draws its back movie behind the symbols, switches the respin off at its swap time whether or not the
// symbols swap back, and gives the roll-up back to the common underscore.
#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/UnderscoreMusic.h"
#include "families/QIM069/QIM069.h"
#include "features/RESPINS/RespinImplementations/StateTransition/StateTransition.h"

namespace rw {
namespace {

constexpr std::string_view Id = "QIM069.RespinOutro";

void OutroStart(State& self, State* last) {
    self.Parent(Id).OnStateStart.Get()(self, last);
    Game& game = self.game;
    game.Stage->RewindMovie("RespinOutroBack");
    game.UnderscoreMusic->Name = "Underscore";
    if (InMainStage(game)) FollowRespinBeat(game, false);
}

Ref<State> OutroFrame(State& self) {
    Ref<State> next = self.Parent(Id).exec.Get()(self);
    Game& game = self.game;
    const PanelPoint at = ActiveSettings(game).background.value_or(PanelPoint{});
    game.Stage->DrawMovie("RespinOutroBack", at.x, at.y, game.Layer("SymbolStatic") - 1, 1, 1);
    return next;
}

void HandleSymbolSwap(RespinOutro& self) {
    Game& game = self.game;
    if (self.SymbolsSwapped || game.Now() - self.Timer <= self.OutroSymbolSawp) return;
    if (SwapSymbols(game)) self.DoSwap();
    self.DisableRespin();
    self.SymbolsSwapped = true;
}

void Load(Game& game) {
    const Ref<RespinOutro> outro = extendWithId("RespinOutro", game.MainStates.Slot<RespinOutro>("RespinOutro"), Id);
    outro->OnStateStart = OutroStart;
    outro->exec = OutroFrame;
    outro->HandleSymbolSwap = HandleSymbolSwap;
    game.MainStates["RespinOutro"] = outro;
}

const Module module{"RespinImplementations/StateTransition/MainStates/MainRespinOutro", Load};

}  // namespace
}  // namespace rw
