#pragma once

#include <map>
#include <optional>
#include <string>

#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Library/Spinner.h"
#include "common/Library/State.h"
#include "common/MainStates/Spin.h"
#include "common/Platform.h"
#include "common/StageUtility.h"
#include "core/List.h"
#include "core/Maybe.h"
#include "host/Results.h"
#include "host/Screen.h"

// The respins pack: the acts after the first of a spin are respins of the reels, each on its own strips, shown one after
// the other inside the same paid spin. Two implementations frame them: three states of their own ("StateTransition"), or a
// frame that fades in over the running win cycles ("FadeIn").
namespace rw {

// What the host adds to an act: `act.Ext<RespinAct>()`.
struct RespinAct {
    // Respins that this act awards; on every act of a game with the pack, 0 for none.
    Maybe<int> RespinsAwarded;
    // On the acts after the first: per reel from 1, the respin strip of symbol indices that the reel spins on.
    Maybe<List<List<int>>> RespinReel;
    // The act starts respins: the spin's first act, where it awards them. A retrigger during the respins does not.
    bool respinTriggered = false;
};

// The act's RespinsAwarded; a result without it is an Error that names it.
int RespinsAwarded(const host::Act& act);
int RespinsAwarded(Game& game);
// The current act's respin strip of the reel; an Error naming RespinReel where the act lacks it.
const List<int>& RespinStrip(Game& game, int reel);
// Whether the stage's reels spin on the current act's respin strips: the main stage's acts after the first.
bool OnRespinStrips(Game& game);

// The respin fields of a stage record: `utility.Ext<RespinStage>()`.
struct RespinStage {
    // "inactive", "intro", "pause" (state transitions only), "loop" or "outro".
    std::string RespinState = "inactive";
    // The background asset that the touch platform draws.
    std::string Background;

    // State transitions: respins of the sequence for the meter, and respins started so far.
    int NumberRespins = 0, RespinsPlayed = 0;
    // From the start of the outro until the next paid spin.
    bool returnFromFeature = false;
    // The symbols of act 1, kept over the respins.
    Maybe<Grid<SymbolCell>> SavedSymbols;
    // The touch meter's respins left.
    int remainingSpins = 0;

    // Fade-in: respins left to play; the last roll-up's end; the running fade's start; the awarded banner and the pulse.
    int TotalRespins = 0;
    double RespinTimer = 0, FadeTimer = 0;
    bool ShowAwardedBanner = false, RespinMessage = false;
    // The end of the current act's roll-up has been taken; cleared as each act's spin starts.
    bool rollupEnded = false;
    // The stage's render draws the frame, whose fade-in brings the phase to "loop": its next respin waits for that. The
    // pack's render draws it in the main stage alone.
    bool framed = false;

    bool Inactive() const { return RespinState == "inactive"; }
};

RespinStage& Respins(StageUtility& utility);
// The record of the stage in play.
RespinStage& Respins(Game& game);

// `game.Ext<RespinGlobals>()`.
struct RespinGlobals {
    // Implementation key -> the module that loads it.
    std::map<std::string, std::string, std::less<>> RespinImplementations{{"StateTransition", "RespinImplementations/StateTransition/Main"},
                                                                          {"FadeIn", "RespinImplementations/FadeIn/Main"}};
    // State transitions: the respin reels are shown; set from the respin's enabling to its disabling.
    bool InRespin = false;
    // Set at the end of every outro, for later layers.
    bool ReturnFromRespin = false;
};

RespinGlobals& RespinsOf(Game& game);

// The touch builds' meter of the respins left, while the sequence pauses or loops, in the banner area; numbers in the colour.
void DrawRespinsLeft(Game& game, const host::Tint& numberColor);
// The layout's choice of implementation, read from the scenes.
std::string RespinImplementation(Game& game);

// What the pack adds to a standard spinner reel record.
struct RespinReelRecord {
    // Cleared at every start; later layers set it.
    bool smartRSReel = false;
};

// The earlier members that the pack's wrappers call where the respin does not apply; later layers call or replace them here.
struct RespinSpinner : Extension<StandardSpinner> {
    HOOK(respins_GetReelStopSound, std::string(int reel, std::optional<int> segment));
};
struct RespinBusy : Extension<PlatformInput> {
    HOOK(respins_BusyCheck, bool());
};
struct RespinSpin : Extension<Spin> {
    HOOK(respins_OnStateStart, void(State* previous));
    HOOK(respins_onStateEnd, void(State* next));
    HOOK(respins_DetermineNextState, std::string());
    HOOK(respins_ReturnToSpin, void(std::string_view next));
};

// A layout tag's point, keys "X" and "Y", with its draw layer as its "Z" (a real, rounded).
PanelPoint LayeredPoint(host::Scenes& scenes, std::string_view tag);

// The fade-in frame, pulse, banners and count placed by the layout tags "RESPIN_POSITION", "RESPIN_PULSE", "RESPIN_BANNER"
// and "RESPIN_FONT", each with its draw layer as its "Z" (a real, rounded): for a game's settings module.
void PlaceFadeInRespins(Game& game, Settings& settings);

}  // namespace rw
