// Family QIM125's results: the pick act that the collection pack makes at the end of a complete meter's free spins pays the
// pick as the family presents it. Each credit pick is worth its value times the bet, and the multipliers picked, added to
// 1, multiply the whole bonus win as the pick starts (the free spins' wins and the credit picks), so that the pick award is
// the credit picks times the total multiplier plus the bonus win times the multiplier less 1. The bonus win holds the
// triggering spin's win where the layout carries it into the bonus meter (no PRE_ROLL_UP). The family's board shows the
// first four picks of the picked list.
//
// Gaffe keys: `pick_options` (the whole option list) and `pick_picked` (0-based indexes into it), for the pick act; a gaffe
// may give lists shorter than the board needs, or indexes that the options lack, which the family survives.
#include "devhost/DevHost.h"
#include "devhost/Pack.h"

namespace rw::dev {
namespace {

constexpr int Picks = 4;

host::Award* PickAward(host::Act& act) {
    for (host::Award& award : act.awards)
        if (award.involved.empty()) return &award;
    return nullptr;
}

// The bonus win meter as the pick starts: the triggering spin's win where the meter starts from it, the round's free-spin
// wins before this act, and this act's, less their pick awards.
Money BonusWin(DevHost& host, host::Act& current, const host::Award& pick) {
    Money win = current.win - pick.win;
    if (!host.config.layout.Is("PRESENTATION.PRE_ROLL_UP", "TRUE") && !host.spins().empty()) win += host.spins().back().main.win;
    for (const host::StageResult& result : host.BonusResults())
        for (const host::Act& act : result.acts) {
            win += act.win;
            for (const host::Award& award : act.awards)
                if (award.involved.empty()) win -= award.win;
        }
    return win;
}

void Shape(PackSpin& spin) {
    if (spin.stage != "Bonus" || spin.result.acts.empty()) return;
    host::Act& act = spin.result.acts[1];
    host::Award* const pick = PickAward(act);
    if (act.pickedList.empty() || !pick) return;
    if (spin.gaffe && spin.gaffe->options.Has("pick_options")) {
        act.optionsList.clear();
        act.pickedList.clear();
        for (const Tree& option : spin.gaffe->options.Items("pick_options")) act.optionsList.push_back(option.Number());
        for (const Tree& picked : spin.gaffe->options.Items("pick_picked")) act.pickedList.push_back(picked.Int());
    }
    double credits = 0, multiplier = 1;
    for (int k = 1; k <= std::min(Picks, act.pickedList.size()); ++k) {
        const double* const option = act.optionsList.Find(act.pickedList[k] + 1);
        if (!option) continue;
        if (*option > 0)
            credits += *option;
        else
            multiplier -= *option;
    }
    const Money bet = spin.host.RoundBet();
    const Money bonusWin = BonusWin(spin.host, act, *pick);
    const Money win = (bet * Money::FromNumber(credits * multiplier) + bonusWin * Money::FromNumber(multiplier - 1)).Round();
    act.win += win - pick->win;
    pick->win = win;
    Total(spin.result);
}

const PackRegistration registration{{.layer = "families/QIM125", .shape = Shape}};

}  // namespace
}  // namespace rw::dev
