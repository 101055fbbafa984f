// The match-3 pick family's results: a main act that shows three or more of the symbol with the attribute "PickBonus" holds a
// pick. The host deals nine items, each a kind from 1 to 3 or 0, which counts for every kind, and reveals them in an order
// of its own until a kind reaches three, or all are shown. Each kind at three pays the layout's METER_PAY_HP<k> VALUE times
// the bet, as an award without a symbol type of the outcome type "PickBonus".
//
// Gaffe keys: `options` (the items) and `picked` (their reveal order, positions from 0) make the main act a pick act.
#include <algorithm>

#include "devhost/DevHost.h"
#include "devhost/Evaluate.h"
#include "devhost/Pack.h"

namespace rw::dev {
namespace {

constexpr int Items = 9, Kinds = 3;

int PickSymbolOf(const Maths& maths) {
    for (const auto& [symbol, attributes] : maths.attributes)
        if (attributes.find("PickBonus") != std::string::npos) return symbol;
    return -1;
}

int Shown(const Picture& picture, int symbol) {
    int shown = 0;
    for (const std::vector<int>& reel : picture) shown += std::count(reel.begin(), reel.end(), symbol);
    return shown;
}

void Deal(PackSpin& spin, host::Act& act) {
    std::vector<int> order;
    for (int item = 0; item < Items; ++item) {
        act.optionsList.push_back(spin.host.uniform() < 0.1 ? 0 : 1 + std::min(Kinds - 1, static_cast<int>(spin.host.uniform() * Kinds)));
        order.push_back(item);
    }
    for (int i = Items - 1; i > 0; --i) std::swap(order[i], order[std::min(i, static_cast<int>(spin.host.uniform() * (i + 1)))]);
    int counts[Kinds + 1] = {};
    for (const int item : order) {
        act.pickedList.push_back(item);
        const int kind = static_cast<int>(act.optionsList[item + 1]);
        for (int k = 1; k <= Kinds; ++k)
            if (kind == 0 || kind == k) ++counts[k];
        if (std::any_of(counts + 1, counts + Kinds + 1, [](int count) { return count >= 3; })) return;
    }
}

Money PickWin(DevHost& host, const host::Act& act) {
    int counts[Kinds + 1] = {};
    for (const int picked : act.pickedList) {
        const int kind = static_cast<int>(act.optionsList[picked + 1]);
        for (int k = 1; k <= Kinds; ++k)
            if (kind == 0 || kind == k) ++counts[k];
    }
    Money win;
    for (int k = 1; k <= Kinds; ++k)
        if (counts[k] == 3)
            win +=
                host.RoundBet() * Money::FromNumber(host.config.layout.Number(Cat("GAME_FEATURE.PICK_BONUS.METER_PAY_HP", k, ".VALUE"), 0));
    return win;
}

void Shape(PackSpin& spin) {
    if (spin.stage != "Main" || spin.result.acts.empty() || (spin.gaffe && spin.gaffe->result)) return;
    DevHost& host = spin.host;
    host::Act& act = spin.result.acts[1];
    const bool forced = spin.gaffe && spin.gaffe->options.Has("options");
    const int symbol = PickSymbolOf(host.config.maths);
    if (!forced && (symbol < 0 || Shown(PictureOf(host.Reels("Main"), act), symbol) < 3)) return;
    if (forced) {
        for (const Tree& option : spin.gaffe->options.Items("options")) act.optionsList.push_back(option.Number());
        if (spin.gaffe->options.Has("picked"))
            for (const Tree& picked : spin.gaffe->options.Items("picked")) act.pickedList.push_back(picked.Int());
        for (const int picked : act.pickedList)
            if (!act.optionsList.Has(picked + 1)) Fail("gaffe picked option {}, which its options lack", picked);
    } else {
        Deal(spin, act);
    }
    host::Award award;
    award.type.reset();
    award.outcomeType = "PickBonus";
    award.win = PickWin(host, act);
    act.win += award.win;
    act.awards.push_back(std::move(award));
    Total(spin.result);
}

const PackRegistration registration{{.layer = "families/QIM245", .shape = Shape}};

}  // namespace
}  // namespace rw::dev
