#pragma once

#include <optional>
#include <string>

#include "common/Library/Settings.h"
#include "common/StageUtility.h"
#include "common/Transition/Components.h"
#include "core/List.h"
#include "core/Money.h"

// The free games of QIM071 collect the symbols that carry "Collection": each flies from its cell to the meter in the banner
// area, and at the tier boundaries the collection symbols and the meter change their look ("U1", "U2", "U3").
namespace rw::QIM071 {

// `BonusUtility->Ext<CollectionBonus>()`: the collection's bookkeeping for the meter and the math screen.
struct CollectionBonus : Extension<StageUtility> {
    // From 1; the collection symbol is named "U" followed by it, up to the last tier that a boundary ends.
    int currentTier = 1;
    // The count at which each tier ends.
    List<int> colletionTiers{5, 15, 324};
    // Collection symbols counted since the bonus began.
    int collected = 0;
    // What the meter shows: the collected symbols' multiples of the bet, by tier.
    Money collectionWin;
    // The wins of the collection awards, as the host gave them; the math screen shows the rest of the bonus win apart.
    Money CollectionWin;
    // The meter's tier-change movie plays, and the meter's sprite is not drawn.
    bool bannerAnimating = false;
    // Where the act goes once its collection has been presented: "bell", "animate", "preShow" or "winCycle".
    std::string stateAfterFly;
    // The first and last cell number that the fly covers.
    int startLoc = 0, endLoc = 0;
    // The process clock when the fly began.
    double flyMovieStartTime = 0;

    // Recomputes collectionWin from collected.
    HOOK(UpdateColletionWin, void());
};

// `Settings.Ext<CollectionFlight>()`: where a flight ends (the meter), and its start's offset from a cell with the flying
// movie's scale.
struct CollectionFlight {
    Point flyEndPos;
    Point flyStartOffset;
    double scale = 1;
};

CollectionBonus& CollectionOf(Game& game);
// The symbol carries "Collection" in the current stage.
bool IsCollectionSymbol(Game& game, int symbol);
// Cells count reel by reel, each reel from its top row, from 1: (reel - 1) x rows of reel 1 + segment.
int CellNumber(Game& game, int reel, int segment);
int LastCellNumber(Game& game);
// The count at which the tier ends; none for the tier after the last boundary.
std::optional<int> TierBoundary(const CollectionBonus& collection, int tier);
// The tier whose art the collection shows: the current one; the tier after the last boundary has no art of its own, and
// keeps the look of the one before it.
int ShownTier(const CollectionBonus& collection);
// The awards' preparation for the state, as the award parsing runs it: none while a progressive win holds the awards.
void PrepareStateAfterFly(Game& game, std::string_view state);

// `game.Ext<MathScreens>()`: the lists of the math screen's branch: 1 without a collection win, 2 with one.
struct MathScreens : Extension<Game> {
    Ref<ComponentList> StandardMathScreen, CollectionMathScreen;
};

// Some reel from 1 to `lastReel` shows no bonus symbol in the act's final picture.
bool reelsMissingBonus(Game& game, int lastReel);

}  // namespace rw::QIM071
