// The element class and its shared states: empty, the flight of a collected symbol to the slot, the intro, lit, and the
// shake of a slot collected again.
#include "common/Library/Helper.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/StageUtility.h"
#include "core/Text.h"
#include "features/COLLECTION/Collection.h"

namespace rw {
namespace {

// The state is looked up afresh on every call, so a state whose entry gives no such callable, as
// "Active" gives no Update, makes the call do nothing.
void Render(CollectionElement& self) {
    RunCollectionState(self, CollectionOf(self.game).CollectionElementStateFunctions, &ElementStateFunctions::Render);
}

void Update(CollectionElement& self) {
    RunCollectionState(self, CollectionOf(self.game).CollectionElementStateFunctions, &ElementStateFunctions::Update);
}

void SetState(CollectionElement& self, std::string_view name) {
    // The clock is set before the change, so the start functions already see the new time. Setting
    // the current state again must not restart it, because ElementMoviePlayed measures from it.
    if (self._state != name) self._stateStartTime = self.game.Now();
    ChangeCollectionState(self, CollectionOf(self.game).CollectionElementStateFunctions, name);
}

// Marks the element collected and tells its meter, once each time it becomes collected.
void Collect(CollectionElement& self) {
    // A flight calls this on each update after it arrives, and StartIntro calls it once more, so
    // the flag keeps the meter from hearing of one element twice. It is set before OnCollect
    // because a meter may test its elements there, this one included.
    if (self._collected) return;
    self._collected = true;
    self._meterTable->OnCollect(self._index);
}

std::string IntroOrActive(CollectionElement& self) {
    // Only a movie counts as an intro; an element with just an intro sprite goes straight to
    // "Active".
    return self.game.Stage->MovieExists(Cat(self._renderID, "Intro")) ? "Intro" : "Active";
}

std::string Activate(CollectionElement& self) {
    const CollectionSwitches& switches = CollectionOf(self.game).switches;
    // An activation during "FlyUp", "Intro" or "Shake" matches neither branch: the presentation
    // under way goes on and its name is returned.
    if (self._state == "Inactive") {
        if (switches.USE_FLYUPS) {
            // The element's reel and segment must be set before this, since StartFlyUp looks up
            // their cell at once.
            self.SetState("FlyUp");
        } else if (IntroOrActive(self) == "Intro") {
            self.SetState("Intro");
        } else {
            self.SetState("Active");
            // The start of "Active" does not collect, unlike the flight's arrival and the start of
            // "Intro", so this path does it itself.
            Collect(self);
        }
    } else if (self._state == "Active" && switches.USE_SHAKE) {
        self.SetState("Shake");
    }
    return self._state;
}

std::string Reset(CollectionElement& self) {
    // When the element is already "Inactive" this does nothing, but the flag below is cleared all
    // the same. The recorded cell is kept.
    self.SetState("Inactive");
    self._collected = false;
    return "Inactive";
}

std::string GetFlyUpRenderID(CollectionElement& self) {
    const Collection& collection = CollectionOf(self.game);
    // With the meter id "M" and the render ID "MEle3", a shared flight uses "MFlyUp" and a
    // separate one "MEle3FlyUp".
    return collection.switches.SHARED_FLY_UP_ANIM ? Cat(self._meterTable->_id, "FlyUp") : Cat(self._renderID, "FlyUp");
}

int GetFlyUpLayer(CollectionElement& self) {
    return self.game.Layer("SymbolAnimation") + 1;
}

std::string GetRenderID(Game& game, int index, CollectionMeter& meter) {
    // With the id "M", every element of a "Sequential" meter shares "MElement", while in the other
    // types element 3 has "MEle3".
    return CollectionOf(game).switches.COLLECTION_TYPE == "Sequential" ? Cat(meter._id, "Element") : Cat(meter._id, "Ele", index);
}

// The lit and empty pictures: a looping movie at the animation offset and scale, or a sprite at the element's own.
void DrawRestingAsset(CollectionElement& self, std::string_view name) {
    Game& game = self.game;
    GameStage& stage = *game.Stage;
    const CollectionLayout& layout = CollectionOf(game).layout;
    if (stage.MovieExists(name)) {
        // A false result is taken as the end of the movie, and the rewind makes the next draw
        // start it over.
        if (!stage.DrawMovie(name, self._x + layout.animOffset.x, self._y + layout.animOffset.y, self._z, layout.xAnimScale,
                             layout.yAnimScale))
            stage.RewindMovie(name);
    } else if (stage.SpriteExists(name)) {
        stage.DrawSprite(name, self._x + layout.staticOffset.x, self._y + layout.staticOffset.y, self._z, std::nullopt, nullptr,
                         layout.xScale, layout.yScale);
    }
}

void RenderInactive(CollectionElement& self) {
    DrawRestingAsset(self, Cat(self._renderID, "Inactive"));
}

void RenderActive(CollectionElement& self) {
    DrawRestingAsset(self, Cat(self._renderID, "Active"));
}

void StartActive(CollectionElement& self, std::string_view) {
    Game& game = self.game;
    GameStage& stage = *game.Stage;
    const std::string movie = Cat(self._renderID, "Active");
    // This runs on every entry to "Active", so the movie restarts and the sound is asked for again
    // when a shake ends, not just when the slot first lights.
    if (stage.MovieExists(movie)) stage.RewindMovie(movie);
    const std::string sound = Cat(self._meterTable->_id, "Collected");
    stage.PlaySoundOnce(sound);
}

host::Point CellStart(CollectionElement& self) {
    const CellPoint& cell = ActiveSettings(self.game).Cell(self._collectedReel, self._collectedSeg);
    const CollectionLayout& layout = CollectionOf(self.game).layout;
    return {cell.x + layout.flyUpStart.x, cell.y + layout.flyUpStart.y};
}

std::string CellSymbolName(CollectionElement& self) {
    Game& game = self.game;
    return game.Stage->GetSymbolName(VisibleSymbol(game, self._collectedReel, self._collectedSeg));
}

void StartFlyUp(CollectionElement& self, std::string_view) {
    Game& game = self.game;
    GameStage& stage = *game.Stage;
    self._flyUpStartTime = game.Now();
    // Sets the position at once, so that a render before the first update does not draw at the end
    // of an earlier flight.
    self._flyUpPos = CellStart(self);
    if (CollectionOf(game).switches.ANIMATE_SYMBOLS_DURING_FLYUP) SymbolSurface(game).RewindMovie(CellSymbolName(self));
    const std::string flyUp = self.GetFlyUpRenderID();
    stage.RewindMovie(flyUp);
    // Both movies are rewound here, because RenderFlyUp moves from the first to the outro by
    // whether the first is done.
    stage.RewindMovie(Cat(flyUp, "Outro"));
}

void UpdateFlyUp(CollectionElement& self) {
    Game& game = self.game;
    const Collection& collection = CollectionOf(game);
    // Both ends are worked out on every update, so a settings reload or a moved meter bends a
    // flight already under way.
    const host::Point start = CellStart(self);
    const host::Point end = collection.switches.FLY_TO_ONE_POINT
                                ? collection.layout.flyToPoint
                                : host::Point{self._x + collection.layout.flyUpEnd.x, self._y + collection.layout.flyUpEnd.y};
    const double elapsed = game.Now() - self._flyUpStartTime;
    // A duration of 0 or less lands at once instead of dividing by it. For example, 0.25 s into a
    // flight of 1 s from x 100 to x 300, t is 0.25 and x is 150.
    const double t = self._flyUpDuration > 0 ? std::min(1.0, elapsed / self._flyUpDuration) : 1.0;
    self._flyUpPos = {start.x + (end.x - start.x) * t, start.y + (end.y - start.y) * t};
    if (t < 1) return;
    Collect(self);
    // The state's duration counts from the start of the flight, not from the arrival. With a
    // flight of 1 s and a state of 1.5 s, the element is collected at 1 s and leaves after 1.5 s;
    // a shorter state duration never cuts the flight, because of the return above.
    if (elapsed > collection.layout.flyUpStateDuration) self.SetState(IntroOrActive(self));
}

void RenderFlyUp(CollectionElement& self) {
    Game& game = self.game;
    GameStage& stage = *game.Stage;
    const Collection& collection = CollectionOf(game);
    const int layer = self.GetFlyUpLayer();
    if (collection.switches.ANIMATE_SYMBOLS_DURING_FLYUP) {
        const SymbolCell* const cell = FindCell(game.Utility().SymbolAttr(), self._collectedReel, self._collectedSeg);
        // A cell already animated as a win is left alone; a cell with no record is animated here.
        if (!cell || !cell->animatedWin) game.Symbol->Animate(self._collectedReel, self._collectedSeg, CellSymbolName(self), false, layer);
    }
    const std::string flyUp = self.GetFlyUpRenderID();
    const double scale = GetCrossbridgeScale(game);
    if (stage.MovieExists(flyUp)) {
        // Once the movie is done it is no longer drawn: the outro takes its place, or nothing does
        // for the rest of the state.
        if (!stage.MovieIsDone(flyUp))
            stage.DrawMovie(flyUp, self._flyUpPos.x, self._flyUpPos.y, layer, scale, scale);
        else if (collection.layout.useFlyUpOutro)
            stage.DrawMovie(Cat(flyUp, "Outro"), self._flyUpPos.x, self._flyUpPos.y, layer, scale, scale);
    } else if (stage.SpriteExists(flyUp)) {
        stage.DrawSprite(flyUp, self._flyUpPos.x, self._flyUpPos.y, layer, std::nullopt, nullptr, scale, scale);
    }
}

void StartIntro(CollectionElement& self, std::string_view) {
    GameStage& stage = *self.game.Stage;
    const std::string movie = Cat(self._renderID, "Intro");
    if (stage.MovieExists(movie)) stage.RewindMovie(movie);
    // After a flight the element is already collected and this does nothing. Without flights this
    // is where it counts, so a meter can complete while its last intro is still playing.
    Collect(self);
}

void UpdateIntro(CollectionElement& self) {
    if (ElementMoviePlayed(self, Cat(self._renderID, "Intro"))) self.SetState("Active");
}

void RenderIntro(CollectionElement& self) {
    Game& game = self.game;
    const CollectionLayout& layout = CollectionOf(game).layout;
    game.Stage->DrawMovie(Cat(self._renderID, "Intro"), self._x + layout.animOffset.x, self._y + layout.animOffset.y, self._z,
                          layout.xAnimScale, layout.yAnimScale);
}

void StartShake(CollectionElement& self, std::string_view) {
    self.game.Stage->RewindMovie(Cat(self._renderID, "Shake"));
}

void UpdateShake(CollectionElement& self) {
    // The element stays collected throughout. A missing shake movie counts as played, so the next
    // update returns to "Active".
    if (ElementMoviePlayed(self, Cat(self._renderID, "Shake"))) self.SetState("Active");
}

void RenderShake(CollectionElement& self) {
    Game& game = self.game;
    const CollectionLayout& layout = CollectionOf(game).layout;
    game.Stage->DrawMovie(Cat(self._renderID, "Shake"), 0, 0, self._z, layout.xScale, layout.yScale);
}

void Load(Game& game) {
    Collection& collection = CollectionOf(game);
    // Elements copy their members from this object when they are made, so it must be filled in
    // before any meter is made.
    const Ref<CollectionElement> element = game.Make<CollectionElement>();
    element->Render = Render;
    element->Update = Update;
    element->Activate = Activate;
    element->Reset = Reset;
    element->SetState = SetState;
    element->GetFlyUpRenderID = GetFlyUpRenderID;
    element->GetFlyUpLayer = GetFlyUpLayer;
    collection.CollectionElement = element;
    collection.GetRenderID = GetRenderID;

    auto& states = collection.CollectionElementStateFunctions;
    // "Inactive" and "Active" have no Update and so never leave by themselves; the other three
    // move on from theirs.
    states["Inactive"] = {.Render = RenderInactive};
    states["FlyUp"] = {.Render = RenderFlyUp, .Update = UpdateFlyUp, .OnStateStart = StartFlyUp};
    states["Intro"] = {.Render = RenderIntro, .Update = UpdateIntro, .OnStateStart = StartIntro};
    states["Active"] = {.Render = RenderActive, .OnStateStart = StartActive};
    states["Shake"] = {.Render = RenderShake, .Update = UpdateShake, .OnStateStart = StartShake};
}

const Module module{"CollectionElement", Load};

}  // namespace

bool ElementMoviePlayed(CollectionElement& element, std::string_view movie) {
    GameStage& stage = *element.game.Stage;
    if (!stage.MovieExists(movie) || stage.MovieIsDone(movie)) return true;
    // For a movie of 2 s in a state begun at 10, this is true from 12 on, however little was
    // drawn. A replacement for SetState must therefore keep setting the start time.
    return element.game.Now() - element._stateStartTime >= stage.GetMovieDuration(movie);
}

}  // namespace rw
