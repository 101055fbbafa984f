// The major pick's results: an act that leads into the free spins, from the main stage or retriggering them, names the
// major that a pick reveals, in `targetSymbol`, whichever cell the player touches.
//
// [features.PICKBONUSMAJOR]: `majors`, the symbol names to choose from (every symbol whose name begins with "M" by default).
// Gaffe key: `major`, the symbol name that the pick reveals.
#include "features/PICKBONUSMAJOR/PickBonusMajor.h"

#include "devhost/DevHost.h"
#include "devhost/Pack.h"

namespace rw::dev {
namespace {

int SymbolNamed(const DevHost& host, std::string_view name) {
    const int symbol = host.config.maths.SymbolIndex(name);
    if (symbol < 0) Fail("[features.PICKBONUSMAJOR] names \"{}\", which is no symbol", name);
    return symbol;
}

void Shape(PackSpin& spin) {
    DevHost& host = spin.host;
    for (host::Act& act : spin.result.acts) {
        if (act.nextStageKey != "Bonus") continue;
        std::vector<int> majors;
        if (spin.gaffe && spin.gaffe->options.Has("major")) {
            majors.push_back(SymbolNamed(host, spin.gaffe->options.Text("major")));
        } else if (spin.options.Has("majors")) {
            for (const Tree& name : spin.options.Items("majors")) majors.push_back(SymbolNamed(host, name.Text()));
        } else {
            for (int symbol = 0; symbol < static_cast<int>(host.config.maths.symbols.size()); ++symbol)
                if (host.config.maths.symbols[symbol].starts_with("M")) majors.push_back(symbol);
        }
        if (majors.empty()) Fail("[features.PICKBONUSMAJOR] has no major to reveal");
        act.Ext<PBMajorAct>().targetSymbol = majors[std::min(majors.size() - 1, static_cast<std::size_t>(host.uniform() * majors.size()))];
    }
}

const PackRegistration registration{{.layer = "features/PICKBONUSMAJOR", .shape = Shape}};

}  // namespace
}  // namespace rw::dev
