#include "features/TUMBLING/Tumbling.h"

#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/MainStates/Spin.h"
#include "common/MainStates/WinCycle.h"
#include "common/Platform.h"
#include "common/Platform/Prototype/Prototype.h"
#include "common/StageUtility.h"

namespace rw {

bool Tumbling(Game& game) {
    return game.Utility().tumbling;
}

const Grid<bool>* PreviousPops(Game& game) {
    StageUtility& utility = game.Utility();
    if (!utility.tumbling || utility.CurrentAct <= 1) return nullptr;
    const auto results = game.GameResults.find(game.StageName());
    if (results == game.GameResults.end() || !results->second.acts.Has(utility.CurrentAct - 1)) return nullptr;
    const TumbleAct* const previous = results->second.acts[utility.CurrentAct - 1].FindExt<TumbleAct>();
    return previous && previous->pops ? &*previous->pops : nullptr;
}

const Grid<Money>* RevealMatrixOf(Game& game) {
    const TumbleAct* const act = game.CurrentAct().FindExt<TumbleAct>();
    return act && act->RevealMatrix ? &*act->RevealMatrix : nullptr;
}

namespace {
struct ExplodeRequest : Extension<PlatformInput> {
    bool SlamToExplode = false;
};
}  // namespace

bool& SlamToExplode(Game& game) {
    PlatformInput& input = *game.Platform->Input;
    return game.IsPrototype() ? input.Ext<PrototypeInput>().SlamToExplode : input.Ext<ExplodeRequest>().SlamToExplode;
}

bool InPostSlamWindow(Game& game) {
    return game.MainUtility->tumbling && game.Now() < game.MainStates.spin->SlamTime + game.LYT.Number("TUMBLER.POST_SLAM_DELAY", 0);
}

bool ExplodeExit(Game& game) {
    return !game.CurrentAct().nextStageKey && Tumbling(game);
}

Explode* StageExplode(Game& game) {
    Ref<State> found = game.States().Find("explode");
    if (!found) found = game.MainStates.Find("explode");
    return found ? found->TryAs<Explode>() : nullptr;
}

void StopLoopSound(Game& game) {
    const std::optional<int> highest = game.Utility().highestWin;
    if (!highest) return;
    const std::string sound = game.StageState(&StageStates::winCycle)->GetLoopSoundForSymbolType(*highest);
    if (game.Stage->IsSoundPlaying(sound)) game.Stage->StopSound(sound);
}

}  // namespace rw
