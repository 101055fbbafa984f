// The meter class and its shared states: inactive, intro, loop, and the complete intro and loop; the collection of the act's
// collection symbols into elements, and the tests of completion and of a settled presentation.
#include "common/Library/Helper.h"
#include "common/Library/Stage.h"
#include "common/StageUtility.h"
#include "core/Text.h"
#include "features/COLLECTION/Collection.h"

namespace rw {
namespace {

// Elements are updated in every state of the meter, after the state's own update, so they keep
// moving even while the meter is Inactive.
void Update(CollectionMeter& self) {
    RunCollectionState(self, CollectionOf(self.game).CollectionMeterStateFunctions, &MeterStateFunctions::Update);
    for (Owned<CollectionElement>& element : self._elements) element->Update();
}

// Draws only what the current state draws. Elements appear when a state body calls RenderElements,
// so an Inactive meter, whose entry is empty, shows nothing.
void Render(CollectionMeter& self) {
    RunCollectionState(self, CollectionOf(self.game).CollectionMeterStateFunctions, &MeterStateFunctions::Render);
}

void RenderElements(CollectionMeter& self) {
    for (Owned<CollectionElement>& element : self._elements) element->Render();
}

void SetState(CollectionMeter& self, std::string_view name) {
    ChangeCollectionState(self, CollectionOf(self.game).CollectionMeterStateFunctions, name);
}

// Enters Intro whatever the present state; UpdateIntro then moves the meter on to Loop.
void Activate(CollectionMeter& self) {
    self.SetState("Intro");
}

void Reset(CollectionMeter& self) {
    for (Owned<CollectionElement>& element : self._elements) element->Reset();
    // While this flag is set OnCollect returns at once, so it must be cleared for the meter to
    // complete again.
    self._completed = false;
    self._currentElementIndex = 1;
    self.SetState("Inactive");
}

void SetPosition(CollectionMeter& self, double x, double y, int z) {
    self._x = x;
    self._y = y;
    self._z = z;
}

// The state is either a name or a function that yields one from the game. An index without an
// element is ignored before that function is called.
void SetElementState(CollectionMeter& self, int index, const ElementStateChoice& state) {
    if (!self._elements.Has(index)) return;
    const std::string name =
        std::holds_alternative<std::string>(state) ? std::get<std::string>(state) : std::get<Body<Game, std::string()>>(state)(self.game);
    self.Element(index).SetState(name);
}

void ActivateElement(CollectionMeter& self, int index, std::optional<int> reel, std::optional<int> segment,
                     std::optional<std::string_view>) {
    if (index > self._numElements) {
        self.game.Print("Warning: Attempting to activate element outside of collection meter: {}", self._id);
        return;
    }
    // GetCollectionIndex gives 0 for "no element", so low indexes are dropped without the warning
    // that high ones get.
    if (index < 1) return;
    CollectionElement& element = self.Element(index);
    // The source cell is stored before the element activates, so that it is already in place
    // during activation. With only one of the two given, the element keeps its previous cell.
    if (reel && segment) {
        element._collectedReel = *reel;
        element._collectedSeg = *segment;
    }
    element.Activate();
}

// Completes the meter once no element is left uncollected: with two of three collected it returns
// and changes nothing. The index is not used, since all elements are looked at again.
void OnCollect(CollectionMeter& self, int) {
    if (self._completed) return;
    for (const Owned<CollectionElement>& element : self._elements)
        if (!element->_collected) return;
    self._completed = true;
    // A meter without the intro movie skips straight to the loop, because UpdateCompleteIntro
    // leaves its state only when that movie exists and is done.
    self.SetState(self.game.Stage->MovieExists(Cat(self._id, "CompleteIntro")) ? "CompleteIntro" : "CompleteLoop");
}

// The flag alone is not enough: it is set as the complete intro begins, and callers get true only
// once the loop has been reached.
bool IsComplete(CollectionMeter& self) {
    return self._state == "CompleteLoop" && self._completed;
}

// Maps a symbol to a 1-based element, with 0 for none. Spelling goes by symbol: if
// SYMBOL_INDEX_START is 10, symbol 12 gives 3. Sequential ignores the symbol and hands out 1, 2, 3
// and so on since the last Reset, so each call uses up a place.
int GetCollectionIndex(CollectionMeter& self, std::optional<int> symbol) {
    const CollectionSwitches& switches = CollectionOf(self.game).switches;
    if (switches.COLLECTION_TYPE == "Spelling") return symbol ? *symbol - switches.SYMBOL_INDEX_START + 1 : 0;
    if (switches.COLLECTION_TYPE == "Sequential") return self._currentElementIndex++;
    return 0;
}

// Every cell of every award, in list order: a cell that several awards involve is visited once for each.
void CollectSymbols(CollectionMeter& self, std::optional<bool>) {
    Game& game = self.game;
    GameStage& stage = *game.Stage;
    const bool flyUps = CollectionOf(game).switches.USE_FLYUPS;
    const std::string flyUpSound = Cat(self._id, "FlyUp");
    self._collected = false;
    for (const Award& award : game.CurrentAct().awards)
        for (const host::Cell& cell : award.involved) {
            // Award cells count from 0 while the visible symbols and the elements' stored cells
            // count from 1: cell 0, 2 becomes reel 1, segment 3.
            const int reel = cell.reel + 1, segment = cell.segment + 1;
            const int* const symbol = FindCell(game.Utility().VisibleSymbols, reel, segment);
            if (!symbol || !stage.CheckSymbolAttr(*symbol, "Collection")) continue;
            if (flyUps && !stage.IsSoundPlaying(flyUpSound) && !self._completed) stage.PlaySound(flyUpSound);
            // Asked only after the symbol has passed the Collection test, since in Sequential mode
            // the call itself advances the counter.
            const int index = self.GetCollectionIndex(*symbol);
            if (index < 1 || index > self._numElements) continue;
            // Must be read before ActivateElement, so that it tells of the element as it was
            // before this cell. A repeat of an element already collected is still activated but
            // does not by itself mark the spin as collecting.
            if (!self.Element(index)._collected) self._collected = true;
            self.ActivateElement(index, reel, segment);
        }
    if (!self._collected) return;
    if (flyUps) stage.PlaySound(flyUpSound);
    stage.PlaySound(Cat(self._id, "CollectStart"));
}

bool CollectedThisSpin(CollectionMeter& self) {
    return self._collected;
}

bool GetForceAnimate(CollectionMeter& self) {
    return CollectionOf(self.game).switches.FORCE_ANIMATE_ON_COLLECT;
}

// Tells whether the presentation has settled, which is not the same as being full: a half-filled
// meter in Loop with resting elements is done. Any element outside Inactive and Active holds it
// back, as do the meter's Intro and its complete intro. A meter with no elements is done in every
// state.
bool IsCollectionDone(CollectionMeter& self) {
    for (const Owned<CollectionElement>& element : self._elements)
        if (element->_state != "Inactive" && element->_state != "Active") return false;
    if (self._elements.empty()) return true;
    return self._state != "Intro" && !(self._completed && self._state == "CompleteIntro");
}

// With sprite false, the asset is drawn only if a movie of that name exists; otherwise the name is
// passed on without that test.
void DrawAsset(CollectionMeter& self, std::string_view suffix, bool loop, bool sprite = true) {
    Game& game = self.game;
    const std::string name = Cat(self._id, suffix);
    if (!sprite && !game.Stage->MovieExists(name)) return;
    DrawMeterAsset(game, name, self._x, self._y, self._z, GetCrossbridgeScale(game), loop);
}

void Rewind(CollectionMeter& self, std::initializer_list<std::string_view> suffixes) {
    for (const std::string_view suffix : suffixes) self.game.Stage->RewindMovie(Cat(self._id, suffix));
}

bool RenderElementsWhenComplete(CollectionMeter& self) {
    return CollectionOf(self.game).switches.RENDER_ELEMENTS_WHEN_COMPLETE;
}

void StartIntro(CollectionMeter& self, std::string_view) {
    Rewind(self, {"Intro", "MeterCapIntro"});
    self.game.Stage->PlaySound(Cat(self._id, "Intro"));
}

void RenderIntro(CollectionMeter& self) {
    DrawAsset(self, "Intro", false, false);
    DrawAsset(self, "MeterCapIntro", false);
    self.RenderElements();
}

// A missing intro movie counts as finished, so such a meter goes to Loop on its first update and
// cannot hang in Intro.
void UpdateIntro(CollectionMeter& self) {
    GameStage& stage = *self.game.Stage;
    const std::string intro = Cat(self._id, "Intro");
    if (!stage.MovieExists(intro) || stage.MovieIsDone(intro)) self.SetState("Loop");
}

void StartLoop(CollectionMeter& self, std::string_view) {
    Rewind(self, {"Loop", "MeterCapLoop"});
}

void RenderLoop(CollectionMeter& self) {
    DrawAsset(self, "Loop", true);
    DrawAsset(self, "MeterCapLoop", true);
    self.RenderElements();
}

void StartCompleteIntro(CollectionMeter& self, std::string_view) {
    Rewind(self, {"CompleteIntro", "MeterCapCompleteIntro", "CollectionAwardedIntro"});
    self.game.Stage->PlaySound(Cat(self._id, "CompleteIntro"));
}

void RenderCompleteIntro(CollectionMeter& self) {
    DrawAsset(self, "CompleteIntro", false, false);
    DrawAsset(self, "MeterCapCompleteIntro", false);
    DrawAsset(self, "CollectionAwardedIntro", false);
}

void UpdateCompleteIntro(CollectionMeter& self) {
    GameStage& stage = *self.game.Stage;
    const std::string intro = Cat(self._id, "CompleteIntro");
    // OnCollect enters this state only when the movie exists, so its end is what carries the meter
    // to CompleteLoop and makes IsComplete true.
    if (stage.MovieExists(intro) && stage.MovieIsDone(intro)) self.SetState("CompleteLoop");
    if (RenderElementsWhenComplete(self)) self.RenderElements();
}

void StartCompleteLoop(CollectionMeter& self, std::string_view) {
    Rewind(self, {"CompleteLoop", "MeterCapCompleteLoop", "CollectionAwardedLoop"});
}

void RenderCompleteLoop(CollectionMeter& self) {
    DrawAsset(self, "CompleteLoop", true);
    DrawAsset(self, "MeterCapCompleteLoop", true);
    DrawAsset(self, "CollectionAwardedLoop", true);
    if (RenderElementsWhenComplete(self)) self.RenderElements();
}

// Fills one CollectionMeter with the default methods and publishes it on the collection, together
// with the state table. Layers that replace a method or wrap a state must do so after this has
// run.
void Load(Game& game) {
    Collection& collection = CollectionOf(game);
    const Ref<CollectionMeter> meter = game.Make<CollectionMeter>();
    meter->Update = Update;
    meter->Render = Render;
    meter->ActivateElement = ActivateElement;
    meter->Reset = Reset;
    meter->SetElementState = SetElementState;
    meter->OnCollect = OnCollect;
    meter->SetPosition = SetPosition;
    meter->SetState = SetState;
    meter->Activate = Activate;
    meter->IsComplete = IsComplete;
    meter->GetCollectionIndex = GetCollectionIndex;
    meter->CollectSymbols = CollectSymbols;
    meter->GetForceAnimate = GetForceAnimate;
    meter->RenderElements = RenderElements;
    meter->IsCollectionDone = IsCollectionDone;
    meter->CollectedThisSpin = CollectedThisSpin;
    collection.CollectionMeter = meter;

    auto& states = collection.CollectionMeterStateFunctions;
    // An empty entry is still an entry: the meter neither draws nor updates a state here until
    // Activate.
    states["Inactive"] = {};
    states["Intro"] = {.Render = RenderIntro, .Update = UpdateIntro, .OnStateStart = StartIntro};
    // Without an Update, Loop never ends by itself; OnCollect, Reset or another state change has
    // to move the meter on.
    states["Loop"] = {.Render = RenderLoop, .OnStateStart = StartLoop};
    states["CompleteIntro"] = {.Render = RenderCompleteIntro, .Update = UpdateCompleteIntro, .OnStateStart = StartCompleteIntro};
    states["CompleteLoop"] = {.Render = RenderCompleteLoop, .OnStateStart = StartCompleteLoop};
}

const Module module{"CollectionMeter", Load};

}  // namespace
}  // namespace rw
