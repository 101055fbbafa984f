// The tiered collect to pick's meters: CollectionMeterObject holds one meter per tier, all drawn with one asset set; the
// reels' collection symbols fill the current tier, and what does not fit goes on to the next.
#include "common/Library/Stage.h"
#include "core/Text.h"
#include "features/COLLECTION/CollectionImplementations/Implementations.h"

namespace rw {
namespace {

using MeterBody = Body<CollectionMeter, void()>;
using MeterStart = Body<CollectionMeter, void(std::string_view)>;

// Settings that Load reads once and that the hooks below look up again through the game on each
// call.
struct TieredSettings : Extension<Game> {
    std::string meterId;
    // Decides only whether CollectIntoTier plays the FlyUp sound; the shared collection code reads
    // a separate switch of the same name.
    bool USE_FLYUPS = false;
};

// Built from the meter id and not from the tier's own _id, so elements of every tier share one
// name: with meterId "Pot", tiers 1 and 2 both get "PotElement".
std::string GetRenderID(Game& game, int, CollectionMeter&) {
    return Cat(game.Ext<TieredSettings>().meterId, "Element");
}

std::string GetFlyUpRenderID(CollectionElement&) {
    return "CollectMeterFlyUp";
}

int GetFlyUpLayer(CollectionElement& self) {
    return self._z + 1;
}

// Into one tier's meter, passing over the cells that this spin's earlier tiers took.
void CollectIntoTier(CollectionMeter& self, std::optional<bool>) {
    Game& game = self.game;
    // The list of taken cells lives on the record, not on the meter, so a tier reached later in
    // the same spin sees what the earlier tiers used. The result also becomes this tier's answer
    // to CollectedThisSpin.
    self._collected = CollectVisibleCells(game, self, TieredCollectionOf(game).collectedSegments);
    if (!self._collected) return;
    if (game.Ext<TieredSettings>().USE_FLYUPS) game.Stage->PlaySound(Cat(self._id, "FlyUp"));
    game.Stage->PlaySound(Cat(self._id, "CollectStart"));
}

// Runs the shared complete-intro start first, then rewinds the movie so that a second completion
// plays it from the beginning.
void StartPicksAwarded(const MeterStart& previous, CollectionMeter& self, std::string_view from) {
    previous(self, from);
    GameStage& stage = *self.game.Stage;
    stage.RewindMovie(Cat(self._id, "PicksAwardedIntro"));
    stage.PlaySound(Cat(self._id, "PicksAwardedIntro"));
}

void RenderPicksAwardedIntro(const MeterBody& previous, CollectionMeter& self) {
    previous(self);
    // Drawn at the meter's own position with a fixed scale of 1, where the shared meter assets
    // take theirs from GetCrossbridgeScale.
    DrawMeterAsset(self.game, Cat(self._id, "PicksAwardedIntro"), self._x, self._y, self._z, 1, false);
}

void RenderPicksAwardedLoop(const MeterBody& previous, CollectionMeter& self) {
    previous(self);
    DrawMeterAsset(self.game, Cat(self._id, "PicksAwardedLoop"), self._x, self._y, self._z, 1, false);
}

// Starts a spin's collection, so it forgets the cells of the spin before. The bonus spin's collect
// event calls the next tier's CollectSymbols directly instead: going through here again would
// clear the list and let one cell fill two tiers.
void CollectSymbols(TieredCollection& self) {
    ClearCollectedCells(self.game, self.collectedSegments);
    self.Current().CollectSymbols();
}

void Render(TieredCollection& self) {
    for (Owned<CollectionMeter>& tier : self.tiers) tier->Render();
}

void Update(TieredCollection& self) {
    for (Owned<CollectionMeter>& tier : self.tiers) tier->Update();
}

void Reset(TieredCollection& self) {
    for (Owned<CollectionMeter>& tier : self.tiers) tier->Reset();
    self.currentTier = 1;
}

// Starts tier 1 alone; the collect event activates each higher tier as it becomes current.
void Activate(TieredCollection& self) {
    self.Tier(1).Activate();
}

// Reads the current tier only, so the answer can change once the collect event moves currentTier
// on.
bool CollectedThisSpin(TieredCollection& self) {
    return self.Current().CollectedThisSpin();
}

// Tier 1 decides, however far the later tiers have filled.
bool IsComplete(TieredCollection& self) {
    return self.Tier(1).IsComplete();
}

// The record's own answer, so that a layer that replaces it moves the gate too. The collect event holds the animate state
// until tier 1 has settled, so its complete intro is over before any free spin can end.
bool TierOneComplete(Game& game) {
    return TieredCollectionOf(game).IsComplete();
}

void Position(Game& game) {
    TieredCollection& record = TieredCollectionOf(game);
    const Tree& table = CollectionTable(game).At(game.Ext<TieredSettings>().meterId);
    // Tiers count from 1, matching the table's keys "TIER1", "TIER2" and so on.
    for (int tier = 1; tier <= record.tiers.size(); ++tier) PlaceFromTable(game, record.Tier(tier), table.At(Cat("TIER", tier)));
}

void Load(Game& game) {
    Collection& collection = CollectionOf(game);
    TieredSettings& settings = game.Ext<TieredSettings>();
    settings.meterId = CollectionString(game, "", "METER_ID");
    settings.USE_FLYUPS = CollectionBool(game, "", "USE_FLYUPS");
    collection.GetRenderID = GetRenderID;
    collection.CollectionElement->GetFlyUpRenderID = GetFlyUpRenderID;
    collection.CollectionElement->GetFlyUpLayer = GetFlyUpLayer;
    collection.CollectionMeter->CollectSymbols = CollectIntoTier;
    // The shared meter module has to be loaded before this point: it assigns each state entry
    // whole, which would drop these wraps.
    MeterStateFunctions& intro = collection.CollectionMeterStateFunctions["CompleteIntro"];
    intro.OnStateStart = intro.OnStateStart.Wrapped(StartPicksAwarded);
    intro.Render = intro.Render.Wrapped(RenderPicksAwardedIntro);
    MeterStateFunctions& loop = collection.CollectionMeterStateFunctions["CompleteLoop"];
    loop.Render = loop.Render.Wrapped(RenderPicksAwardedLoop);

    const Ref<TieredCollection> record = game.Make<TieredCollection>();
    // At least one tier is made even when the setting is 0, because Activate and IsComplete
    // address tier 1 without a check.
    const int tiers = std::max(1, CollectionInt(game, settings.meterId, "NUM_TIERS"));
    // With meterId "Pot", the first pass makes meter "PotTier1" and reads its element count from
    // "Pot.TIER1".
    for (int tier = 1; tier <= tiers; ++tier)
        record->tiers.push_back(MakeCollectionMeter(game, Cat(settings.meterId, "Tier", tier),
                                                    CollectionInt(game, Cat(settings.meterId, ".TIER", tier), "NUM_ELEMENTS")));
    record->CollectSymbols = CollectSymbols;
    record->Render = Render;
    record->Update = Update;
    record->Reset = Reset;
    record->Activate = Activate;
    record->CollectedThisSpin = CollectedThisSpin;
    record->IsComplete = IsComplete;
    collection.CollectionMeterObject = record;
    game.Ext<PickCollection>().IsComplete = TierOneComplete;
    InstallPositionCollection(game, Position);
}

const Module module{"CollectionImplementations/TieredCollectToPick/Meter", Load};

}  // namespace
}  // namespace rw
