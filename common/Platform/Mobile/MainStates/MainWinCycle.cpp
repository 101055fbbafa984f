// The phone's win cycle: its celebration starts from the beginning, and a tournament spin's end-of-act message goes once.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/MainStates/WinCycle.h"
#include "common/Platform/Mobile/Mobile.h"
#include "common/RollupPlayer.h"
#include "host/Host.h"

namespace rw {

// The game's celebration where the shared assets have it, else the coins of touch builds; both loop.
void MobileCelebration(WinCycle& self) {
    Game& game = self.game;
    SlotObject& slot = *game.Slot;
    const host::Point at = self.CelebrationPosition;
    const bool own = slot.MovieExists(self.CelebrationMovie);
    const std::string movie = own ? self.CelebrationMovie : "MobileCelebration_Coins";
    slot.DrawMovie(movie, at.x, at.y, (own ? game.Layer("Celebration") : game.Layer("CommonCelebration")), 1, 1, {}, nullptr);
    if (slot.MovieIsDone(movie)) slot.RewindMovie(movie);
    host::Control* const control = game.host.control;
    if (control && control->DrawGlass()) {
        slot.DrawMovie("CelebrationTop", at.x, at.y - control->GlassOffset(), game.Layer("Celebration"), 1, 1, {}, nullptr);
        if (slot.MovieIsDone("CelebrationTop")) slot.RewindMovie("CelebrationTop");
    }
    // With beat mapping the roll-up player starts the sound on the beat.
    if (!CelebrationOnTheBeat(game) && !slot.IsSoundPlaying("Celebration")) slot.PlaySound("Celebration");
}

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
    const Ref<WinCycle> winCycle = game.MainStates.winCycle;
    if (!winCycle) return;
    winCycle->OnStateStart.Wrap(RewindCelebration);
    winCycle->OnStateEnd.Wrap(SendEndOfAct);
    winCycle->DoCelebration = MobileCelebration;
}

const Module module{"Platform/Mobile/MainStates/MainWinCycle", Load};

}  // namespace
}  // namespace rw
