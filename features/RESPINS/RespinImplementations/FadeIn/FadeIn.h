#pragma once

#include "common/MainUtility/MainPrepStage.h"
#include "common/RollupPlayer.h"
#include "features/RESPINS/Respins.h"

// Respins by fade-in: the respin frame fades in over the win cycle of the act that awards them, stays while the later acts
// are spun, pulses on a retrigger, and fades out after the last respin. It adds no states.
namespace rw {

// What the implementation adds to the roll-up player.
struct RespinRollup : Extension<RollupPlayer> {
    // The end of every roll-up, slammed or run out ("RollupPlayerSlam"): moves the stage's phase.
    GAME_HOOK(OnSlam, void(const EventArgs& event));
};

// The stage preparation's earlier member, run before the phase of the stage left is ended.
struct RespinPrepStage : Extension<PrepStage> {
    HOOK(respins_SetBannerMessages, void(GameStage& previousStage));
};

// With no respin left, the frame of a running sequence starts to fade out.
inline void FadeOutWhenNoneLeft(Game& game) {
    RespinStage& respins = Respins(game);
    if (respins.TotalRespins != 0 || respins.RespinState != "loop") return;
    respins.RespinState = "outro";
    respins.FadeTimer = game.Now();
}

// Seconds after the last roll-up's end before the next respin starts.
inline constexpr double RespinSettleSeconds = 1.5;

}  // namespace rw
