// The tiered pick family's results: a main act forced by a gaffe carries the pick's lists and an award without a type that
// stands for the pick, as this family's host sends it. Its win is the picked credits times the bet multiplier, times one
// plus the picked multipliers: a positive option is credits in cents at a bet multiplier of 1, a negative one a multiplier.
//
// Gaffe keys: `options` (every tier's options, tier by tier) and `picked` (positions from 0, in the order the player receives
// them); `pick_win` replaces the award's win, as a host whose sum differs from the values would send it.
#include "devhost/DevHost.h"
#include "devhost/Evaluate.h"
#include "devhost/Pack.h"

namespace rw::dev {
namespace {

void Shape(PackSpin& spin) {
    if (spin.stage != "Main" || spin.result.acts.empty() || !spin.gaffe || spin.gaffe->result) return;
    if (!spin.gaffe->options.Has("options")) return;
    DevHost& host = spin.host;
    host::Act& act = spin.result.acts[1];
    for (const Tree& option : spin.gaffe->options.Items("options")) act.optionsList.push_back(option.Number());
    if (spin.gaffe->options.Has("picked"))
        for (const Tree& picked : spin.gaffe->options.Items("picked")) act.pickedList.push_back(picked.Int());
    double credits = 0, multiplier = 1;
    for (const int picked : act.pickedList) {
        if (!act.optionsList.Has(picked + 1)) Fail("gaffe picked option {}, which its options lack", picked);
        const double value = act.optionsList[picked + 1];
        if (value < 0)
            multiplier -= value;
        else
            credits += value;
    }
    host::Award award;
    award.type.reset();
    award.outcomeType = "PickBonus";
    award.win = spin.gaffe->options.Has("pick_win") ? Money::FromNumber(spin.gaffe->options.Number("pick_win"))
                                                    : Money::FromNumber(credits * host.GetBetMultiplier() * multiplier);
    act.win += award.win;
    act.awards.push_back(std::move(award));
    Total(spin.result);
}

// The pick's entry sets the main win meter to 0 and its end adds the pick's win alone: after a pick the meter shows that.
// The entry clears the meter only once its intro has played 2.5 s: a host without the intro's movie keeps the whole win.
std::optional<Money> WinMeterShows(DevHost& host, const SpinRecord& spin) {
    if (!host.Screen("Slot").MovieExists("TransitionIntro")) return std::nullopt;
    const host::Act* picked = nullptr;
    for (const host::Act& act : spin.main.acts)
        if (!act.pickedList.empty()) picked = &act;
    if (!picked) return std::nullopt;
    Money pay;
    for (const host::Award& award : picked->awards)
        if (award.outcomeType == "PickBonus") pay += award.win;
    return pay;
}

const PackRegistration registration{{.layer = "families/QIM188", .shape = Shape, .winMeterShows = WinMeterShows}};

}  // namespace
}  // namespace rw::dev
