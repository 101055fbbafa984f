#pragma once

#include <string>

#include "common/Library/ShadowState.h"
#include "common/MainUtility/MainFinishAct.h"
#include "common/MainUtility/MainParseAwards.h"
#include "common/StageUtility.h"
#include "core/Maybe.h"
#include "core/Money.h"
#include "features/COLLECTION/Collection.h"

// What the five implementations add to the framework's meters, and the typed ways to their meters.
namespace rw {

// The main side that every implementation begins with: its meter module, which makes and places the meter, then the
// meter's reset as the main stage starts.
void LoadMainSide(Game& game, std::string_view meterModule, void (*reset)(Game& game));

// The earlier award-parsing decision that the collect to free games and to pick wrap: `parseAwards->Ext<...>()`.
struct CollectionParseAwards : Extension<ParseAwards> {
    HOOK(CTFG_DetermineNextState, std::string(ParseAwards::Awards& awards));
};
// The award-parsing decision of the collect to free games and to pick: the earlier decision, then the meter that `meterOf`
// finds collects; "animate" when it collected and FORCE_ANIMATE_ON_COLLECT is on.
template <auto meterOf>
std::string CollectThenDecide(ParseAwards& self, ParseAwards::Awards& awards) {
    const std::string earlier = self.Ext<CollectionParseAwards>().CTFG_DetermineNextState(awards);
    CollectionMeter& meter = meterOf(self.game);
    meter.CollectSymbols();
    return meter.CollectedThisSpin() && meter.GetForceAnimate() ? "animate" : earlier;
}
// Puts the decision in place of the bonus stage's, which it keeps as the earlier one.
void HookCollectThenDecide(Game& game, const BodyOf<&ParseAwards::DetermineNextState>& decide);

// Collect to free games: the limit of free spins above which completion shows the maximum presentation.
struct FreeGamesCollection : Extension<Game> {
    int FREE_GAMES_LIMIT = 0;
};
CollectionMeter& BonusSpellingMeterOf(Game& game);

// Collect to pick, and the tiered form: the state that follows a complete meter at the end of the bonus.
struct PickCollection : Extension<Game> {
    std::string PICK_TRANSITION;
    // Whether the meter, or tier 1 of the tiers, is complete.
    GAME_HOOK(IsComplete, bool());
};
// The meter of the collect to pick.
CollectionMeter& PickMeterOf(Game& game);
// The finish-act gate of both pick forms: a complete meter leads to the pick, unless the bonus is retriggered.
void HookPickTransition(Game& game);

// Collect to multiplier: the meter's added members, `CollectionMeterObject.Ext<MultiplierMeter>()`.
struct MultiplierMeter : Extension<CollectionMeter> {
    // 1 plus the meters completed since the reset, held at MAX_MULT_LEVEL.
    int _currentMultiplierLevel = 1;
    double _currentMultiplier = 1;
    int _numCollectedSymbols = 0;
    CollectedCells collectedSegments;
    int MAX_MULT_LEVEL = 0;
    bool CUSTOM_STATE = false;
    bool cappedAnnounced = false;
    // The level-up movie is to be shown.
    bool meterUpdate = false;
    // The "collection" state fills the emptied meter with what did not fit, on its next settled frame.
    bool continueCollecting = false;

    HOOK(EmptyMeter, void());
    HOOK(ResetCollectedSegments, void());
};
CollectionMeter& MultiplierMeterOf(Game& game);

// What the game gives the multiplier meter's drawing, in `Settings2.Ext<CollectionPlaces>()`: design pixels and scales.
struct CollectionPlaces {
    struct Place {
        double x = 0, y = 0, scaleX = 1, scaleY = 1;
    };
    Place collectionMeterPos, activatorsCollected, multiplierIntroPos, multiplierFlashPos;
    host::Point multiplierMaxPos;
    struct Multiplier {
        double x = 0, y = 0, altX = 0, altY = 0, scaleX = 1, scaleY = 1;
    } bonusMultiplier;
};

// The act's collection record: the multiplier in step with the meter, and the activators collected in the bonus so far,
// where the game counts them.
struct CollectionAct {
    struct Record {
        Maybe<double> multiplier;
        Maybe<int> activators;
    };
    Maybe<Record> collection;
};
// The act's `collection.multiplier`; an Error naming the field where the act lacks it.
double CollectionMultiplier(Game& game);

// Tiered collect to pick: `CollectionMeterObject`, the record of the tier meters.
struct TieredCollection : Kind<TieredCollection> {
    using Kind::Kind;

    // Tier t's meter, from 1.
    List<Owned<CollectionMeter>> tiers;
    int currentTier = 1;
    CollectedCells collectedSegments;
    bool allCollectingDone = false;
    // The next tier's collection is due once it is settled.
    bool nextTierDue = false;

    HOOK(CollectSymbols, void());
    HOOK(Render, void());
    HOOK(Update, void());
    HOOK(Reset, void());
    HOOK(Activate, void());
    HOOK(CollectedThisSpin, bool());
    HOOK(IsComplete, bool());

    CollectionMeter& Tier(int tier) { return *tiers[tier]; }
    CollectionMeter& Current() { return Tier(currentTier); }
};
TieredCollection& TieredCollectionOf(Game& game);
// The tiered collect to pick's member of the bonus stage's states, `game.BonusStates.Ext<TieredCollectionStates>()`.
struct TieredCollectionStates {
    // Beside the bonus animate state, which it holds until every tier has finished collecting.
    Ref<ShadowEvent> collect;
};

// Stack collection: the meter's added members, `StackCollection.Ext<StackMeter>()`.
struct StackMeter : Extension<CollectionMeter> {
    int currentTier = 1;
    int numCollections = 0;
    bool initialBonusSpin = true;
    std::string collectingSymbolName;
    int currentCollectingStack = 0;
    bool finishedCollecting = false;
    bool initialCollection = true;

    // True when no further stack can be collected in this run.
    HOOK(CollectSymbol, bool(bool restart));
    HOOK(EmptyMeter, void());
    HOOK(SetCollectingStack, void(std::string_view symbolName));
    HOOK(BeginCollection, void());
};
// What an element of the stack collection records: the symbol of the stack that lit it.
struct StackElement {
    std::string _collectingSymbol;
};
// `CollectionConfig`, which a game may have made first.
struct CollectionConfig {
    std::string meterID;
    int numElements = 0, numTiers = 0;
    struct Offsets {
        double x = 0, y = 0, xScale = 1, yScale = 1;
    } stackAnimOffsets;
};
struct StackCollectionGlobals : Extension<Game> {
    Maybe<CollectionConfig> config;
    // Multiples of the bet, by tier from 1.
    List<double> TIER_AWARDS;
    // The sprite and movie offsets and scales of its own element states, read once without defaults.
    host::Point animOffset, staticOffset;
    double xScale = 0, yScale = 0, xAnimScale = 0, yAnimScale = 0;
};
CollectionMeter& StackCollectionOf(Game& game);
// The collection award of the main stage's parsing: the win of the last award without a symbol that it moved, in cents.
struct StackCollectionAward : Extension<StageUtility> {
    Money collectionAward;
};
// The main stage's parse step: each award without a symbol of the current act goes to the end of the first main act's list,
// and the last one's win is the collection award; zero without one.
void MoveCollectionAward(Game& game);

}  // namespace rw
