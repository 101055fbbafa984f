#pragma once

#include <map>
#include <optional>
#include <string>

#include "common/Game.h"
#include "common/MainStates/Spin.h"
#include "common/StageUtility.h"
#include "core/Maybe.h"

// The activated scatter cash-value pack: unactivated scatters carry cash values, which an activator symbol elsewhere on the
// screen makes pay. The values are drawn on the value symbols (every symbol index above 12), scatters are drawn above the
// other symbols, the activator joins every unactivated-scatter award, and those awards are framed in red.
namespace rw {

// What the host adds to an act: `act.Ext<ActivatedScatterTallexAct>()`.
struct ActivatedScatterTallexAct {
    // By symbol index, the value in cents (as text) that every cell of that value symbol shows in this act.
    Maybe<std::map<int, std::string>> wilds;
};

// Symbol indices above this one show a value in the reel drawer.
inline constexpr int LastPlainSymbol = 12;

// The layout's ACTIVATED_SCATTERTALLEX_CONFIG table of the FEATURE section; an empty table where the layout has none.
const Tree& ActivatedScatterTallexConfig(Game& game);
// The value of a symbol in the current act, or none (also before the stage's first result); an Error naming `wilds` where the act has no
// values at all.
std::optional<std::string> ScatterValue(Game& game, int symbol);

// The value text, a new member of the main stage record: (value, x, y, layer [, offset x, offset y, scale x, scale y]).
struct ActivatedScatterTallexUtility : Extension<StageUtility> {
    HOOK(DrawScatterNumber, void(std::optional<std::string_view> value, double x, double y, std::optional<int> layer,
                                 std::optional<double> offsetX, std::optional<double> offsetY, std::optional<double> scaleX,
                                 std::optional<double> scaleY));
};

// A new member of the spin state: adds the activator's cell to every unactivated-scatter award.
struct ActivatedScatterTallexSpin : Extension<Spin> {
    HOOK(CheckForActivatedScatterWin, void(List<host::Award>& awards));
};

}  // namespace rw
