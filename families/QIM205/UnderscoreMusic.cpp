// As the main stage starts, the underscore fades in over the layout's duration; one that is silent stays silent.
#include "common/UnderscoreMusic.h"

#include "common/Game.h"
#include "common/Library/Events.h"

namespace rw {
namespace {

void FadeInOnStageStart(Game& game, const EventArgs&) {
    game.Event->TriggerOnCondition("UnderScoreMusic:FadeIn", game.StageName() == "Main", 0, true, game.Now(),
                                   game.LYT.Number("SOUND.UNDERSCORE_FADE_IN_DURATION"));
}

void Load(Game& game) {
    UnderscoreMusic& music = *game.UnderscoreMusic;
    game.Event->Unregister("OnStageStart:Main", music.OnStageStart);
    music.OnStageStart = FadeInOnStageStart;
    game.Event->Register("OnStageStart:Main", music.OnStageStart);
}

const Module module{"UnderscoreMusic", Load};

}  // namespace
}  // namespace rw
