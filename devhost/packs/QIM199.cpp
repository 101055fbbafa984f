// The six-by-four pick family's results: a main act that shows three or more pick symbols (attribute "PickBonus"), or that a
// gaffe forces, carries the pick's options and the order of their reveal, and an award of the pick symbol with no cells, as
// this family's host sends it. Its win is the revealed credits (in bets) times the stage's bet, times the product of the
// revealed multipliers. The picks go on until three credits have been revealed: a multiplier gives its pick back.
//
// Gaffe keys: `options` (positive credits in bets, negative multipliers) and `picked` (positions from 0, in reveal order);
// `pick_win` replaces the award's win, as a host whose sum differs from the values would send it.
//
// The pick is a stage of the family's own: where the layout rolls the spin's win up before it, the round ends with the win
// meter showing the pick alone.
#include "devhost/DevHost.h"
#include "devhost/Evaluate.h"
#include "devhost/Pack.h"

namespace rw::dev {
namespace {

constexpr int Objects = 12;

std::optional<int> PickSymbol(const Maths& maths) {
    for (const auto& [symbol, attribute] : maths.attributes)
        if (attribute == "PickBonus") return symbol;
    return std::nullopt;
}

int CountShown(const Picture& picture, int symbol) {
    int count = 0;
    for (const std::vector<int>& column : picture)
        for (const int shown : column) count += shown == symbol;
    return count;
}

// Twelve objects: credits and multipliers shuffled, revealed in a random order until the third credit.
void Deal(DevHost& host, host::Act& act) {
    static constexpr double values[Objects] = {5, 10, 20, 50, 5, 10, 25, 100, 15, -2, -3, -2};
    List<double> options;
    for (const double value : values) options.push_back(value);
    for (int i = Objects; i > 1; --i) std::swap(options[i], options[1 + static_cast<int>(host.Random() * i)]);
    List<int> order;
    for (int i = 0; i < Objects; ++i) order.push_back(i);
    for (int i = Objects; i > 1; --i) std::swap(order[i], order[1 + static_cast<int>(host.Random() * i)]);
    act.optionsList = options;
    int credits = 0;
    for (const int index : order) {
        act.pickedList.push_back(index);
        if (options[index + 1] > 0 && ++credits == 3) break;
    }
}

void Shape(PackSpin& spin) {
    if (spin.stage != "Main" || spin.result.acts.empty() || (spin.gaffe && spin.gaffe->result)) return;
    DevHost& host = spin.host;
    const std::optional<int> pick = PickSymbol(host.config.maths);
    if (!pick) return;
    host::Act& act = spin.result.acts[1];
    const bool forced = spin.gaffe && spin.gaffe->options.Has("options");
    if (forced) {
        for (const Tree& option : spin.gaffe->options.Items("options")) act.optionsList.push_back(option.Number());
        if (spin.gaffe->options.Has("picked"))
            for (const Tree& picked : spin.gaffe->options.Items("picked")) act.pickedList.push_back(picked.Int());
    } else {
        if (CountShown(PictureOf(host.Reels(spin.stage), act), *pick) < 3) return;
        Deal(host, act);
    }
    double credits = 0;
    int multiplier = 1;
    for (const int picked : act.pickedList) {
        if (!act.optionsList.Has(picked + 1)) Fail("gaffe picked option {}, which its options lack", picked);
        const double value = act.optionsList[picked + 1];
        if (value < 0)
            multiplier *= static_cast<int>(-value);
        else
            credits += value;
    }
    host::Award award;
    award.type = *pick;
    award.win = spin.gaffe && spin.gaffe->options.Has("pick_win") ? Money::FromNumber(spin.gaffe->options.Number("pick_win"))
                                                                  : Money::FromNumber(credits) * host.GetBet() * Money(multiplier);
    act.win += award.win;
    act.awards.push_back(std::move(award));
    Total(spin.result);
}

// The pick award: the pick symbol's, with no cells.
std::optional<Money> PickWin(const DevHost& host, const host::StageResult& main) {
    const std::optional<int> pick = PickSymbol(host.config.maths);
    if (!pick || main.acts.empty()) return std::nullopt;
    for (const host::Award& award : main.acts[1].awards)
        if (award.type == *pick && award.involved.empty()) return award.win;
    return std::nullopt;
}

const PackRegistration registration{{.layer = "families/QIM199", .shape = Shape, .stageWin = PickWin}};

}  // namespace
}  // namespace rw::dev
