// On touch screens the reveal loop updates the meta-game and opens the level-up pop-up once the mystery credits have rolled
// up, and comes back from it without a second roll-up.
#include "common/Game.h"
#include "common/MetaGame.h"
#include "families/QIM117/QIM117.h"
#include "features/TUMBLING/Tumbling.h"

namespace rw {
namespace {

constexpr std::string_view Id = "QIM049.Mobile.revealLoop";

Ref<State> Frame(RevealState& self) {
    return LevelUpAfterRollup(self, self.Parent(Id).CallFor(self));
}

void Start(RevealState& self, State* previous) {
    if (IsNamed(previous, "levelUp")) return;
    if (const auto& start = self.Parent(Id).OnStateStart.Get()) start(self, previous);
    self.game.MetaGame->CustomWinCycleStart();
}

void Load(Game& game) {
    const Ref<RevealState> loop = extendWithId("revealLoop", game.MainStates.Slot<RevealState>("revealLoop"), Id);
    loop->exec = Frame;
    loop->OnStateStart = Start;
    game.MainStates.Slot<RevealState>("revealLoop") = loop;
}

const Module module{"Platform/Mobile/MainStates/MainReveal", Load};

}  // namespace
}  // namespace rw
