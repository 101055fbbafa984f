// A layer asks for the end of the tournament a moment later; the earliest end asked for wins, and the host hears of it once.
#include "common/Game.h"
#include "common/Library/Events.h"
#include "common/Platform/Mobile/Mobile.h"
#include "core/Maybe.h"
#include "host/Host.h"

namespace rw {
namespace {

// The request, kept once made: after the exit a later request only moves a countdown that no longer runs.
struct TournamentEnd {
    Maybe<double> seconds;
    double start = 0;
};

bool Due(SpecialFunction& self, int) {
    const TournamentEnd& end = self.game.Ext<TournamentEnd>();
    return self.game.Now() - end.start > *end.seconds;
}

void Exit(SpecialFunction& self, int) {
    Game& game = self.game;
    game.specialFunction->RemoveSpecialFunction(self);
    if (game.host.metaGame) game.host.metaGame->ExitTournament();
}

}  // namespace

void StartEndOfTournament(Game& game, double seconds) {
    TournamentEnd& end = game.Ext<TournamentEnd>();
    const double now = game.Now();
    if (end.seconds) {
        if (end.start + *end.seconds > now + seconds) end.start = now, end.seconds = seconds;
        return;
    }
    end.start = now;
    end.seconds = seconds;
    const Ref<SpecialFunction> countdown = game.Make<SpecialFunction>();
    countdown->condition = Due;
    countdown->func = Exit;
    game.specialFunction->AddSpecialFunction(countdown);
}

namespace {

// The countdown is made by the first request; the module has nothing to install.
const Module module{"Platform/Mobile/MainUtility/MainEndOfTournament"};

}  // namespace
}  // namespace rw
