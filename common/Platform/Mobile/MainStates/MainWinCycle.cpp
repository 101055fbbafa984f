// The phone's win cycle: its celebration starts from the beginning, and a tournament spin's end-of-act message goes once.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/MainStates/WinCycle.h"
#include "host/Host.h"

namespace rw {
namespace {

void RewindCelebration(Previous<&State::OnStateStart> previous, State& self, State* from) {
    previous(self, from);
    Game& game = self.game;
    const std::string& movie = self.As<WinCycle>().CelebrationMovie;
    game.Slot->RewindMovie(game.Slot->MovieExists(movie) ? std::string_view(movie) : "MobileCelebration_Coins");
}

void SendEndOfAct(Previous<&State::OnStateEnd> previous, State& self, State* next) {
    Game& game = self.game;
    if (game.sendEndOfActMsg && game.StageName() == "Main") {
        game.sendEndOfActMsg = false;
        if (game.host.metaGame) game.host.metaGame->SendEndOfActPresentation();
    }
    previous(self, next);
}

void Load(Game& game) {
    const Ref<State> winCycle = game.MainStates.Find("winCycle");
    if (!winCycle) return;
    winCycle->OnStateStart.Wrap(RewindCelebration);
    winCycle->OnStateEnd.Wrap(SendEndOfAct);
}

const Module module{"Platform/Mobile/MainStates/MainWinCycle", Load};

}  // namespace
}  // namespace rw
