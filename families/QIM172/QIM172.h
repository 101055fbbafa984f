#pragma once

#include <array>
#include <optional>
#include <string>

#include "common/Library/Events.h"
#include "common/Library/ShadowState.h"
#include "common/Library/Spinner.h"
#include "common/StageUtility.h"
#include "core/List.h"
#include "core/Maybe.h"
#include "host/Results.h"

// Family QIM172: five reels of three rows with respins. The host's random wilds are revealed cell by cell after the spin,
// reels 1 and 2 play an intro when their trigger symbols cover them, and in the free games every revealed wild stays locked.
namespace rw {

// What the family adds to each stage's utility: `RandomWildsOf(utility)`.
struct RandomWildsUtility : Extension<StageUtility> {
    // Whether a reel that has just landed plays its trigger-reel intro; never in the free games.
    HOOK(RespinTriggerCheck, bool(int reel));
    // The current act's random wild cells, counted from 0; absent when the act has none.
    Maybe<List<host::Cell>> Transforms;
    // The bonus's: [reel][segment] of the cells revealed as wilds in these free games; absent until the first bonus.
    Maybe<Grid<bool>> LockedWilds;
    // The main record's, read in both stages: reels 1 to hideStatics draw no resting symbols.
    int hideStatics = 0;
    // The main record's, read in both stages: [reel][segment] alphas of the resting symbols while a reveal runs.
    Maybe<Grid<double>> symbolAlpha;
    // The bonus's: the solo layer that the award sound control started, which the animate state's end stops.
    std::string soloSound;
};

RandomWildsUtility& RandomWildsOf(StageUtility& utility);
// The main record, which holds the drawing controls of both stages.
RandomWildsUtility& RandomWildControls(Game& game);
// Whether the stage in play holds a locked wild on the cell, reel and segment from 1.
bool IsLocked(Game& game, int reel, int segment);

// "reveal", after "spin" in both stages: the stored cells turn wild one after another, each under its own movie.
struct WildRevealState : Kind<WildRevealState, InsertedState> {
    WildRevealState(Game& game, std::string_view name) : Kind(game, name) {}

    static constexpr double transformDelay = 0.7;
    static constexpr int NUM_MOVIES = 4;

    struct Slot {
        double start = -1;
        int reel = -1, segment = -1;
        bool InUse() const { return reel >= 0; }
    };

    HOOK(StartNewReveal, void());
    // One slot of `reveals`, from 1.
    HOOK(drawReveal, void(int slot));
    HOOK(DetermineNextState, std::string());

    std::array<Slot, NUM_MOVIES> reveals;
    int currentWild = 0;
    int currentMovieIndex = 0;
};

// The reveal movie of a slot, from 1.
std::string RevealMovie(int slot);
// The cell (reel and segment from 1) turns into the wild, symbol 0, and shows opaque.
void TurnWild(Game& game, int reel, int segment);

// What the family adds to the spinner: the trigger-reel intro's sound when a reel lands, and its reset by an anticipation.
struct TriggerReelSpinner : Extension<StandardSpinner> {
    GAME_HOOK(PlaySmartRSSound, void(const EventArgs& event));
    GAME_HOOK(ResetSmartRSReel, void(const EventArgs& event));
};

// The intro movie and sound of trigger reel 1 or 2.
std::string TriggerIntro(int reel);

}  // namespace rw
