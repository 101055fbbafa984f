// A jackpot moves the experience bars by its share; won without line awards, the level-up pop-ups follow it directly.
#include "common/Game.h"
#include "common/Library/ProgressiveHelper.h"
#include "common/MetaGame.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

void JackpotExperience(Previous<&ProgressiveHelper::ProgressiveRollupStart> previous, ProgressiveHelper& self, const Money& win) {
    previous(self, win);
    Game& game = self.game;
    const auto found = game.GameResults.find("Main");
    const int act = game.MainUtility->CurrentAct;
    if (found != game.GameResults.end() && act >= 1 && act <= found->second.acts.size())
        game.MetaGame->ProgressiveRollupStart(found->second.acts[act]);
}

Ref<State> LevelUpAfterJackpot(Previous<&State::DeriveNextState> previous, State& self, std::string_view name) {
    Game& game = self.game;
    const MetaGame& meta = *game.MetaGame;
    const auto found = game.GameResults.find(game.StageName());
    const int act = game.Utility().CurrentAct;
    const bool noAwards =
        found != game.GameResults.end() && act >= 1 && act <= found->second.acts.size() && found->second.acts[act].awards.empty();
    if (name != self.Name && meta.Metagame.AdvancedDuringThisAct() && noAwards && game.MainStates.Find("levelUp"))
        return previous(self, "levelUp");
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
