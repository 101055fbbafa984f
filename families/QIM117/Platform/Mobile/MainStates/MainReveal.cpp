// On touch screens a tap slams the mystery roll-up, and a level reached during it shows its pop-up before the reveal goes
// on.
#include "common/Game.h"
#include "common/MetaGame.h"
#include "common/Platform.h"
#include "common/RollupPlayer.h"
#include "families/QIM117/QIM117.h"

namespace rw {
namespace {

constexpr std::string_view Id = "QIM117.Mobile.revealLoop";

Ref<State> Frame(MysteryReveal& self) {
    return LevelUpAfterRollup(self, self.Parent(Id).CallFor(self));
}

// Back from the level-up pop-up the reveal resumes: no new win cycle for the meta-game.
void Start(MysteryReveal& self, State* previous) {
    self.Parent(Id).OnStateStart.Get()(self, previous);
    if (!IsNamed(previous, "levelUp")) self.game.MetaGame->CustomWinCycleStart();
}

void Load(Game& game) {
    const Ref<MysteryReveal> loop = extendWithId("revealLoop", game.MainStates.Slot<MysteryReveal>("revealLoop"), Id);
    loop->exec = Frame;
    loop->OnStateStart = Start;
    game.MainStates.Slot<MysteryReveal>("revealLoop") = loop;
}

const Module module{"Platform/Mobile/MainStates/MainReveal", Load};

}  // namespace
}  // namespace rw
