// A win cycle that hands over to a transition hides the bonus symbols, so that their statics do not show as it begins.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/Library/VisibleSymbolAttr.h"
#include "common/MainStates/WinCycle.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

// The transitions' own names ("Transition0"), not the table's keys ("TransitionIntro"), are what the next state carries.
bool IsTransition(Game& game, const State& state) {
    for (const auto& [key, transition] : game.TransitionStates.entries())
        if (transition && transition->Name == state.Name) return true;
    return false;
}

void HideBonusSymbols(Previous<&State::OnStateEnd> previous, State& self, State* next) {
    if (previous) previous(self, next);
    Game& game = self.game;
    if (!next || !IsTransition(game, *next)) return;
    const int bonus = game.Stage->GetBonusSymbol();
    const VisibleSymbolGrid& visible = game.Utility().VisibleSymbols;
    for (int reel = 1; reel <= visible.size(); ++reel)
        for (int segment = 1; segment <= visible[reel].size(); ++segment)
            if (visible[reel][segment] == bonus) game.VisibleSymbolAttr->Hide(reel, segment);
}

void Load(Game& game) {
    game.MainStates.winCycle->OnStateEnd.Wrap(HideBonusSymbols);
}

const Module module{"MainStates/MainWinCycle", Load};

}  // namespace
}  // namespace rw
