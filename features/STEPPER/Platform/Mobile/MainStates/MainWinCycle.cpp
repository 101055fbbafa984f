// On the touch screens a stage without its own celebration movie celebrates with the shared coins.
#include "common/Library/Stage.h"
#include "common/MainStates/WinCycle.h"
#include "common/RollupPlayer.h"
#include "common/StateTable.h"
#include "features/STEPPER/Stepper.h"
#include "host/Host.h"

namespace rw {
namespace {

// Draws one frame and rewinds the movie once it is done, so a caller that comes back every frame
// sees it loop.
void Loop(Surface& owner, std::string_view movie, double x, double y, int layer) {
    owner.DrawMovie(movie, x, y, layer, 1, 1);
    if (owner.MovieIsDone(movie)) owner.RewindMovie(movie);
}

void DoCelebration(WinCycle& self) {
    Game& game = self.game;
    const StepperWinCycle& stepper = self.Ext<StepperWinCycle>();
    // The extension's surface wins over the stage when it is set; the existence test and the
    // drawing of the stage's own movie both use this one owner.
    Surface& owner = stepper.CelebrationMovieAttr ? *stepper.CelebrationMovieAttr : static_cast<Surface&>(*game.Stage);
    const host::Point at = self.CelebrationPosition;
    if (owner.MovieExists(self.CelebrationMovie))
        Loop(owner, self.CelebrationMovie, at.x, at.y, game.Layer("Celebration"));
    else
        Loop(*game.Slot, "MobileCelebration_Coins", at.x, at.y, game.Layer("CommonCelebration"));
    host::Control* const control = game.host.control;
    if (control && control->DrawGlass()) Loop(*game.Slot, "CelebrationTop", at.x, at.y - control->GlassOffset(), game.Layer("Celebration"));
    // Beat mapping counts only when the layout asks for it and the sound named by the rollup has a
    // length; with the flag set but a duration of 0 the ordinary celebration sound still plays.
    const bool beatMapped =
        game.LYT.IsSet("SOUND.BEAT_MAPPING_CELEBRATION") && game.Stage->GetSoundDuration(game.RollupPlayer->UnderscoreName) != 0;
    if (!beatMapped && !game.Stage->IsSoundPlaying("Celebration")) game.Stage->PlaySound("Celebration");
}

void Load(Game& game) {
    if (game.MainStates.winCycle) game.MainStates.winCycle->DoCelebration = DoCelebration;
}

const Module module{"Platform/Mobile/MainStates/MainWinCycle", Load};

}  // namespace
}  // namespace rw
