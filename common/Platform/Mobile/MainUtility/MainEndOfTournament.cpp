// Ends the tournament a short time after a layer asks for it; the earliest end asked for wins, and the host hears it once.
#include "common/Game.h"
#include "common/Library/Events.h"
#include "common/Platform/Mobile/Mobile.h"
#include "host/Host.h"

namespace rw {
namespace {

struct EndOfTournament {
    std::optional<double> seconds, since;
};

void Exit(SpecialFunction& self, int) {
    Game& game = self.game;
    game.specialFunction->RemoveSpecialFunction(self);
    if (game.host.metaGame) game.host.metaGame->ExitTournament();
}

bool Due(SpecialFunction& self, int) {
    const EndOfTournament& end = self.game.Ext<EndOfTournament>();
    return self.game.Now() - *end.since > *end.seconds;
}

void Load(Game&) {}

const Module module{"Platform/Mobile/MainUtility/MainEndOfTournament", Load};

}  // namespace

void StartEndOfTournament(Game& game, double seconds) {
    EndOfTournament& end = game.Ext<EndOfTournament>();
    const double now = game.Now();
    if (!end.seconds) {
        end.seconds = seconds;
        end.since = now;
        const Ref<SpecialFunction> entry = game.Make<SpecialFunction>();
        entry->condition = Due;
        entry->func = Exit;
        game.specialFunction->AddSpecialFunction(entry);
        return;
    }
    // Once the exit has been called, the countdown no longer runs, whatever it is set to.
    if (*end.since + *end.seconds > now + seconds) {
        end.seconds = seconds;
        end.since = now;
    }
}

}  // namespace rw
