#pragma once

#include <string>

#include "common/Library/State.h"
#include "common/RollupPlayer.h"
#include "features/RESPINS/Respins.h"

// Respins framed by states of their own: act 1's win cycle, "RespinIntro", "RespinPause", one spin per later act, then
// "RespinOutro" and the win cycle or idle.
namespace rw {

struct RespinIntro : Kind<RespinIntro, State> {
    using Kind::Kind;

    HOOK(EnableRespin, void());
    // The reels take the bonus stage's visible symbols.
    HOOK(DoSwap, void());
    HOOK(HandleSwapSymbols, void());

    double Timer = 0;
    // Seconds into the intro at which the symbols are swapped.
    double IntroSymbolSwap = 0;
    bool SymbolsSwapped = false;
};

struct RespinPause : Kind<RespinPause, State> {
    using Kind::Kind;
    double startTime = 0;
};

struct RespinOutro : Kind<RespinOutro, State> {
    using Kind::Kind;

    HOOK(StateAfterPresentation, std::string());
    // Act 1's symbols and record come back.
    HOOK(DoSwap, void());
    HOOK(DisableRespin, void());
    HOOK(HandleSymbolSwap, void());

    double Timer = 0;
    // Seconds into the outro at which the symbols are swapped back; the layout key's spelling.
    double OutroSymbolSawp = 0;
    bool SymbolsSwapped = false;
};

// The retrigger pop-up of the animate state.
struct RespinAnimate : Extension<State> {
    HOOK(DrawRespinRetriggerPopup, void());
    HOOK(GetRetriggerPopupLayer, int());
    // The retrigger's respins are still to be added to the meter.
    bool AddSpins = false;
    // Of the act in play, which the platform's pop-ups may present again: its retrigger has reached the meter, its win the
    // meters. The spin's start clears both.
    bool retriggerCounted = false, winCredited = false;
    double Timer = 0;
    double AddSpinsTimer = 0;
};

// The idle state after a respin sequence swaps game over and the total win.
struct RespinIdle : Extension<State> {
    double nextSystemTextCycle = 0;
    bool showingGamePays = false;
};

// The roll-up player's earlier members, which the respin sounds fall back on.
struct RespinRollupSounds : Extension<RollupPlayer> {
    HOOK(respins_GetRollupSounds, RollupSounds(const Money& win, const Money& bet));
    HOOK(respins_start, void(const Money& win, const Money& bet, std::optional<double> ratio));
};

// The main stage record's phase and counters.
RespinStage& MainRespins(Game& game);
// Whether the respin sequence of the main stage applies in the stage in play.
bool InMainStage(Game& game);
// The intro and the outro swap the respin symbols in and out.
bool SwapSymbols(Game& game);
// After a roll-up of the main stage's respins: the underscore starts and fades in over the layout's
// SOUND.UNDERSCORE_FADE_IN_DURATION, raised again each frame until the fade ends.
void FadeInRespinUnderscore(Game& game);

}  // namespace rw
