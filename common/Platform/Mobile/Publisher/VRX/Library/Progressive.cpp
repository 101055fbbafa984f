// A jackpot moves the experience bars by its share; won without line awards, the level-up pop-ups follow it directly.
#include "common/Game.h"
#include "common/Library/ProgressiveHelper.h"
#include "common/MetaGame.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

// Adds experience and level-ups to the jackpot. JackpotExperience lets the roll-up start, then
// passes the current main act to MetaGame, or nothing when there is no act. LevelUpAfterJackpot
// may turn the exit into "levelUp". Load wraps it around both the shadow state and the installed
// one, where they exist.
void JackpotExperience(Previous<&ProgressiveHelper::ProgressiveRollupStart> previous, ProgressiveHelper& self, const Money& win) {
    previous(self, win);
    Game& game = self.game;
    if (const host::Act* const act = game.FindCurrentAct("Main")) game.MetaGame->ProgressiveRollupStart(*act);
}

Ref<State> LevelUpAfterJackpot(Previous<&State::DeriveNextState> previous, State& self, std::string_view name) {
    Game& game = self.game;
    const MetaGame& meta = *game.MetaGame;
    const host::Act* const act = game.FindCurrentAct();
    const bool noAwards = act && act->awards.empty();
    // Only a real exit is redirected, not a proposal to stay. Without a current act noAwards is
    // false, and the proposed name stands.
    if (name != self.Name && LevelUpPending(&meta) && noAwards && game.MainStates.Find("levelUp")) return previous(self, "levelUp");
    return previous(self, name);
}

void Load(Game& game) {
    game.ProgressiveHelper->ProgressiveRollupStart.Wrap(JackpotExperience);
    const auto shadow = game.ShadowStates.find("Progressive");
    if (shadow != game.ShadowStates.end()) {
        if (State* state = shadow->second->TryAs<State>()) state->DeriveNextState.Wrap(LevelUpAfterJackpot);
    }
    if (const Ref<State> installed = game.MainStates.Find("Progressive")) installed->DeriveNextState.Wrap(LevelUpAfterJackpot);
}

const Module module{"Platform/Mobile/Publisher/VRX/Library/Progressive", Load};

}  // namespace
}  // namespace rw
