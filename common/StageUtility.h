#pragma once

#include <optional>
#include <string>

#include "core/Functor.h"
#include "core/List.h"
#include "core/Money.h"
#include "host/Results.h"

namespace rw {

struct GameStage;
struct State;

// The developer menus and overlays that are showing.
struct DeveloperFlags {
    bool gaffes = false, shortcuts = false, replays = false, pays = false, stops = false, symbols = false, overlay = false;
};

// The symbols of the reel window [reel][segment], and per reel those just above its top row and below its bottom row.
struct VisibleSymbolGrid : Grid<int> {
    Grid<int> Above, Below;
};

// One visible cell. Layers keep fields of their own in `cell.Ext<T>()`.
struct SymbolCell : Extensible {
    int index = 0;
    // The symbol's short name: its resting image, and the prefix of its movies.
    std::string name;
    // The resting image is drawn.
    bool show = true;
    // Part of a winning award of the act; with a win animation prepared; of the award that the win cycle shows now.
    bool win = false, animatedWin = false, winningSymbol = false;
};

// The presentation of the spin in play in one stage, and the steps that carry it along.
struct StageUtility : Kind<StageUtility> {
    using Kind::Kind;

    Money credits, winMeter;
    // When the state last changed; bet changes and spinning reels set it too.
    double timer = 0;
    int CurrentAct = 1, CurrentAward = 1, CurrentLine = 1;
    bool allAwardsShown = false;
    bool returnFromBonus = false;
    bool isRespin = false;
    bool tumbling = false;
    std::optional<int> highestWin;
    bool BetLevelChanged = false;
    bool justBootedUp = true;

    DeveloperFlags flags;
    int shortcutSelected = -1;
    bool coinIn = false, coinJustPutIn = false, coinJustRemoved = false;
    double coinTimer = 0;

    // Empty until the stage's reels are known.
    VisibleSymbolGrid VisibleSymbols;
    // Reading builds it first when it is absent, with the read rule `BuildSymbolAttr`; an Error when even that leaves
    // none, as before the stage's visible symbols are known.
    Grid<SymbolCell>& SymbolAttr() {
        if (!symbolAttr) BuildSymbolAttr();
        if (!symbolAttr) Fail("SymbolAttr cannot be built before the stage's visible symbols are known");
        return *symbolAttr;
    }
    // What there is, built or not: the builder writes it here.
    std::optional<Grid<SymbolCell>> symbolAttr;

    Ref<struct Spinner> ReelSpinner;

    // What the host calls.
    HOOK(OnStageStart, void());
    HOOK(OnGameLaunch, void());
    HOOK(OnBetLevelChange, void(int level));
    HOOK(OnBetMultiplierChange, void());
    HOOK(LYTOverride, void());
    HOOK(InitializeShaders, void());
    // The read rule of SymbolAttr.
    HOOK(BuildSymbolAttr, void());

    // These answer for the stage in play, whichever record they are reached through.
    HOOK(GetCurrentAct, host::Act&());
    bool CheckFeature(std::string_view name) const;
};

}  // namespace rw
