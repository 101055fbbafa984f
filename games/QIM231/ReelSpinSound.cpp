// A respin act spins to its own loop, "ReSpinReelSpin", in place of the ordinary reel-spin sound and its music ducking. The
// loop waits, paused, while the block holds the first reels (the reel library resumes it).
#include "common/ReelSpinSound.h"

#include "common/Game.h"
#include "common/Library/Events.h"
#include "common/StageUtility.h"
#include "common/UnderscoreMusic.h"
#include "games/QIM231/QIM231.h"

namespace rw {
namespace {

void OrdinaryStart(Previous<&ReelSpinSound::OnSpinStart> previous, Game& game, const EventArgs& event) {
    if (!InRespin(game)) previous(game, event);
}

void OrdinaryEnd(Previous<&ReelSpinSound::OnSpinEnd> previous, Game& game, const EventArgs& event) {
    if (!InRespin(game)) previous(game, event);
}

void OnRespinStart(Game& game, const EventArgs&) {
    if (!InRespin(game)) return;
    Surface& slot = *game.Slot;
    slot.SetSoundVolume("ReSpinReelSpin", 1);
    slot.StopSound("ReSpinReelSpin");
    Voice& voice = game.ReelSpinSound->Ext<RespinVoice>().RespinSound = slot.PlaySound("ReSpinReelSpin");
    if (BlockOf(game).startReel == 1) slot.PauseSound(voice, true);
    if (game.MainUtility->UnderscoreVoice)
        game.UnderscoreMusic->SetUnderscoreVolume(game.LYT.Number("SOUND.SPIN_SOUND.UNDERSCORE_DUCKING_REEL_SPIN"), "Main");
}

void OnRespinEnd(Game& game, const EventArgs&) {
    if (!InRespin(game)) return;
    game.Slot->StopSound("ReSpinReelSpin");
    ReelSpinSound& sounds = *game.ReelSpinSound;
    if (game.MainUtility->UnderscoreVoice && !sounds.GoingToWinCycle) game.UnderscoreMusic->SetUnderscoreVolume(1, "Main");
    sounds.GoingToWinCycle = false;
}

void Load(Game& game) {
    ReelSpinSound& sounds = *game.ReelSpinSound;
    EventBus& events = *game.Event;
    // The main events take the wrappers in place of the earlier bodies; "Bonusspin:End" keeps the earlier end.
    events.Unregister("Mainspin:Start", sounds.OnSpinStart);
    sounds.OnSpinStart.Wrap(OrdinaryStart);
    events.Register("Mainspin:Start", sounds.OnSpinStart);
    events.Unregister("Mainspin:End", sounds.OnSpinEnd);
    sounds.OnSpinEnd.Wrap(OrdinaryEnd);
    events.Register("Mainspin:End", sounds.OnSpinEnd);
    for (const std::string_view event : {"Mainspin:Start", "Bonusspin:Start"}) events.Register(event, OnRespinStart);
    for (const std::string_view event : {"Mainspin:End", "Bonusspin:End"}) events.Register(event, OnRespinEnd);
}

const Module module{"ReelSpinSound", Load};

}  // namespace
}  // namespace rw
