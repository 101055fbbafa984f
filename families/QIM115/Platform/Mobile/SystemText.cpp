// The left message line names winning lines together with a scatter award as both, whatever the scatter paid, and a
// scatter-only win itself rather than through the platform's scatter hook.
#include "common/SystemText.h"

#include "common/Game.h"
#include "common/Platform/Mobile/LinesAndScatter.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

bool HasScatterAward(const host::Act& act) {
    for (const host::Award& award : act.awards)
        if (award.paylines.empty()) return true;
    return false;
}

void ShowLines(SystemTextUpdate& self) {
    const host::Act& act = self.game.Utility().ActInPlay();
    SayLinesAndScatter(self.game, act, HasScatterAward(act));
}

void Load(Game& game) {
    game.SystemText->Update->ShowLines = ShowLines;
}

const Module module{"Platform/Mobile/SystemText", Load};

}  // namespace
}  // namespace rw
