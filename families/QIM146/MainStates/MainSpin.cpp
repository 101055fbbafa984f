// A paid spin forgets a pending pick win; a respin keeps it for the pick after the respins.
#include "common/MainStates/Spin.h"
#include "families/QIM146/QIM146.h"

namespace rw {
namespace {

using namespace QIM146;

void OnStateStart(Previous<&State::OnStateStart> previous, State& self, State* last) {
    previous(self, last);
    if (!InRespin(self.game)) PickStageOf(self.game).pickWin = 0;
}

void Load(Game& game) {
    game.MainStates.spin->OnStateStart.Wrap(OnStateStart);
}

const Module module{"MainStates/MainSpin", Load};

}  // namespace
}  // namespace rw
