// The idle character: loops in both stages from boot on, whenever no cascade runs.
#include "common/Game.h"
#include "common/Library/ShadowState.h"
#include "common/Library/Stage.h"
#include "features/TUMBLETRIGGERS/TumbleTriggers.h"

namespace rw {
namespace {

void OnStateUpdate(ShadowEvent& self) {
    Game& game = self.game;
    if (!DrawCharacterIdle(game)) return;
    const std::string& movie = Needed(TriggersOf(game).CharacterIdleMovie, "CHARACTER_IDLE.MOVIE");
    const host::Point scale = StageScaleOf(game);
    game.Stage->DrawMovie(movie, 0, 0, game.Layer("CharacterIdle"), scale.x, scale.y);
    if (game.Stage->MovieIsDone(movie)) game.Stage->RewindMovie(movie);
}

void Load(Game& game) {
    const Ref<ShadowEvent> idle = game.ShadowState->CustomEvent("JustBootedUp", "");
    idle->OnStateUpdate = OnStateUpdate;
    game.ShadowStates["CharacterIdle"] = idle;
}

const Module module{"CharacterIdle", Load};

}  // namespace
}  // namespace rw
