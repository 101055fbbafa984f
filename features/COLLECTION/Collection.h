#pragma once

#include <map>
#include <optional>
#include <string>
#include <variant>

#include "common/Game.h"
#include "core/Functor.h"
#include "core/List.h"
#include "host/Screen.h"

// The collection pack: a meter of elements that fill as collection symbols land in the free spins, each element with its
// own small presentation, and a consequence when the meter is full. The layout chooses one of five implementations, which
// makes the meter, places it and hooks it into the bonus; the framework here is the meter and its elements.
namespace rw {

struct CollectionMeter;
struct CollectionElement;

// A state of the meters or of the elements: each callable is optional. The tables of them are shared by every meter, so a
// change to a table changes every meter.
template <class Owner>
struct CollectionStateFunctions {
    Body<Owner, void()> Render, Update;
    Body<Owner, void(std::string_view previous)> OnStateStart;
    Body<Owner, void(std::string_view next)> OnStateEnd;
};
using MeterStateFunctions = CollectionStateFunctions<CollectionMeter>;
using ElementStateFunctions = CollectionStateFunctions<CollectionElement>;
template <class Owner>
using CollectionStateTable = std::map<std::string, CollectionStateFunctions<Owner>, std::less<>>;

// The state's entry in the shared table, or null.
template <class Owner>
const CollectionStateFunctions<Owner>* StateFunctionsOf(const CollectionStateTable<Owner>& states, std::string_view state) {
    const auto found = states.find(state);
    return found == states.end() ? nullptr : &found->second;
}

// The current state's Render or Update of a meter or an element, where the table gives one.
template <class Owner>
void RunCollectionState(Owner& self, const CollectionStateTable<Owner>& states,
                        Body<Owner, void()> CollectionStateFunctions<Owner>::*member) {
    if (const auto* state = StateFunctionsOf(states, self._state); state && state->*member) (state->*member)(self);
}

// A change of state of a meter or an element: nothing when the name is the current one; else the old state's end, then
// the new state's start, each where the table gives one.
template <class Owner>
void ChangeCollectionState(Owner& self, const CollectionStateTable<Owner>& states, std::string_view name) {
    if (self._state == name) return;
    const std::string previous = std::exchange(self._state, std::string(name));
    if (const auto* old = StateFunctionsOf(states, previous); old && old->OnStateEnd) old->OnStateEnd(self, name);
    if (const auto* now = StateFunctionsOf(states, name); now && now->OnStateStart) now->OnStateStart(self, previous);
}

// A state given by name, or by a callable that names it when it is set.
using ElementStateChoice = std::variant<std::string, Body<Game, std::string()>>;

// One slot of a meter. Made from the class `Collection::CollectionElement`, whose members it copies, so that one element's
// member can be replaced alone. Its meter owns it.
struct CollectionElement : Kind<CollectionElement> {
    using Kind::Kind;

    // From 1.
    int _index = 1;
    std::string _state = "Inactive";
    // The base name of its assets.
    std::string _renderID;
    Ref<CollectionMeter> _meterTable;
    bool _collected = false;
    // Seconds; taken when the element is made.
    double _flyUpDuration = 1;
    double _x = 0, _y = 0;
    int _z = 0;
    // The cell whose symbol lit it, both from 1; 0 until one did.
    int _collectedReel = 0, _collectedSeg = 0;
    double _flyUpStartTime = 0;
    host::Point _flyUpPos;
    // When the current state began.
    double _stateStartTime = 0;

    HOOK(Render, void());
    HOOK(Update, void());
    // The state that the activation leads to.
    HOOK(Activate, std::string());
    HOOK(Reset, std::string());
    HOOK(SetState, void(std::string_view name));
    HOOK(GetFlyUpRenderID, std::string());
    HOOK(GetFlyUpLayer, int());
};

// A row of elements. Made from the class `Collection::CollectionMeter`, whose members it copies: callers always call the
// meter's own member, so replacing one meter's member changes that meter alone.
struct CollectionMeter : Kind<CollectionMeter> {
    using Kind::Kind;

    // The prefix of every asset and sound of the meter and of its elements.
    std::string _id;
    std::string _state = "Inactive";
    bool _completed = false;
    // The last collection reached an element that was not yet collected.
    bool _collected = false;
    // The element that the next collection symbol fills, in the "Sequential" type.
    int _currentElementIndex = 1;
    double _x = 0, _y = 0;
    int _z = 0;
    List<Owned<CollectionElement>> _elements;
    int _numElements = 0;

    HOOK(Update, void());
    HOOK(Render, void());
    // Reel and segment from 1; the symbol's name for the implementations that record it.
    HOOK(ActivateElement, void(int index, std::optional<int> reel, std::optional<int> segment, std::optional<std::string_view> symbol));
    HOOK(Reset, void());
    HOOK(SetElementState, void(int index, const ElementStateChoice& state));
    HOOK(OnCollect, void(int index));
    HOOK(SetPosition, void(double x, double y, int z));
    HOOK(SetState, void(std::string_view name));
    HOOK(Activate, void());
    HOOK(IsComplete, bool());
    // Without a symbol in the "Sequential" type and in the stack collection, which fill in order.
    HOOK(GetCollectionIndex, int(std::optional<int> symbol));
    // The first-time flag of the implementations that collect from every cell.
    HOOK(CollectSymbols, void(std::optional<bool> firstTime));
    HOOK(GetForceAnimate, bool());
    HOOK(RenderElements, void());
    HOOK(IsCollectionDone, bool());
    HOOK(CollectedThisSpin, bool());

    CollectionElement& Element(int index) { return *_elements[index]; }
};

// The switches, read once as the pack loads.
struct CollectionSwitches {
    std::string IMPLEMENTATION, COLLECTION_TYPE;
    int SYMBOL_INDEX_START = 0;
    bool FORCE_ANIMATE_ON_COLLECT = false, RENDER_ELEMENTS_WHEN_COMPLETE = false, USE_SHAKE = false, USE_FLYUPS = false,
         SHARED_FLY_UP_ANIM = false, ANIMATE_SYMBOLS_DURING_FLYUP = false, FLY_TO_ONE_POINT = false;
};

// The values that follow every reload of the settings.
struct CollectionLayout {
    host::Point flyUpStart, flyUpEnd;
    double flyUpDuration = 1, flyUpStateDuration = 1;
    host::Point flyToPoint;
    double xScale = 1, yScale = 1;
    // No default: a layout without them draws element movies at scale 0.
    double xAnimScale = 0, yAnimScale = 0;
    host::Point staticOffset, animOffset;
    bool useFlyUpOutro = false;
};

// `GetCollectedSymbolScales` of the meter class.
struct CollectedSymbolScales {
    double xScale = 1, yScale = 1, xAnimScale = 0, yAnimScale = 0;
};

// The pack's globals: `game.Ext<Collection>()`.
struct Collection : Extension<Game> {
    CollectionSwitches switches;
    CollectionLayout layout;

    // The classes that meters and elements are made from; an implementation that changes a member here changes the
    // meters made afterwards.
    Ref<rw::CollectionMeter> CollectionMeter;
    Ref<rw::CollectionElement> CollectionElement;
    CollectionStateTable<rw::CollectionMeter> CollectionMeterStateFunctions;
    CollectionStateTable<rw::CollectionElement> CollectionElementStateFunctions;

    // Implementation key -> module: first the main-side modules, then the bonus-side ones.
    std::map<std::string, std::string, std::less<>> CollectionImplementations;

    // The meter of each implementation, by the name that families know it by. `CollectionMeterObject` is a meter in the
    // collect to pick and to multiplier, and the record of the tier meters in the tiered collect to pick.
    Ref<rw::CollectionMeter> BonusSpellingMeter, StackCollection;
    Ref<Object> CollectionMeterObject;

    GAME_HOOK(LoadCollectionLYT, void());
    // Places the meters and their elements; the selected implementation's meter module gives it.
    GAME_HOOK(PositionCollection, void());
    // The base name of an element's assets, on the class only.
    GAME_HOOK(GetRenderID, std::string(int index, rw::CollectionMeter& meter));
    // What the bonus stage's common render draws and advances after its own body: the implementation's meter.
    GAME_HOOK(RenderCollection, void());
};

Collection& CollectionOf(Game& game);

// Makes a meter of the class, with its elements, on the meter layer.
Ref<CollectionMeter> MakeCollectionMeter(Game& game, std::string_view id, int numElements);

// The scales and offsets that the class hands out to implementations that draw elements themselves.
CollectedSymbolScales GetCollectedSymbolScales(Game& game);
host::Point GetAnimOffsets(Game& game);
host::Point GetStaticOffsets(Game& game);

// The LAYERS entry "CollectionMeter", else "SymbolAnimation".
int CollectionMeterLayer(Game& game);
// Places a meter and its elements: from the scene tags "GAME_FEATURE.COLLECTION.<tag>" and "...<tag>.ELEMENT<i>".
void PlaceFromScenes(Game& game, CollectionMeter& meter, std::string_view tag);
// From a table of the FEATURE section: X, Y and ELEMENTS, a list of {x, y}. An element that the list leaves out stays
// where it was.
void PlaceFromTable(Game& game, CollectionMeter& meter, const Tree& table);
// The FEATURE section's COLLECTION table.
const Tree& CollectionTable(Game& game);
// A value of the tag "GAME_FEATURE.COLLECTION" or of a tag beneath it ("" for the tag itself).
int CollectionInt(Game& game, std::string_view tag, std::string_view key);
std::string CollectionString(Game& game, std::string_view tag, std::string_view key);
bool CollectionBool(Game& game, std::string_view tag, std::string_view key);

// Whether an element's movie has played out: done, missing, or drawn for less than its length because nothing drew the
// element meanwhile (a complete meter need not draw its elements), so that no element waits on it for ever.
bool ElementMoviePlayed(CollectionElement& element, std::string_view movie);

// The meter's movie when it exists (looping: rewound once it ends), else its sprite; nothing when neither exists.
void DrawMeterAsset(Game& game, std::string_view name, double x, double y, int layer, double scale, bool loop);

// The stage hooks that every implementation installs: the main stage's start resets, the bonus stage's start activates,
// and the bonus common render draws and advances the meter after its own body.
void HookMainStageStart(Game& game, void (*reset)(Game& game));
void HookBonusStageStart(Game& game, void (*activate)(Game& game));
void HookBonusCommonRender(Game& game, void (*render)(Game& game));
// What the common render of an implementation draws and advances: its meter, or its record of meters, found by `meterOf`.
template <auto meterOf>
void RenderAndUpdate(Game& game) {
    auto& meter = meterOf(game);
    meter.Render();
    meter.Update();
}
// The meter module's placement: PositionCollection places the meters now, and again after every settings reload, once the
// earlier reload has run.
void InstallPositionCollection(Game& game, void (*position)(Game& game));

// The visible symbol of a cell of the stage in play, both from 1.
int VisibleSymbol(Game& game, int reel, int segment);
// Per reel and segment from 1: whether the cell was collected in this spin.
using CollectedCells = std::map<int, std::map<int, bool>>;
void ClearCollectedCells(Game& game, CollectedCells& cells);
// Collects from every visible cell in reel order into the meter, passing over the cells already marked and marking those
// it takes. Returns whether it took one.
bool CollectVisibleCells(Game& game, CollectionMeter& meter, CollectedCells& cells);

}  // namespace rw
