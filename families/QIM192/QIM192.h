#pragma once

#include <optional>

#include "common/Library/Settings.h"
#include "common/StageUtility.h"
#include "core/List.h"
#include "core/Maybe.h"
#include "core/Money.h"

// Family QIM192: a base-game superstack of three or more major reels wins free games that spin only those reels, with a
// credit value on every symbol; the main game's music is the family's own beat-timed low and high impact underscores.
namespace rw {

// What the family adds to both stage utilities: `RangeOf(utility)`.
struct StackReels : Extension<StageUtility> {
    // The first and last reel that the stage's spinner spins and that its awards refer to: 1 to 5 in the main stage; in the
    // free games the last superstack's, none before the first.
    Maybe<int> startReel, endReel;
    // The basic symbol index of each record of the stage's stack list, in the list's order.
    List<int> symbolIndex;
};
StackReels& RangeOf(StageUtility& utility);

// The reels that the current stage spins, from its utility's range (every reel where it has none).
struct ReelRange {
    int first = 1, last = 5;
};
ReelRange StageReels(Game& game);
// What a bonus strip's symbol shows: symbol 9 stands for the frame of the superstack's symbol in the free games.
int FramedSymbol(Game& game, int symbol);

// The symbol that the superstack's reels show as the free games begin.
inline constexpr int BonusStartSymbol = 10;
// The free games' value record back to zeros, every reel with its rows.
void ResetCreditValues(Game& game);
// The bonus stage's window of a reel as the free games begin: the trigger's symbols outside the superstack, else symbol 10.
void ShowBonusStartSymbols(Game& game, int reel);

// The credit value of a cell at rest, a new member of `Symbol`: (reel, segment, layer [, scale x, scale y, x, y]).
struct WYSISymbol : Extension<struct Symbol> {
    HOOK(DrawWYSIValue, void(int reel, int segment, std::optional<int> layer, std::optional<double> scaleX, std::optional<double> scaleY,
                             std::optional<double> x, std::optional<double> y));
};

// What the trigger act leaves for the free games: `TriggerOf(game)`.
struct TriggerRecord {
    // The experience that the trigger act earned, kept for the experience shown during the free games.
    Money mainWinGameXP, mainWinPlayerXP;
    // From the parsing of a trigger act until the win cycle after the free games is set up.
    bool mainWinRollupPending = false;
};
TriggerRecord& TriggerOf(Game& game);

// The free games' dim over the disabled reels is drawn while it is set: `DimOf(game).showDim`.
struct ReelDim {
    bool showDim = true;
    // A transition draws the dim itself.
    bool transitionDimming = false;
};
ReelDim& DimOf(Game& game);

// The dim of a reel's cells at an opacity: the shared one-pixel dim stretched over each cell and the gap after it.
void DrawReelDim(Game& game, int reel, double opacity);
// The free games' steady dim over the disabled reels, and the bezel effect looping over the superstack.
void DrawDimAndBezel(Game& game);

// The description of an award of type -1, which the phone's layer gives: `describe.Ext<BlockDescription>()`. Without it
// such an award is described as any other.
struct BlockDescription : Extension<struct DescribeAward> {
    HOOK(DescribeBlockTallexWin, std::string(const host::Award& award));
};

// The settings record's additions: `settings.Ext<SuperstackSettings>()`.
struct SuperstackSettings {
    // The credit value's place, layer and size on a bonus symbol.
    struct {
        double x = 0, y = 0;
        int z = 0;
        double scale = 1;
    } WYSIOffset;
    // Points that the family's transitions and bezel effect do not read: they take the per-width scenes.
    Point stackTransitionOffset, BezelFXOffset;
    PanelPoint SFCreditMeter;
};

}  // namespace rw
