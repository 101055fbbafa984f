// The reel-spin sound stops with the spin state unless the layout lets it trail, and always after a slam.
#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/MainStates/Spin.h"
#include "common/ReelSpinSound.h"
#include "families/QIM200/QIM200.h"

namespace rw {
namespace {

void OnStateEnd(State& self, State* next) {
    Game& game = self.game;
    if (const auto& earlier = self.Ext<QIM200Spin>().common_OnStateEnd) earlier(self, next);
    const SpinSound* const sound = SpinSoundOf(game);
    if (!sound || !sound->SpinSoundIndex) return;
    if (LayoutScenes(game).GetSceneString("SOUND.SPIN_SOUND", "TRAIL") == "FALSE" || sound->Slammed)
        game.Stage->StopSound(Cat("ReelSpin", *sound->SpinSoundIndex));
}

void Load(Game& game) {
    State& spin = *game.MainStates.spin;
    spin.Ext<QIM200Spin>().common_OnStateEnd = spin.OnStateEnd.Get();
    spin.OnStateEnd = OnStateEnd;
}

const Module module{"MainStates/MainSpin", Load};

}  // namespace
}  // namespace rw
