// Inactivity in the main stage fades the music out from full volume, whatever the layout says about starting it on idle.
#include "common/UnderscoreMusic.h"

#include "common/Game.h"
#include "common/Library/Events.h"

namespace rw {
namespace {

bool InMain(Game& game) {
    return game.StageName() == "Main";
}

void OnInactiveStart(Game& game, const EventArgs&) {
    game.Event->TriggerOnCondition("UnderScoreMusic:FadeOut", InMain(game), 0, true, game.Now(),
                                   game.LYT.Number("SOUND.UNDERSCORE_FADE_OUT_DURATION", 0));
}

void Load(Game& game) {
    UnderscoreMusic& music = *game.UnderscoreMusic;
    game.Event->Unregister("Inactive:Start", music.OnInactiveStart);
    music.OnInactiveStart = OnInactiveStart;
    game.Event->Register("Inactive:Start", music.OnInactiveStart);
}

const Module module{"UnderscoreMusic", Load};

}  // namespace
}  // namespace rw
