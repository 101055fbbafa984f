// The family's start-up: each drop of a cascade plays its own numbered sound, and landing bonus symbols sound only on an
// active payline in the main stage, everywhere in the free games.
#include "common/Game.h"
#include "common/Library/Events.h"
#include "common/Library/Stage.h"
#include "common/MainStates/Spin.h"
#include "common/ReelSpinSound.h"
#include "common/StageUtility.h"
#include "families/QIM047/QIM047.h"
#include "features/TUMBLING/Tumbling.h"

namespace rw {
namespace {

// The n-th drop of a spin is its act n + 1: the first act falls fresh and has no drop sound.
std::string DropSound(int drop) {
    return Cat("DropSymbol", drop);
}

}  // namespace

void PlayDropSymbolSound(Game& game, const EventArgs&) {
    const int drop = game.Utility().CurrentAct - 1;
    if (drop >= 1) game.Stage->PlaySound(DropSound(drop));
}

// A slammed drop is cut, and so is any drop where the layout lets no spin sound trail.
void HandleSpinStateEnd(Game& game, const EventArgs&) {
    const int drop = game.Utility().CurrentAct - 1;
    if (drop < 1) return;
    const bool slammed = game.StageState(&StageStates::spin)->Ext<SpinSound>().Slammed;
    if (slammed || game.LYT.Is("SOUND.SPIN_SOUND.TRAIL", "FALSE")) game.Stage->StopSound(DropSound(drop));
}

namespace {

// The tumbler's first start and every layout refresh set the flag from the layout; the next stage start sets it again.
void SetLineTriggeredBonus(Game& game, bool lineTriggered) {
    if (const Ref<AnticipationHandler>& handler = game.Ext<TumblerState>().SmartSoundHandler)
        handler->Ext<SmartSounds>().lineTriggeredBonus = lineTriggered;
}

void HandleMainOnStageStart(Game& game, const EventArgs&) {
    SetLineTriggeredBonus(game, true);
}

void HandleBonusOnStageStart(Game& game, const EventArgs&) {
    SetLineTriggeredBonus(game, false);
}

void Load(Game& game) {
    CascadeUtility& main = Cascade(*game.MainUtility);
    main.symbolForRollup = 0;
    main.RandomBonus = false;
    EventBus& events = *game.Event;
    events.Register("Mainspin:Start", PlayDropSymbolSound);
    events.Register("SpinStateEnded", HandleSpinStateEnd);
    events.Register("OnStageStart:Main", HandleMainOnStageStart);
    events.Register("OnStageStart:Bonus", HandleBonusOnStageStart);
}

const Module module{"Main", Load};

}  // namespace
}  // namespace rw
