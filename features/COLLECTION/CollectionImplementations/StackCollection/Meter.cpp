// The stack collection's meter, StackCollection: each reel that the collecting symbol covers fills the next element, one
// reveal at a time from the first reel; a full meter upgrades to the next tier and empties, and each tier's award, a
// multiple of the bet, stands on the meter.
#include "common/Library/Settings.h"
#include "common/Library/Spinner.h"
#include "common/Library/Stage.h"
#include "common/Platform.h"
#include "core/Text.h"
#include "features/COLLECTION/CollectionImplementations/Implementations.h"

namespace rw {
namespace {

// Runs the stack collection as a chain of meter states. Collecting lights one element per stack
// found and waits for its reveal before searching again. A full meter passes through Upgrade to
// the next tier and back to Collecting, or ends in CompleteLoop on the last tier; a search that
// finds nothing more ends in Loop. Both endings set finishedCollecting, which the bonus's
// "collection" state waits for. Progress lives in the meter's StackMeter extension and the
// settings in StackCollectionGlobals, which ReadConfig must fill before the rest is used.
StackMeter& Fields(CollectionMeter& meter) {
    return meter.Ext<StackMeter>();
}

StackCollectionGlobals& Globals(Game& game) {
    return game.Ext<StackCollectionGlobals>();
}

// The config is dereferenced unchecked, so ReadConfig has to have run.
const CollectionConfig& Config(Game& game) {
    return *Globals(game).config;
}

// Hands out the next element and moves on, even past the end. With five elements the fifth call
// returns 5 and leaves 6, which IsComplete takes as full; a sixth returns 6, which CollectSymbol
// turns away.
int GetCollectionIndex(CollectionMeter& self, std::optional<int>) {
    return self._currentElementIndex++;
}

void ActivateElement(Previous<&CollectionMeter::ActivateElement> previous, CollectionMeter& self, int index, std::optional<int> reel,
                     std::optional<int> segment, std::optional<std::string_view> symbol) {
    // The symbol is stored before the framework activates the element, because the names of the
    // reveal's movies and sounds' companion assets are built from it. An index outside the meter
    // has no element to store it in.
    if (index >= 1 && index <= self._numElements && symbol) self.Element(index).Ext<StackElement>()._collectingSymbol = *symbol;
    previous(self, index, reel, segment, symbol);
}

void Reset(Previous<&CollectionMeter::Reset> previous, CollectionMeter& self) {
    previous(self);
    StackMeter& fields = Fields(self);
    fields.currentTier = 1;
    fields.numCollections = 0;
    // Makes the bonus side pass over its first chance to collect again.
    fields.initialBonusSpin = true;
}

// Clears the elements for the next tier but keeps numCollections, which counts over all tiers.
void EmptyMeter(CollectionMeter& self) {
    for (Owned<CollectionElement>& element : self._elements) element->Reset();
    self._completed = false;
    self._currentElementIndex = 1;
}

// The name is copied. It has to be set before BeginCollection, since the search compares reels
// with it and the meter's assets are named after it.
void SetCollectingStack(CollectionMeter& self, std::string_view symbolName) {
    Fields(self).collectingSymbolName = symbolName;
}

void BeginCollection(CollectionMeter& self) {
    self.SetState("Collecting");
}

bool IsComplete(CollectionMeter& self) {
    return self._currentElementIndex > self._numElements;
}

// Whether the reel's cells all show the collecting symbol.
bool IsStack(Game& game, int reel, std::string_view symbolName) {
    const List<int>& column = game.Utility().VisibleSymbols[reel];
    // The empty test comes first because column[1], the first cell, is read next. Only that cell
    // is compared by name; the others must have the same symbol number. So 4, 4, 4 is a stack if
    // symbol 4 has the name, and 4, 4, 7 is not.
    if (column.empty() || game.Stage->GetSymbolName(column[1]) != symbolName) return false;
    for (const int symbol : column)
        if (symbol != column[1]) return false;
    return true;
}

// The search stops at the first stack after the last one collected, whether or not the meter had room for it.
bool CollectSymbol(CollectionMeter& self, bool restart) {
    Game& game = self.game;
    StackMeter& fields = Fields(self);
    // A restart searches from reel 1 again; otherwise the search goes on after the last reel
    // collected.
    if (restart) fields.currentCollectingStack = 0;
    const int reels = game.Utility().VisibleSymbols.size();
    // With stacks on reels 2 and 4 of five, the first call lights an element for reel 2, the
    // second starts at reel 3 and finds 4, and the third starts at reel 5 and returns true.
    for (int reel = fields.currentCollectingStack + 1; reel <= reels; ++reel) {
        if (!IsStack(game, reel, fields.collectingSymbolName)) continue;
        const int index = self.GetCollectionIndex();
        // currentCollectingStack is not moved here, so a stack that did not fit is found again
        // once the next tier has emptied the meter.
        if (index > self._numElements) return true;
        self._collected = true;
        self.ActivateElement(index, reel, 1, fields.collectingSymbolName);
        fields.currentCollectingStack = reel;
        return false;
    }
    return true;
}

std::string ElementAsset(CollectionElement& element, std::string_view prefix) {
    return Cat(prefix, element.Ext<StackElement>()._collectingSymbol);
}

// Only an inactive element starts a reveal; one that is revealing or lit keeps its state.
std::string Activate(CollectionElement& self) {
    if (self._state == "Inactive") self.SetState("Intro");
    return self._state;
}

// The movies are named by symbol, not by element, so each reveal rewinds what the one before it
// played. Collecting one stack at a time keeps two elements from sharing them at once.
void StartReveal(CollectionElement& self, std::string_view) {
    GameStage& stage = *self.game.Stage;
    stage.PlaySound("StackEffect");
    stage.RewindMovie(ElementAsset(self, "StackEffect"));
    stage.RewindMovie(ElementAsset(self, "RevealMovie"));
}

void RenderReveal(CollectionElement& self) {
    Game& game = self.game;
    GameStage& stage = *game.Stage;
    const StackCollectionGlobals& globals = Globals(game);
    const std::string effect = ElementAsset(self, "StackEffect");
    // The effect plays first, placed from the top cell of the collected reel, and the reveal
    // follows at the element's own place. Without an effect movie the reveal is drawn straight
    // away.
    if (stage.MovieExists(effect) && !stage.MovieIsDone(effect)) {
        const CellPoint& top = ActiveSettings(game).Cell(self._collectedReel, 1);
        const CollectionConfig::Offsets& offsets = Config(game).stackAnimOffsets;
        stage.DrawMovie(effect, top.x + offsets.x, top.y + offsets.y, self._z, offsets.xScale, offsets.yScale);
        return;
    }
    stage.DrawMovie(ElementAsset(self, "RevealMovie"), self._x + globals.animOffset.x, self._y + globals.animOffset.y, self._z,
                    globals.xAnimScale, globals.yAnimScale);
}

// A press of spin lights the element at once; a missing reveal movie lights it at once too.
void UpdateReveal(CollectionElement& self) {
    Game& game = self.game;
    GameStage& stage = *game.Stage;
    const std::string reveal = ElementAsset(self, "RevealMovie");
    const bool revealed = !stage.MovieExists(reveal) || stage.MovieIsDone(reveal);
    if (!revealed && !game.Platform->Input->SpinPressed()) return;
    stage.PlaySound(Cat("StackAwarded", self._index));
    self.SetState("Active");
    // The count rises when the element lights, not when its stack is found, so the number on the
    // meter keeps step with the reveals.
    ++Fields(*self._meterTable).numCollections;
}

void StartLit(CollectionElement& self, std::string_view) {
    GameStage& stage = *self.game.Stage;
    stage.RewindMovie(ElementAsset(self, Cat(self._meterTable->_id, "Element")));
    const std::string sound = Cat(self._meterTable->_id, "Collected");
    stage.PlaySoundOnce(sound);
}

void RenderLit(CollectionElement& self) {
    Game& game = self.game;
    GameStage& stage = *game.Stage;
    const StackCollectionGlobals& globals = Globals(game);
    const std::string name = ElementAsset(self, Cat(self._meterTable->_id, "Element"));
    // A movie is preferred and loops by being rewound when DrawMovie returns false; the sprite
    // stands in where there is no movie, and with neither nothing is drawn.
    if (stage.MovieExists(name)) {
        if (!stage.DrawMovie(name, self._x + globals.animOffset.x, self._y + globals.animOffset.y, self._z, globals.xAnimScale,
                             globals.yAnimScale))
            stage.RewindMovie(name);
    } else if (stage.SpriteExists(name)) {
        stage.DrawSprite(name, self._x + globals.staticOffset.x, self._y + globals.staticOffset.y, self._z, std::nullopt, nullptr,
                         globals.xScale, globals.yScale);
    }
}

Money TierAward(Game& game, int tier) {
    const List<double>& awards = Globals(game).TIER_AWARDS;
    // A tier without an entry is worth zero. With awards of 10, 25 and 50 and a bet of 2, tier 2
    // gives 2 x 25 = 50 and tier 4 gives 0.
    if (!awards.Has(tier)) return 0;
    return game.MainUtility->GetBet() * Money::FromNumber(awards[tier]);
}

void DrawText(CollectionMeter& self, std::string_view font, std::string_view text, std::string_view widget) {
    self.game.Stage->DrawString(font, text, 0, 0, self._z, Align::Center, std::nullopt, 1, 1, StringOptions(widget));
}

void DrawCount(CollectionMeter& self, int count) {
    const CollectionConfig& config = Config(self.game);
    self.game.Stage->DrawSprite("StacksCollected", 0, 0, self._z, std::nullopt, nullptr, 1, 1);
    // The total spans all tiers: with three tiers of five elements, two lit in tier 2 read "7 OF
    // 15".
    DrawText(self, "TopMeterFont", Cat(count, " OF ", config.numTiers * config.numElements), "STACKS_COLLECTED_TEXT");
}

void DrawAwardCollected(CollectionMeter& self, int tier) {
    Game& game = self.game;
    game.Stage->DrawSprite("AwardCollected", 0, 0, self._z, std::nullopt, nullptr, 1, 1);
    // Callers pass the last completed tier, which is 0 during tier 1; that shows a plain "0"
    // without going through the money format.
    const std::string text = tier < 1 ? std::string("0") : game.SOCIAL_CONCISE_FORMAT(TierAward(game, tier), 0, true, true, false);
    DrawText(self, "TopMeterFont", text, "AWARD_COLLECTED_TEXT");
}

std::string Symbol(CollectionMeter& self) {
    return Fields(self).collectingSymbolName;
}

void RenderLoop(CollectionMeter& self) {
    Game& game = self.game;
    const StackMeter& fields = Fields(self);
    // The double form is used while a further tier remains: of three tiers, 1 and 2 use it and 3
    // uses the single form.
    const std::string tier = fields.currentTier < Config(game).numTiers ? "DoubleTier" : "SingleTier";
    DrawMeterAsset(game, Cat(tier, Symbol(self)), self._x, self._y, self._z, 1, true);
    self.RenderElements();
    DrawCount(self, fields.numCollections);
    DrawAwardCollected(self, fields.currentTier - 1);
    DrawText(self, Cat("TierAward", Symbol(self)), game.SOCIAL_CONCISE_FORMAT(TierAward(game, fields.currentTier), 4, true, true, false),
             "TIER_AWARD_TEXT");
}

void RenderCompleteLoop(CollectionMeter& self) {
    Game& game = self.game;
    const CollectionConfig& config = Config(game);
    const std::string sprite = Cat("SingleTier", Symbol(self));
    game.Stage->DrawSprite(sprite, self._x, self._y, self._z, std::nullopt, nullptr, 1, 1);
    self.RenderElements();
    // Every tier is complete here, so the full total is drawn instead of the running count.
    DrawCount(self, config.numTiers * config.numElements);
    DrawAwardCollected(self, config.numTiers);
}

std::string UpgradeMovie(CollectionMeter& self) {
    // Read before the tier is raised: of three tiers, leaving tier 1 plays "TierComplete" and
    // leaving tier 2 "LastTierComplete".
    const bool lastButOne = Fields(self).currentTier == Config(self.game).numTiers - 1;
    return Cat(lastButOne ? "LastTierComplete" : "TierComplete", Symbol(self));
}

void StartUpgrade(CollectionMeter& self, std::string_view) {
    self.game.Stage->RewindMovie(UpgradeMovie(self));
}

void UpdateUpgrade(CollectionMeter& self) {
    GameStage& stage = *self.game.Stage;
    const std::string movie = UpgradeMovie(self);
    // A missing movie upgrades at once, so the meter cannot hang in this state.
    if (stage.MovieExists(movie) && !stage.MovieIsDone(movie)) return;
    StackMeter& fields = Fields(self);
    ++fields.currentTier;
    // Entering from Upgrade tells StartCollecting to keep its place on the reels. EmptyMeter then
    // puts the element index back to 1, without which the new tier would count as full already.
    self.SetState("Collecting");
    fields.EmptyMeter();
}

void RenderUpgrade(CollectionMeter& self) {
    const StackMeter& fields = Fields(self);
    self.game.Stage->DrawMovie(UpgradeMovie(self), self._x, self._y, self._z, 1, 1);
    DrawCount(self, fields.numCollections);
    DrawAwardCollected(self, fields.currentTier - 1);
}

void StartCollecting(CollectionMeter& self, std::string_view previous) {
    StackMeter& fields = Fields(self);
    fields.finishedCollecting = false;
    // A new run searches from reel 1; after an upgrade the same run goes on, so reels already
    // collected do not count twice.
    if (previous != "Upgrade") fields.initialCollection = true;
}

void UpdateCollecting(CollectionMeter& self) {
    // Holds the next search until the element being revealed has settled, which gives one reveal
    // at a time.
    if (!self.IsCollectionDone()) return;
    StackMeter& fields = Fields(self);
    // The exchange passes true on the first search of a run only; later ones continue from the
    // last reel.
    const bool done = fields.CollectSymbol(std::exchange(fields.initialCollection, false));
    // Tested again because CollectSymbol may just have started a reveal. When the fifth of five
    // elements is taken the meter is already complete, but the upgrade waits until that element is
    // lit.
    if (self.IsComplete() && self.IsCollectionDone()) {
        if (fields.currentTier < Config(self.game).numTiers) {
            self.SetState("Upgrade");
        } else {
            // The element index stays past the end, so a later run on the finished meter comes
            // straight back here.
            fields.finishedCollecting = true;
            fields.currentTier = Config(self.game).numTiers;
            self.SetState("CompleteLoop");
        }
    } else if (done) {
        // The reels hold no further stack and the meter still has room, so it keeps its lit
        // elements for the next spin.
        fields.finishedCollecting = true;
        self.SetState("Loop");
    }
}

void Position(Game& game) {
    CollectionMeter& meter = StackCollectionOf(game);
    PlaceFromTable(game, meter, CollectionTable(game).At(meter._id));
}

void ReadConfig(Game& game) {
    StackCollectionGlobals& globals = Globals(game);
    // A config that already exists is kept as an object, but its fields are overwritten below.
    if (!globals.config) globals.config.emplace();
    CollectionConfig& config = *globals.config;
    // Read first, because the id keys the two counts that follow.
    config.meterID = CollectionString(game, "", "METER_ID");
    config.numElements = CollectionInt(game, config.meterID, "NUM_ELEMENTS");
    config.numTiers = CollectionInt(game, config.meterID, "NUM_TIERS");
    host::Scenes& scenes = LayoutScenes(game);
    const std::string offset = "GAME_FEATURE.COLLECTION.STACK_OFFSET";
    config.stackAnimOffsets = {.x = scenes.GetSceneX(offset),
                               .y = scenes.GetSceneY(offset),
                               .xScale = scenes.GetSceneFloat(offset, "XSCALE"),
                               .yScale = scenes.GetSceneFloat(offset, "YSCALE")};
    const auto point = [&](std::string_view tag) { return ScenePoint(scenes, Cat("GAME_FEATURE.COLLECTION.", tag)); };
    // The offsets are whole numbers, as the framework reads them; the scales are reals.
    const auto whole = [&](std::string_view tag) {
        const std::string item = Cat("GAME_FEATURE.COLLECTION.", tag);
        return host::Point{static_cast<double>(scenes.GetSceneInt(item, "X")), static_cast<double>(scenes.GetSceneInt(item, "Y"))};
    };
    globals.animOffset = whole("ELEMENT_ANIM_OFFSET");
    globals.staticOffset = whole("ELEMENT_STATIC_OFFSET");
    const host::Point scale = point("ELEMENT_SCALE"), animScale = point("ELEMENT_ANIM_SCALE");
    globals.xScale = scale.x;
    globals.yScale = scale.y;
    globals.xAnimScale = animScale.x;
    globals.yAnimScale = animScale.y;
    // Cleared so that reading again does not append a second set. The order of the list is the
    // order of the tiers, from 1.
    globals.TIER_AWARDS.clear();
    for (const Tree& award : CollectionTable(game).At("StackCollection").Items("TIER_AWARDS"))
        globals.TIER_AWARDS.push_back(award.Number());
}

void Load(Game& game) {
    Collection& collection = CollectionOf(game);
    // Comes first because the meter is made from the config's id and element count.
    ReadConfig(game);
    collection.CollectionElement->Activate = Activate;
    auto& elementStates = collection.CollectionElementStateFunctions;
    elementStates["Intro"] = {.Render = RenderReveal, .Update = UpdateReveal, .OnStateStart = StartReveal};
    elementStates["Active"] = {.Render = RenderLit, .OnStateStart = StartLit};
    auto& meterStates = collection.CollectionMeterStateFunctions;
    // Only the drawing of these two states is replaced; their other handlers stay. Upgrade and
    // Collecting below are set as whole entries.
    meterStates["Loop"].Render = RenderLoop;
    meterStates["CompleteLoop"].Render = RenderCompleteLoop;
    meterStates["Upgrade"] = {.Render = RenderUpgrade, .Update = UpdateUpgrade, .OnStateStart = StartUpgrade};
    // Drawn by RenderLoop as well, so the meter looks the same whether it is collecting or at
    // rest.
    meterStates["Collecting"] = {.Render = RenderLoop, .Update = UpdateCollecting, .OnStateStart = StartCollecting};

    const CollectionConfig& config = Config(game);
    const Ref<CollectionMeter> meter = MakeCollectionMeter(game, config.meterID, config.numElements);
    StackMeter& fields = Fields(*meter);
    fields.CollectSymbol = CollectSymbol;
    fields.EmptyMeter = EmptyMeter;
    fields.SetCollectingStack = SetCollectingStack;
    fields.BeginCollection = BeginCollection;
    meter->GetCollectionIndex = GetCollectionIndex;
    meter->ActivateElement.Wrap(ActivateElement);
    meter->Reset.Wrap(Reset);
    meter->IsComplete = IsComplete;
    // Position reaches the meter through StackCollectionOf, which fails while this is unset, so it
    // is assigned before Position is installed.
    collection.StackCollection = meter;
    InstallPositionCollection(game, Position);
}

const Module module{"CollectionImplementations/StackCollection/Meter", Load};

}  // namespace
}  // namespace rw
