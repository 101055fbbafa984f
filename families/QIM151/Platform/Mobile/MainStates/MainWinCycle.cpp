// The celebration sound starts with the win cycle and again at each end of the celebration movie, which plays at the family's
// place; a return from a level-up pop-up does not start it again.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/MainStates/WinCycle.h"
#include "common/RollupPlayer.h"
#include "host/Control.h"
#include "host/Host.h"

namespace rw::QIM151 {
namespace {

void CelebrateFromTheStart(Previous<&State::OnStateStart> previous, State& self, State* from) {
    previous(self, from);
    Game& game = self.game;
    if (!IsNamed(from, "levelUp") && game.RollupPlayer->IsCelebrating()) game.Slot->PlaySound("Celebration", std::nullopt);
}

void DoCelebration(WinCycle& self) {
    Game& game = self.game;
    SlotObject& slot = *game.Slot;
    const host::Point at = self.CelebrationPosition;
    const bool own = slot.MovieExists(self.CelebrationMovie);
    const std::string movie = own ? self.CelebrationMovie : "MobileCelebration_Coins";
    slot.DrawMovie(movie, at.x, at.y, (own ? game.Layer("Celebration") : game.Layer("CommonCelebration")), 1, 1, {}, nullptr);
    if (slot.MovieIsDone(movie)) {
        slot.RewindMovie(movie);
        const bool beatMapped =
            game.LYT.IsSet("SOUND.BEAT_MAPPING_CELEBRATION") && game.Stage->GetSoundDuration(game.RollupPlayer->UnderscoreName) != 0;
        if (!beatMapped) slot.PlaySound("Celebration", std::nullopt);
    }
    if (!game.host.control || !game.host.control->DrawGlass()) return;
    slot.DrawMovie("CelebrationTop", at.x, at.y - game.host.control->GlassOffset(), game.Layer("Celebration"), 1, 1, {}, nullptr);
    if (slot.MovieIsDone("CelebrationTop")) slot.RewindMovie("CelebrationTop");
}

void Load(Game& game) {
    WinCycle& winCycle = *game.MainStates.winCycle;
    winCycle.OnStateStart.Wrap(CelebrateFromTheStart);
    winCycle.DoCelebration = DoCelebration;
}

const Module module{"Platform/Mobile/MainStates/MainWinCycle", Load};

}  // namespace
}  // namespace rw::QIM151
