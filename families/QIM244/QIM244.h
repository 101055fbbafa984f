#pragma once

#include <optional>
#include <string>

#include "common/Game.h"
#include "common/Library/State.h"
#include "core/List.h"
#include "core/Maybe.h"

// Family QIM244: three-by-three stepper games whose free spins carry a multiplier for each row. Every visible multiplier
// symbol (basic type 0, worth its index plus one) raises its row's meter by a fly-up before the spin's wins are shown. The
// meters are only shown: every win is the host's.
namespace rw::QIM244 {

// `multipliers` of a stage utility, one a row from the top: fixed at 1 in the main stage, from 1 at each bonus preparation.
struct RowMultipliers {
    List<int> multipliers{1, 1, 1};
};
List<int>& MultipliersOf(Game& game, std::string_view stage);

// `willFlyUp` of `BonusUtility`: the bonus spin's last decision found a multiplier symbol.
struct FlyUpDecision {
    bool willFlyUp = false;
    // When the bonus spin began to wait for the third reel's smart sound; none while no wait runs.
    Maybe<double> smartSoundWait;
};
FlyUpDecision& FlyUpDecisionOf(Game& game);

// `TriggerBell` of the bonus `parseAwards`: the bell sound is pending for the end of the fly-up.
struct PendingBell {
    bool TriggerBell = false;
};
bool& TriggerBell(Game& game);
// Plays the bell sound of the act's best award when one is pending, and clears it.
void PlayPendingBell(Game& game);

// "multiplierFlyUp" of the bonus stage: the rows' fly-ups, top row first.
struct MultiplierFlyUp : Kind<MultiplierFlyUp, State> {
    using Kind::Kind;

    HOOK(Update, bool());
    // One frame of row `segment`; true when the row is finished.
    HOOK(UpdateSeg, bool(int segment));

    int currentSeg = 1;
    List<bool> affectedSegs;
    List<int> multIncrease;
    List<bool> playedSound;
    bool needsMultIncrease = false;
    double delayTimer = 0;
    std::string afterState;
};

// Whether the cell's symbol is a multiplier symbol, and its value.
std::optional<int> MultiplierValue(Game& game, int symbol);

}  // namespace rw::QIM244
