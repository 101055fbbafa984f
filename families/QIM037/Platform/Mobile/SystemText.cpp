// A win of payline wins and a scatter pay together is named as both on the left message line.
#include "common/SystemText.h"

#include "common/Game.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

bool HasScatterPay(const host::Act& act) {
    for (const host::Award& award : act.awards)
        if (award.paylines.empty() && award.win > 0) return true;
    return false;
}

void LinesAndScatter(Previous<&SystemTextUpdate::ShowLines> previous, SystemTextUpdate& self) {
    previous(self);
    Game& game = self.game;
    const host::Act& act = game.Utility().GetCurrentAct();
    if (WinningLines(game, act) > 0 && HasScatterPay(act)) Say(game, SystemText::Left, "InGame.WinScatterAndLines");
}

void Load(Game& game) {
    game.SystemText->Update->ShowLines.Wrap(LinesAndScatter);
}

const Module module{"Platform/Mobile/SystemText", Load};

}  // namespace
}  // namespace rw
