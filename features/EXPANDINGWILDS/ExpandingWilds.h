#pragma once

#include <optional>
#include <string>
#include <variant>

#include "common/Game.h"
#include "common/Library/ShadowState.h"
#include "common/Transition/Components.h"
#include "core/List.h"
#include "core/Maybe.h"

// The expanding-wilds pack: a trigger symbol that comes to rest grows across its row, or down its reel, in a movie over the
// reels; the symbols beneath fade or hide, and the covered cells may become the wild before the awards are presented.
namespace rw {

// A cell that a movie is drawn over: `component.Ext<CellPlace>()` of the pack's movie component. Reel and segment from 1.
struct CellPlace {
    int Reel = 1, Segment = 1;
    // The last Present found the movie no longer playing.
    bool finished = false;
};

// `component.Ext<SoundOnce>()` of the pack's sound component: it has played since its last reset.
struct SoundOnce {
    bool HasPlayed = false;
};

// One movie of a presentation: where it is anchored, how far the trigger grows, and its assets.
struct MoviePosition {
    int Reel = 1, Segment = 1;
    // Reels beyond the trigger's own; 0 for vertical records. The suffix of the movie's name.
    int Expansion = 0;
    Ref<Component> Asset;
    // The trigger's reel, and for vertical records its row.
    int StartReel = 1;
    Maybe<int> StartSegment;
    // Only in cascade mode: the sound that starts with the movie.
    Ref<Component> Sound;
};

// An expansion record: which symbols trigger, how each trigger grows, and its movies. A game has one, chosen by the layout.
struct Expansion : Kind<Expansion> {
    using Kind::Kind;

    // "Left", "Right" or "Vertical".
    std::string Direction;
    // An attribute that the trigger carries, or the trigger's symbol index.
    std::variant<std::string, int> Symbol;
    std::string BaseAssetName;
    // The most reels that a horizontal trigger grows across.
    int MaxThreshold = 0;
    // Where horizontal expansions end: reel 2 going left (the first reel is never covered), the last reel going right.
    int EndReel = 2;
    bool Vertical = false;
    List<MoviePosition> MoviePositions;
    // The position whose movie plays in cascade mode; the largest expansion, never below 1.
    int _currentAssetIndex = 1;
    int _largestExpansion = 1;
    // The feature state has converted this record's cells.
    bool updatedSymbols = false;

    // For a resting cell whose symbol matches: may add a movie position.
    HOOK(PreProcess, void(int reel, int segment));
    HOOK(Compare, bool(int symbol));
    HOOK(Reset, void());
    // One frame; true once every movie has finished. Seconds since the feature state began.
    HOOK(Process, bool(double timeElapsed));
    HOOK(ProcessCascadingMovies, bool(double timeElapsed));
};

using ExpansionList = List<Ref<Expansion>>;

// "ExpandingWildsFeature": the expansions over the reels, between the reels stopping and the awards.
struct ExpandingWildsState : Kind<ExpandingWildsState, InsertedState> {
    ExpandingWildsState(Game& game, std::string_view name) : Kind(game, name) {}

    double startTime = 0;
    ExpansionList Expansions;

    // The resting symbols, fading or hidden under the movies.
    HOOK(DrawSymbols, void());
    // Writes the wild into the cells that the record covers, where the layout asks.
    HOOK(UpdateSymbolTables, void(Expansion& expansion));
};

// The fade of a cell under an expansion: `cell.Ext<ExpansionFade>()`.
struct ExpansionFade {
    bool fade = false;
    // The clock at which the fade begins, and its length in seconds.
    double fadeStart = 0, fadeEnd = 0;
};

// `game.Ext<ExpandingWilds>()`: the pack's configuration, read once from GAME_FEATURE.EXPANDING_WILDS_CONFIG, its makers, and
// the state. Each stage runs a copy of `State`, made at boot: what is set on it afterwards does not reach them.
struct ExpandingWilds : Extension<Game> {
    List<std::string> insertAfterStates;
    std::string triggerAttribute, convertAttribute, baseAsset;
    bool main = false, bonus = false;
    std::string type;
    bool animateLargeMovie = false, winCycleLargeMovie = false;
    Maybe<int> maxExpansion;
    std::string direction;
    bool debug = false;
    Ref<ExpandingWildsState> State;

    // Reads the layout and makes the state.
    GAME_HOOK(Setup, void());
    GAME_HOOK(CreateState, Ref<ExpandingWildsState>(const ExpansionList& expansions, const BodyOf<&InsertedState::EntryCondition>& entry));
    // The records. Without a threshold the horizontal ones grow across as many reels as the game has.
    GAME_HOOK(LeftwardExpansion,
              Ref<Expansion>(const std::variant<std::string, int>& symbol, std::string_view baseAssetName, std::optional<int> maxThreshold));
    GAME_HOOK(RightwardExpansion,
              Ref<Expansion>(const std::variant<std::string, int>& symbol, std::string_view baseAssetName, std::optional<int> maxThreshold));
    GAME_HOOK(VerticalExpansion,
              Ref<Expansion>(const std::variant<std::string, int>& symbol, std::string_view baseAssetName, std::optional<int> maxThreshold));
    // The components: a movie drawn over one cell, true in `CellPlace` once it no longer plays; and a sound played once per
    // reset on the current stage.
    GAME_HOOK(MovieComponent, Ref<Component>(std::string_view asset, int reel, int segment));
    GAME_HOOK(SoundComponent, Ref<Component>(std::string_view asset, bool loop, double delay));
};

ExpandingWilds& ExpandingWildsOf(Game& game);
// The name of a component's asset now.
std::string AssetName(Game& game, const Component& component);
// EXPANDING_WILDS_CONFIG of the layout table, as it stands.
const Tree& ExpandingConfig(Game& game);
// The layer that the expansion movies draw on: LAYERS.ExpandingWilds, else SymbolAnimation.
int ExpansionLayer(Game& game);
// Marks the cell to fade as ADJACENT_SYMBOL_FADES' SYMBOL<distance> says: its START_TIME after `start`, for its DURATION.
void StartFade(Game& game, int reel, int row, double start, int distance);
// The cells that a position covers beyond its trigger, towards the record's end: the trigger's row for horizontal records, the
// rest of the trigger's reel for vertical ones. With `withTrigger`, the trigger's own cell first.
struct CoveredCell {
    int reel = 1, segment = 1;
};
List<CoveredCell> CoveredCells(Game& game, const Expansion& expansion, const MoviePosition& position, bool withTrigger);

}  // namespace rw
