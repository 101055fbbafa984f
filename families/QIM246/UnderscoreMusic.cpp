// No music in the base game: the underscore names no sound, and spins and idles neither start nor pause it. The end of a
// roll-up only asks for the music and arms the inactivity timer, with no fade-in.
#include "common/UnderscoreMusic.h"

#include "common/Game.h"
#include "common/Library/Events.h"
#include "common/StageUtility.h"
#include "families/QIM246/QIM246.h"

namespace rw::QIM246 {
namespace {

void NameNoMusic(Game& game, const EventArgs&) {
    game.UnderscoreMusic->Name = "N/A";
}

void Nothing(Game&, const EventArgs&) {}

void OnRollupDone(Game& game, const EventArgs&) {
    const bool main = game.StageName() == "Main";
    const host::Act* const act = game.FindCurrentAct();
    if (game.LYT.IsSet("SOUND.START_BASE_UNDERSCORE_ON_START") && main && act && !act->nextStageKey)
        game.Event->Trigger("UnderScoreMusic:Start");
    const double idle = game.LYT.Number("SOUND.IDLE_TIMER", 0);
    if (idle > 0 && main) game.Event->TriggerOnCondition("Inactive:Start", true, idle);
}

void Load(Game& game) {
    UnderscoreMusic& music = *game.UnderscoreMusic;
    music.Name = "N/A";
    game.Event->Register("JustBootedUp", NameNoMusic);
    // The bus keeps handlers by value: each is unregistered by its earlier value before the new one takes its event.
    EventBus& bus = *game.Event;
    bus.Unregister("RollupPlayerSlam", music.OnRollupDone);
    bus.Unregister("Mainspin:Start", music.OnSpinStart);
    bus.Unregister("Mainidle:Start", music.OnIdleStart);
    music.OnRollupDone = OnRollupDone;
    music.OnSpinStart = Nothing;
    music.OnIdleStart = Nothing;
    bus.Register("RollupPlayerSlam", music.OnRollupDone);
    bus.Register("Mainspin:Start", music.OnSpinStart);
    bus.Register("Mainidle:Start", music.OnIdleStart);
}

const Module module{"UnderscoreMusic", Load};

}  // namespace
}  // namespace rw::QIM246
