// What the tumbling modules and the add-ons share: the act's pops and reveal values, the slam that asks for the explosion,
// and the way out of it.
#include "features/TUMBLING/Tumbling.h"

#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/Library/VisibleSymbolAttr.h"
#include "common/MainStates/Spin.h"
#include "common/MainStates/WinCycle.h"
#include "common/MainUtility/MainFinishAct.h"
#include "common/Platform.h"
#include "common/Platform/Mobile/Publisher/Publisher.h"
#include "common/Platform/Prototype/Prototype.h"
#include "common/RollupPlayer.h"
#include "common/StageUtility.h"

namespace rw {

bool Tumbling(Game& game) {
    // A game tumbles in both stages or in neither as a rule: the stage in play is then not looked up.
    const StageUtility* const main = game.MainUtility.get();
    const StageUtility* const bonus = game.BonusUtility.get();
    // With main on and bonus off, or with either utility missing, this falls through and the stage
    // in play decides.
    if (main && bonus && main->tumbling == bonus->tumbling) return main->tumbling;
    return game.Utility().tumbling;
}

Grid<bool>* PreviousPops(Game& game) {
    StageUtility& utility = game.Utility();
    // The first act has no predecessor; with CurrentAct at 3, the lookups below read act 2 of this
    // stage's results.
    if (!utility.tumbling || utility.CurrentAct <= 1) return nullptr;
    const auto results = game.GameResults.find(game.StageName());
    if (results == game.GameResults.end() || !results->second.acts.Has(utility.CurrentAct - 1)) return nullptr;
    TumbleAct* const previous = results->second.acts[utility.CurrentAct - 1].FindExt<TumbleAct>();
    // Points into the stored act itself, so a caller's change to the grid stays in the results and
    // the pointer must not outlive them.
    return previous && previous->pops ? &*previous->pops : nullptr;
}

const Grid<Money>* RevealMatrixOf(Game& game) {
    const TumbleAct* const act = game.CurrentAct().FindExt<TumbleAct>();
    return act && act->RevealMatrix ? &*act->RevealMatrix : nullptr;
}

bool& SlamToExplode(Game& game) {
    PlatformInput& input = *game.Platform->Input;
    // Returns the platform's own flag by reference, so setting and clearing the request act on the
    // same storage.
    return game.IsPrototype() ? input.Ext<PrototypeInput>().SlamToExplode : input.Ext<PublisherInput>().SlamToExplode;
}

bool InPostSlamWindow(Game& game) {
    // The end is exclusive: a slam at 10.0 with a delay of 0.5 refuses presses until just before
    // 10.5. With the default of 0, the window closes at the slam itself.
    return game.MainUtility->tumbling && game.Now() < game.MainStates.spin->SlamTime + game.LYT.Number("TUMBLER.POST_SLAM_DELAY", 0);
}

bool ExplodeExit(Game& game) {
    return !game.CurrentAct().nextStageKey && Tumbling(game);
}

Explode* StageExplode(Game& game) {
    // The stage in play comes first, so its own explode state takes precedence over the main
    // stage's.
    Ref<State> found = game.States().Find("explode");
    if (!found) found = game.MainStates.Find("explode");
    return found ? found->TryAs<Explode>() : nullptr;
}

void StopLoopSound(Game& game) {
    // Without a highest win there is no symbol type to name a sound by, so nothing is stopped.
    const std::optional<int> highest = game.Utility().highestWin;
    if (!highest) return;
    const std::string sound = game.StageState(&StageStates::winCycle)->GetLoopSoundForSymbolType(*highest);
    if (game.Stage->IsSoundPlaying(sound)) game.Stage->StopSound(sound);
}

bool ExplodeOversize(Game& game) {
    Explode& main = *game.MainStates.Slot<Explode>("explode");
    // Drawing code may ask before the state has run, so the first-call step is brought forward
    // while oversizeRead is unset.
    if (!main.oversizeRead) main.OnFirstCall();
    // The switch is text compared exactly: "true" in lower case counts as off.
    return main.oversize == "TRUE";
}

}  // namespace rw
