// On the social publisher the spin button animates for every spin of reels that do not tumble; a re-tumble never replays it.
#include "common/Game.h"
#include "common/Library/Events.h"
#include "common/Platform.h"
#include "common/Platform/Mobile/Publisher/Publisher.h"
#include "features/TUMBLING/Tumbling.h"

namespace rw {
namespace {

struct TumblingSpinAnimation : Extension<PlatformUI> {
    Callback tumbling_OnSpinStateStarted;
};

void OnSpinStateStarted(Game& game, const EventArgs& event) {
    PlatformUI& ui = *game.Platform->UI;
    ui.Ext<TumblingSpinAnimation>().tumbling_OnSpinStateStarted(game, event);
    if (!Tumbling(game)) ui.Ext<SpinAnimation>().showSpinAnimation = true;
}

void Load(Game& game) {
    SpinAnimation& animation = game.Platform->UI->Ext<SpinAnimation>();
    if (!animation.OnSpinStateStarted) return;
    game.Event->Unregister("SpinStateStarted", animation.registeredOnSpinStateStarted);
    game.Platform->UI->Ext<TumblingSpinAnimation>().tumbling_OnSpinStateStarted = animation.OnSpinStateStarted.Get();
    animation.OnSpinStateStarted = OnSpinStateStarted;
    animation.registeredOnSpinStateStarted = animation.OnSpinStateStarted;
    game.Event->Register("SpinStateStarted", animation.registeredOnSpinStateStarted);
}

const Module module{"Platform/Mobile/Publisher/VRX/UIRender", Load};

}  // namespace
}  // namespace rw
