// What the social and real-money publishers share: the end of a tournament and the level-up state's pop-up record.
#include "common/Platform/Mobile/Publisher/Publisher.h"

#include "common/Game.h"
#include "common/Library/Events.h"
#include "common/Library/State.h"
#include "host/Host.h"

namespace rw {
namespace {

// When the tournament ends, absent while no end is asked for.
struct TournamentEnd : Extension<Game> {
    std::optional<double> due;
};

void EndTournament(Game& game) {
    game.Ext<TournamentEnd>().due.reset();
    if (game.host.metaGame) game.host.metaGame->ExitTournament();
}

}  // namespace

void StartEndOfTournament(Game& game, double delay) {
    std::optional<double>& due = game.Ext<TournamentEnd>().due;
    const double when = game.Now() + delay;
    if (due && *due <= when) return;
    due = when;
    game.Event->Register("EndOfTournament", EndTournament);
    game.Event->TriggerDelayedEvent("EndOfTournament", true, delay);
}

LevelUpPopup* LevelUpPopups(Game& game) {
    const Ref<State> levelUp = game.MainStates.Find("levelUp");
    return levelUp ? &levelUp->Ext<LevelUpPopup>() : nullptr;
}

}  // namespace rw
