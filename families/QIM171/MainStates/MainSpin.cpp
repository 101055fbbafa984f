// A new spin stops a roll-up terminator that may still be sounding, and breaks its super symbols afresh.
#include "common/Library/Stage.h"
#include "common/MainStates/Spin.h"
#include "common/RollupPlayer.h"
#include "families/QIM171/QIM171.h"

namespace rw::QIM171 {
namespace {

constexpr std::string_view Id = "QIM171.spin";

void StopTerminator(Previous<&State::OnStateStart> previous, State& self, State* last) {
    previous(self, last);
    Game& game = self.game;
    FamilyOf(*game.MainUtility).replacementMade = false;
    game.Stage->StopSound(game.RollupPlayer->rollupTermName);
}

void Load(Game& game) {
    game.MainStates.spin = extendWithId(game.MainStates.spin, Id);
    game.MainStates.spin->OnStateStart.Wrap(StopTerminator);
}

const Module module{"MainStates/MainSpin", Load};

}  // namespace
}  // namespace rw::QIM171
