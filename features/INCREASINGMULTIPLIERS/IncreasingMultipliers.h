#pragma once

#include <string>

#include "common/Game.h"
#include "common/Library/ShadowState.h"
#include "common/MainUtility/MainCommonRender.h"
#include "host/Screen.h"

// The increasing-multipliers pack: after a chosen state of a spin, each multiplier symbol on the screen plays its movie and
// sends a fly-up to the meter, and the spin's multiplier joins the running total of the bonus, which a meter in the bonus
// shows. The total starts afresh with each bonus and grows over retriggers; the host's wins already carry it.
namespace rw {

// One multiplier cell of the spin: where it is, from 1, and the fly-up movie that leaves it.
struct FlyUp {
    int reel = 1, segment = 1;
    std::string movie;
};

// The state "increasingMultipliers", inserted after the layout's state in the stages that it enables.
struct IncreasingMultipliersState : Kind<IncreasingMultipliersState, InsertedState> {
    using Kind::Kind;

    // Finds the multiplier cells, and counts them; true when there is one.
    HOOK(FindMultipliers, bool());
    HOOK(GetFlyupName, std::string(int reel, int segment));
    // Counts the cell's value and chooses the sound.
    HOOK(GetMultiplierValue, void(int reel, int segment));
    HOOK(AddMultiplier, void());
    // One frame of the symbol movies and the flight.
    HOOK(DoFlyUps, void());
    HOOK(PlayExplodeSound, void());

    List<FlyUp> FlyUpMovies;
    // Started as the state starts and stopped as it ends.
    List<std::string> SoundsToPlay;
    double MultiplierThisSpin = 0;
    int highestMult = 0;
    // When the state started; 0 once the fly-up has ended.
    double FlyUpTimer = 0;
    bool MultiplierAdded = false, explodeSoundPlayed = false, flySoundPlayed = false, Slammed = false, active = false;

    // From the layout's FLYUP tag: seconds before the flight, of the flight and at the target; the fly-ups' layer and target.
    double FlyUpDelay = 0, FlyUpDuration = 0, FlyExplodeDuration = 0;
    int Layer = 0;
    host::Point FlyUpPosition;
    // The fly-ups switch to their explode movies on arrival.
    bool HasExplodeMovie = false;
};

// The meter of the bonus's common render: `render.Ext<TotalMultiplierMeter>()`.
struct TotalMultiplierMeter : Extension<CommonRender> {
    // The total as it is drawn: "3X".
    HOOK(GetMultiplierString, std::string());
    host::Point Position, Scale{1, 1};
};

// The running total of the bonus: `game.BonusUtility->Ext<BonusMultiplier>()`.
struct BonusMultiplier {
    double TotalMultiplier = 0;
};
BonusMultiplier& TotalOf(Game& game);

// The layout's FEATURE.INCREASING_MULTIPLIER_CONFIG as it stands; absent where the layout has none.
const Tree& MultiplierConfig(Game& game);

}  // namespace rw
