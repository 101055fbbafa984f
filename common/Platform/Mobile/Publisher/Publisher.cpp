// What the social and real-money publishers share: the level-up state's pop-up record and the acts' reading.
#include "common/Platform/Mobile/Publisher/Publisher.h"

#include "common/Game.h"
#include "common/Library/State.h"
#include "common/StageUtility.h"

namespace rw {

LevelUpPopup* LevelUpPopups(Game& game) {
    const Ref<State> levelUp = game.MainStates.Find("levelUp");
    // The record lives inside the state, so the pointer is good only as long as that state is.
    return levelUp ? &levelUp->Ext<LevelUpPopup>() : nullptr;
}

const host::Act* ActOf(Game& game, std::string_view stage, int act) {
    const auto found = game.GameResults.find(stage);
    // Acts count from 1: of three acts, 1 to 3 are found, while 0 and 4 give null.
    if (found == game.GameResults.end() || act < 1 || act > found->second.acts.size()) return nullptr;
    return &found->second.acts[act];
}

bool MainActIsLastWithoutNextStage(Game& game) {
    const int act = game.MainUtility->CurrentAct;
    const host::Act* current = ActOf(game, "Main", act);
    // The second lookup needs no check of its own, because a non-null `current` already proves
    // that "Main" has results.
    return current && !current->nextStageKey && act == game.GameResults.find("Main")->second.acts.size();
}

bool CurrentActHasNextStage(Game& game) {
    const host::Act* act = ActOf(game, game.StageName(), game.Utility().CurrentAct);
    return act && act->nextStageKey;
}

bool StageResultsEndAtTheMainAct(Game& game) {
    const auto found = game.GameResults.find(game.StageName());
    // An act that isn't found also counts as leading nowhere. In a bonus whose results hold two
    // acts, this is true while the main game is at act 2.
    return found != game.GameResults.end() && !CurrentActHasNextStage(game) &&
           int(found->second.acts.size()) == game.MainUtility->CurrentAct;
}

}  // namespace rw
