// The free-spins pick family's results: a main act that leads into the bonus carries the pick, its options (numbers of free
// spins) and the picks made, as 0-based indexes into them; the bonus gives the picked options' sum of spins.
//
// [features.QIM095]: `options` (the options dealt, [5, 8, 10, 15] by default) and `picks` (how many are picked, 2).
// Gaffe keys: `options` and `picked` give the pick outright. A picked list that is empty, or names an option twice or one
// that the options lack, leaves the act's spins as the scatters gave them.
#include <algorithm>
#include <numeric>
#include <set>

#include "devhost/DevHost.h"
#include "devhost/Pack.h"

namespace rw::dev {
namespace {

List<double> Options(const Tree& table) {
    List<double> options;
    for (const Tree& option : table.Items("options")) options.push_back(option.Number());
    return options;
}

void Deal(PackSpin& spin, host::Act& act) {
    act.optionsList = spin.options.Has("options") ? Options(spin.options) : List<double>{5, 8, 10, 15};
    if (act.optionsList.empty()) Fail("[features.QIM095] options is empty");
    std::vector<int> order(act.optionsList.size());
    std::iota(order.begin(), order.end(), 0);
    for (int at = static_cast<int>(order.size()) - 1; at > 0; --at)
        std::swap(order[at], order[std::min(at, static_cast<int>(spin.host.uniform() * (at + 1)))]);
    const int picks = std::clamp(spin.Setting("picks", 2), 0, act.optionsList.size());
    for (int pick = 0; pick < picks; ++pick) act.pickedList.push_back(order[pick]);
}

void Shape(PackSpin& spin) {
    if (spin.stage != "Main") return;
    for (host::Act& act : spin.result.acts) {
        if (act.nextStageKey != "Bonus") continue;
        const Tree* const gaffe = spin.gaffe && spin.gaffe->options.Has("options") ? &spin.gaffe->options : nullptr;
        if (gaffe) {
            act.optionsList = Options(*gaffe);
            if (gaffe->Has("picked"))
                for (const Tree& picked : gaffe->Items("picked")) act.pickedList.push_back(picked.Int());
        } else {
            Deal(spin, act);
        }
        std::set<int> named;
        double spins = 0;
        for (const int picked : act.pickedList) {
            if (picked < 0 || picked >= act.optionsList.size() || !named.insert(picked).second) return;
            spins += act.optionsList[picked + 1];
        }
        if (!act.pickedList.empty()) act.nextStageSpins = static_cast<int>(spins);
    }
}

const PackRegistration registration{{.layer = "families/QIM095", .shape = Shape}};

}  // namespace
}  // namespace rw::dev
