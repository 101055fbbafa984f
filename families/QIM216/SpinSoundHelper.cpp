// A slammed main spin's reel sound stops the moment the last reel comes to rest, whatever the layout says of fading it.
#include "common/Game.h"
#include "common/Library/ShadowState.h"
#include "common/Library/Spinner.h"
#include "common/Library/Stage.h"
#include "common/MainStates/Spin.h"
#include "common/ReelSpinSound.h"

namespace rw::QIM216 {
namespace {

void StopSpinSoundAfterSlam(ShadowEvent& self) {
    Game& game = self.game;
    const SpinSound* const sound = SpinSoundOf(game);
    const Ref<SpinRecord> last = game.SpinnerState.empty() ? nullptr : game.SpinnerState[game.SpinnerState.size()];
    if (!sound || !sound->Slammed || !last || last->state != "Done" || !sound->SpinSoundName) return;
    if (!game.Stage->IsSoundPlaying(*sound->SpinSoundName)) return;
    game.Print("ShadowState stopping Spin Sound");
    game.Stage->StopSound(*sound->SpinSoundName);
}

void Load(Game& game) {
    // The helper lives only while the main spin state is current; the bonus stage has none.
    if (const Ref<ShadowEvent> SpinSoundHelper = game.ShadowState->StateEvent("spin", MainOnly))
        SpinSoundHelper->OnStateUpdate = StopSpinSoundAfterSlam;
}

const Module module{"SpinSoundHelper", Load};

}  // namespace
}  // namespace rw::QIM216
