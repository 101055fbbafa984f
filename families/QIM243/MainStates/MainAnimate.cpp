// The animate state stops its sounds on the shared assets while it starts, where the family's symbol sounds play.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/MainStates/Animate.h"

namespace rw {
namespace {

// The stage's own sound stop, put back once the state's first finish check has run.
struct StageSoundStop {
    BodyOf<&Surface::StopSound> own;
};

void StopOnSlot(Surface& self, std::string_view name) {
    self.game.Slot->StopSound(name);
}

void StartStoppingOnSlot(Previous<&State::OnStateStart> previous, State& self, State* last) {
    Surface& stage = *self.game.Stage;
    self.Ext<StageSoundStop>().own = stage.StopSound.Get();
    stage.StopSound = StopOnSlot;
    previous(self, last);
}

std::string FinishStoppingOnSlot(Previous<&Animate::FinishState> previous, Animate& self, std::string_view next) {
    std::string result = previous(self, next);
    StageSoundStop& saved = self.Ext<StageSoundStop>();
    if (saved.own) {
        self.game.Stage->StopSound = saved.own;
        saved.own = {};
    }
    return result;
}

void Load(Game& game) {
    Animate& animate = *game.MainStates.animate;
    animate.OnStateStart.Wrap(StartStoppingOnSlot);
    animate.FinishState.Wrap(FinishStoppingOnSlot);
}

const Module module{"MainStates/MainAnimate", Load};

}  // namespace
}  // namespace rw
