// What the social publisher's modules share.
#include "common/Platform/Mobile/Publisher/VRX/Social.h"

#include "common/Game.h"
#include "common/MetaGame.h"
#include "common/Platform/Mobile/Mobile.h"
#include "common/Platform/Mobile/Publisher/Publisher.h"
#include "common/StageUtility.h"
#include "host/Host.h"

namespace rw {
namespace {

const host::Act* ActOf(Game& game, std::string_view stage, int act) {
    const auto found = game.GameResults.find(stage);
    if (found == game.GameResults.end() || act < 1 || act > found->second.acts.size()) return nullptr;
    return &found->second.acts[act];
}

}  // namespace

bool PresentationReported(Game& game) {
    return game.host.metaGame && game.host.metaGame->CanReportPresentation();
}

void ReportPresentationComplete(Game& game, bool complete) {
    if (PresentationReported(game)) game.host.metaGame->PresentationComplete(complete);
}

bool MainActIsLastWithoutNextStage(Game& game) {
    const int act = game.MainUtility->CurrentAct;
    const host::Act* current = ActOf(game, "Main", act);
    return current && !current->nextStageKey && act == game.GameResults.find("Main")->second.acts.size();
}

bool CurrentActHasNextStage(Game& game) {
    const host::Act* act = ActOf(game, game.StageName(), game.Utility().CurrentAct);
    return act && act->nextStageKey;
}

void TournamentStep(Game& game, double delay) {
    MetaGame& meta = *game.MetaGame;
    if (!meta.Tournament.IsEnabled) return;
    if (game.sendEndOfActMsg) {
        game.sendEndOfActMsg = false;
        if (game.host.metaGame) game.host.metaGame->SendEndOfActPresentation();
    }
    if (meta.Tournament.MaxSpins == 0 || !meta.TournamentIsTimeLeft()) StartEndOfTournament(game, delay);
}

}  // namespace rw
