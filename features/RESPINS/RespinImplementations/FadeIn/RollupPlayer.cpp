// The end of a roll-up of an act that awards respins starts the fade-in, or pulses a retrigger; the end of one that awards
// none, with no respin left, starts the fade-out.
#include "common/Library/Events.h"
#include "common/Library/Stage.h"
#include "features/RESPINS/RespinImplementations/FadeIn/FadeIn.h"

namespace rw {
namespace {

void OnSlam(Game& game) {
    RespinStage& respins = Respins(game);
    respins.RespinTimer = game.Now();
    respins.rollupEnded = true;
    if (RespinsAwarded(game) > 0) {
        if (respins.Inactive() || respins.RespinState == "outro") {
            // A fade-out under way turns into a new fade-in from transparent.
            respins.RespinState = "intro";
            respins.FadeTimer = game.Now();
        } else {
            respins.RespinMessage = true;
            game.Stage->RewindMovie("RespinPulse");
            game.Stage->PlaySound("RespinFX");
        }
        respins.ShowAwardedBanner = true;
    } else {
        FadeOutWhenNoneLeft(game);
    }
}

void Load(Game& game) {
    RespinRollup& rollup = game.RollupPlayer->Ext<RespinRollup>();
    rollup.OnSlam = OnSlam;
    game.Event->Register("RollupPlayerSlam", rollup.OnSlam.Get());
}

const Module module{"RespinImplementations/FadeIn/RollupPlayer", Load};

}  // namespace
}  // namespace rw
