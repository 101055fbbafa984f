#pragma once

#include <optional>

#include "common/Library/Settings.h"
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

// The frame's opacity while the phase fades in ("intro") or out ("outro") over the seconds from FadeTimer; none in the
// other phases.
std::optional<double> RespinFadeOpacity(Game& game, const RespinStage& respins, double seconds);
// One frame of the phase, for a render that draws the frame: the intro's sound and fade, which ends in "loop" with the
// act's respins to play; the loop's sound, held back while a celebration rolls up; the outro's sounds and fade, which ends
// in "inactive". Answers the frame's opacity, as RespinFadeOpacity, before the step.
std::optional<double> StepRespinPhase(Game& game, RespinStage& respins, double seconds);
// The respins left in "RespinFont" at the font point and, with the message, "ReSpinMsg" or "ReSpinsMsg" at the banner
// point; with none left, "LastReSpinMsg" there alone.
void DrawRespinCount(Game& game, const RespinStage& respins, const PanelPoint& font, const PanelPoint& banner, double scale,
                     bool withMessage);
// The pulse of a further award while it shows; once it has played, the award joins the respins left.
void DrawRespinPulse(Game& game, RespinStage& respins, const PanelPoint& at, double scale);
// A point of the settings that the frame draws at; an Error naming it and its layout tag where the settings lack it.
const PanelPoint& RequiredRespinPoint(const std::optional<PanelPoint>& point, std::string_view name, std::string_view tag);

// Seconds after the last roll-up's end before the next respin starts.
inline constexpr double RespinSettleSeconds = 1.5;

}  // namespace rw
