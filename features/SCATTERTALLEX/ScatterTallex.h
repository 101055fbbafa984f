#pragma once

#include <optional>
#include <string>

#include "common/Game.h"
#include "common/Library/Spinner.h"
#include "common/Library/Symbol.h"
#include "common/Platform.h"
#include "core/List.h"
#include "core/Maybe.h"

// The scatter cash-value pack: every scatter symbol carries a cash value, which travels with it through the spinning reels,
// rests over it, and shows over it while a scatter-value award animates. The host gives the values per reel (the act's
// `wilds`) or, with the layout's presentation component, per strip position (`WYSIWYGData`).
namespace rw {

// What the host adds to an act: `act.Ext<ScatterTallexAct>()`. Values are cents as text.
struct ScatterTallexAct {
    // Per reel from 1, the value of every scatter on it; "0" for none, which turns the reel's spinning scatters into symbol 0.
    Maybe<List<std::string>> wilds;
    // Per reel from 1, the value at each strip position from 1 (stop 0 is position 1); "" for none.
    Maybe<List<List<std::string>>> WYSIWYGData;
};

// The values of one stage's cells [reel][row] from 1, and per reel those of the slots just above and below the window.
// A slot that was never written holds "" (no value).
struct ScatterValueTable {
    Grid<std::string> rows;
    List<std::string> Above, Below;

    const std::string& At(int reel, int row) const;
    std::string& Slot(int reel, int row);
    std::string& AboveOf(int reel);
    std::string& BelowOf(int reel);
    // Every reel with its rows, each "".
    void Fill(int reels, int rowsPerReel);
    // Every reel from 1 to `reels`, with no rows yet.
    void Clear(int reels);
};

// The value tables of a stage record: `utility.Ext<ScatterTallexStage>()`.
struct ScatterTallexStage {
    // Per reel values, used without the presentation component; and per strip position values, used with it.
    ScatterValueTable scatterValues, VisibleWYSIWYG;
};

// What the pack adds to a reel's spin record: the values parallel to its advance strip, with the presentation component.
struct ScatterTallexReel {
    List<std::string> advanceWYSIWYG;
};

// The value text's scale and offset, which a game's settings module may set: `settings.Ext<ScatterTallexSettings>()`.
struct ScatterTallexSettings {
    double scale = 1, offsetX = 0, offsetY = 0;
};

// A value (cents as text) as a cell shows it: the host's money text during a tournament, else at most four digits with
// commas and no currency symbol.
std::string ScatterValueText(Game& game, std::string_view value);

// How the reels' drawing places the values: `game.Reel->Ext<ScatterTallexReelValues>()`.
struct ScatterTallexReelValues {
    // The values of the rows just above and below the window go on ScatterNumber too, not on SymbolStatic.
    bool edgeRowsOnScatterNumber = false;
};

// The value text, a new member of `Symbol`: (value, reel, x, y, layer [, scale x, scale y, offset x, offset y]).
struct ScatterTallexSymbol : Extension<Symbol> {
    HOOK(DrawScatterNumber, void(std::string_view value, int reel, double x, double y, std::optional<int> layer, std::optional<double> scaleX,
                                 std::optional<double> scaleY, std::optional<double> offsetX, std::optional<double> offsetY));
};

// The touch masks, a new member of the platform's interface: redraws a sprite's parts above and below the reel area.
struct ScatterTallexUI : Extension<PlatformUI> {
    HOOK(DrawBackgroundMasks, void(Surface& surface, std::string_view sceneTag, std::string_view sprite));
};

// The layout's SCATTERTALLEX_CONFIG table of the FEATURE section; an empty table where the layout has none.
const Tree& ScatterTallexConfig(Game& game);
// The presentation component is on: values come per strip position.
bool UsesPresentationComponent(Game& game);
// The table in use in the stage in play.
ScatterValueTable& ValuesInUse(Game& game);
// The symbol that the stage in play shows in a cell, both from 1; -1 outside its cells.
int VisibleSymbolAt(Game& game, int reel, int segment);

// The touch screens' text of a scatter-value award: the key "InGame.WinCycleScatterTallex", its win in SCATTERTALLEX_PAYOUT.
std::string DescribeScatterTallexWin(struct DescribeAward& describe, const host::Award& award);

// The act's values per strip position, which the presentation component needs: an Error naming WYSIWYGData where it lacks them.
const List<List<std::string>>& StripValues(const host::Act& act);

}  // namespace rw
