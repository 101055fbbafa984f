// The symbol-choice family's evaluation: the chosen symbol (1 to 4) pays as a scatter, three or more anywhere in the window
// paying multiples of the whole bet. In the main stage it is the bet's charmed choice; in the free games the symbol picked
// at their entry, for which the host stores the bonus again.
//
// [features.QIM196]: `pays` (multiples of the bet for 1 to 5 of the symbol, [0, 0, 2, 5, 20]).
#include "devhost/DevHost.h"
#include "devhost/Evaluate.h"
#include "devhost/Pack.h"

namespace rw::dev {
namespace {

std::vector<double> Pays(const Tree& options) {
    std::vector<double> pays{0, 0, 2, 5, 20};
    if (options.Has("pays")) {
        pays.clear();
        for (const Tree& pay : options.Items("pays")) pays.push_back(pay.Number());
    }
    return pays;
}

int ChosenSymbol(PackSpin& spin) {
    if (spin.stage == "Main") return spin.host.CharmedChoice() + 1;
    return spin.host.RoundPick().value_or(0);
}

void Shape(PackSpin& spin) {
    if (spin.result.acts.empty() || (spin.gaffe && spin.gaffe->result)) return;
    const int symbol = ChosenSymbol(spin);
    if (symbol < 1 || symbol > 4) return;
    const std::vector<double> pays = Pays(spin.options);
    for (host::Act& act : spin.result.acts) {
        const Picture picture = PictureOf(spin.host.Reels(spin.stage), act);
        host::Award scatter;
        for (int reel = 0; reel < static_cast<int>(picture.size()); ++reel)
            for (int row = 0; row < static_cast<int>(picture[reel].size()); ++row)
                if (picture[reel][row] == symbol) scatter.involved.push_back({reel, row});
        const std::size_t count = scatter.involved.size();
        if (count < 3 || count > pays.size() || pays[count - 1] <= 0) continue;
        scatter.type = symbol;
        scatter.ofAKindCount = static_cast<int>(count);
        scatter.outcomeType = "ScatterRecord";
        scatter.win = spin.host.RoundBet().Scaled(pays[count - 1]);
        act.awards.push_back(std::move(scatter));
    }
    SumWins(spin.result);
}

// The free games keep their count, shaped after the symbol picked.
std::optional<int> SameSpins(DevHost&, const host::Act& leading, int) {
    return leading.nextStageSpins;
}

const PackRegistration registration{{.layer = "families/QIM196", .shape = Shape, .pickedSpins = SameSpins, .shapesAgain = true}};

}  // namespace
}  // namespace rw::dev
