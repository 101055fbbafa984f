#include "common/Transition/LegacyTransitions.h"

#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/TransitionState.h"

namespace rw {

LegacyTransitions& LegacyTransitionsOf(Game& game) {
    return game.Transition->Ext<LegacyTransitions>();
}

void BeginLegacyTransition(Game& game, std::string_view movie) {
    LegacyTransitionsOf(game).TransitionTimer = game.Now();
    game.Slot->PlaySound(movie, std::nullopt);
    game.Slot->RewindMovie(movie);
}

bool DrawLegacyTransitionMovie(Game& game, std::string_view movie, int layer) {
    const PanelPoint& at = ActiveSettings(game).transitionOffset;
    game.TransitionPlaying = game.Slot->DrawMovie(movie, at.x, at.y, layer, 1, 1, {}, nullptr);
    return game.TransitionPlaying;
}

void EndTransition(Game& game) {
    game.Slot->StartTransition("");
}

}  // namespace rw
