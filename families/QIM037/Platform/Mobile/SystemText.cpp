// The left message line names a win of payline wins and a scatter pay together as both; a win of scatters only is said
// here rather than through the platform's scatter hook, which other layers give other messages.
#include "common/SystemText.h"

#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/Platform/Mobile/Mobile.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

bool HasScatterPay(const host::Act& act) {
    for (const host::Award& award : act.awards)
        if (award.paylines.empty() && award.win > 0) return true;
    return false;
}

void LinesAndScatter(SystemTextUpdate& self) {
    Game& game = self.game;
    const host::Act& act = game.Utility().GetCurrentAct();
    if (const int lines = WinningLines(game, act); lines > 0) {
        game.Stage->SetVarValue("WINLINES", std::to_string(lines));
        Say(game, SystemText::Left, HasScatterPay(act) ? "InGame.WinScatterAndLines" : "InGame.WinLine");
    } else if (!SayWaysOrCapture(game, act) && act.win > 0) {
        Say(game, SystemText::Left, "InGame.WinScatterNoPayout");
    }
    Say(game, SystemText::Center, "");
}

void Load(Game& game) {
    game.SystemText->Update->ShowLines = LinesAndScatter;
}

const Module module{"Platform/Mobile/SystemText", Load};

}  // namespace
}  // namespace rw
