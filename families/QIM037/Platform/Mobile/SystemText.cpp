// The left message line names a win of payline wins and a scatter pay together as both; a win of scatters only is said
// here rather than through the platform's scatter hook, which other layers give other messages.
#include "common/SystemText.h"

#include "common/Game.h"
#include "common/Platform/Mobile/LinesAndScatter.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

bool HasScatterPay(const host::Act& act) {
    for (const host::Award& award : act.awards)
        if (award.paylines.empty() && award.win > 0) return true;
    return false;
}

void LinesAndScatter(SystemTextUpdate& self) {
    const host::Act& act = self.game.Utility().ActInPlay();
    SayLinesAndScatter(self.game, act, HasScatterPay(act));
}

void Load(Game& game) {
    game.SystemText->Update->ShowLines = LinesAndScatter;
}

const Module module{"Platform/Mobile/SystemText", Load};

}  // namespace
}  // namespace rw
