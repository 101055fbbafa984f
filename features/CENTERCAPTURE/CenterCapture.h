#pragma once

#include <string>

#include "common/BonusStates/WebCapture.h"
#include "common/Game.h"
#include "common/Library/Spinner.h"
#include "common/Library/State.h"
#include "common/Library/Symbol.h"
#include "common/StageUtility.h"
#include "core/Money.h"

// The centre-capture pack: capture meters and a capture cell (the web) in the free spins. A major landing in the cell plays a
// smart movie as its reel stops; once the act's win cycle is over, the capture intro plays and the meters roll up to the
// values that the host gave for after the act.
namespace rw {

// The layout's CENTER_CAPTURE_CONFIG, read afresh at every use; every key is the game's to give, and a missing one is an
// Error that names it.
struct CaptureConfig {
    // The capture cell, both from 1.
    static int Reel(Game& game);
    static int Segment(Game& game);
    static int CaptureLayer(Game& game);
    // The meters shown, in display order; meters are numbered 1 to 4.
    static List<int> Meters(Game& game);
    static int MetersLayer(Game& game);
    // A meter's start value in bets; the seconds from the intro's start to the roll-up's, by capture type.
    static double Multiplier(Game& game, int meter);
    static double RollupDelay(Game& game, int type);
};

// The symbol drawing's earlier movie drawing, which the pack's puts the web over.
struct CaptureSymbol : Extension<Symbol> {
    HOOK(common_Animate, bool(int reel, int segment, std::string_view movie, bool oversize, std::optional<int> depth,
                              std::optional<double> scaleX, std::optional<double> scaleY, std::optional<double> x, std::optional<double> y));
};

// The spinner's wait for the smart capture movie: true once it has played, or when there is none to play.
struct CaptureSpinnerUpdate : Extension<SpinnerUpdate> {
    HOOK(DoSmartCapture, bool());
};

// The touch and canvas platforms' DeriveNextState of "webCaptureRollUp": a spin press slams the roll-up, and the meters take
// their new values on the next frame.
Ref<State> SlamCaptureRollup(WebCaptureRollUp& self, std::string_view name);

// The act's capture values, which mark a capture still to be presented; an Error naming the field where the act lacks it.
const std::map<int, Money>& NextCaptureValue(const Act& act);

}  // namespace rw
