// The loot-line pick families' results: a main act that shows the bonus symbol on reels 1, 3 and 5 is a pick act. The host
// deals three options, in multiples of the bet, and picks the first; the pick takes the place of the scatter's award and its
// free spins, as an award of the symbol with the attribute "PickBonus" (the scatter where none has it) on those cells, whose
// win is the picked options' sum times the bet.
//
// [features.QIM032] and [features.QIM033]: `values` (the options to deal from; [1, 2, 5, 10, 20] by default).
// Gaffe keys: `options` and `picked` (0-based indexes into them) make the main act a pick act outright; `bonus_key = true`
// keeps the act's lead into the bonus stage, which the pick then replaces.
#include <algorithm>

#include "devhost/DevHost.h"
#include "devhost/Evaluate.h"
#include "devhost/Pack.h"

namespace rw::dev {
namespace {

constexpr int PickReels[] = {0, 2, 4};

int PickSymbolOf(const Maths& maths) {
    for (const auto& [symbol, attributes] : maths.attributes)
        if (attributes.find("PickBonus") != std::string::npos) return symbol;
    return maths.scatter;
}

List<double> Deal(PackSpin& spin) {
    std::vector<double> values{1, 2, 5, 10, 20};
    if (spin.options.Has("values")) {
        values.clear();
        for (const Tree& value : spin.options.Items("values")) values.push_back(value.Number());
        if (values.empty()) Fail("[features] values of the loot-line pick is empty");
    }
    List<double> options;
    for (int option = 0; option < 3; ++option)
        options.push_back(values[std::min(values.size() - 1, static_cast<std::size_t>(spin.host.uniform() * values.size()))]);
    return options;
}

void Shape(PackSpin& spin) {
    if (spin.stage != "Main" || spin.result.acts.empty() || (spin.gaffe && spin.gaffe->result)) return;
    DevHost& host = spin.host;
    const Maths& maths = host.config.maths;
    host::Act& act = spin.result.acts[1];
    const Picture picture = PictureOf(host.Reels("Main"), act);
    host::Award award;
    int reelsShowing = 0;
    for (const int reel : PickReels) {
        if (reel >= static_cast<int>(picture.size())) continue;
        bool shows = false;
        for (int row = 0; row < static_cast<int>(picture[reel].size()); ++row)
            if (picture[reel][row] == maths.scatter) {
                award.involved.push_back({reel, row});
                shows = true;
            }
        reelsShowing += shows;
    }
    const bool forced = spin.gaffe && spin.gaffe->options.Has("options");
    if (!forced && reelsShowing < 3) return;

    if (forced) {
        for (const Tree& option : spin.gaffe->options.Items("options")) act.optionsList.push_back(option.Number());
        if (spin.gaffe->options.Has("picked"))
            for (const Tree& picked : spin.gaffe->options.Items("picked")) act.pickedList.push_back(picked.Int());
    } else {
        act.optionsList = Deal(spin);
    }
    if (act.pickedList.empty()) act.pickedList.push_back(0);
    for (const int picked : act.pickedList)
        if (!act.optionsList.Has(picked + 1)) Fail("gaffe picked option {}, which its options lack", picked);

    // The pick is the act's bonus: the scatter's award and its lead go.
    List<host::Award> kept;
    for (host::Award& other : act.awards)
        if (other.type != maths.scatter) kept.push_back(std::move(other));
    act.awards = std::move(kept);
    if (!(forced && spin.gaffe->options.Is("bonus_key", "TRUE"))) {
        act.nextStageKey.reset();
        act.nextStageSpins = 0;
    } else if (!act.nextStageKey) {
        act.nextStageKey = "Bonus";
    }
    const Money bet = host.RoundBet();
    award.type = PickSymbolOf(maths);
    award.ofAKindCount = award.involved.size();
    award.outcomeType = "PickBonus";
    for (const int picked : act.pickedList) award.win += Money::FromNumber(act.optionsList[picked + 1]) * bet;
    act.awards.push_back(std::move(award));
    act.win = 0;
    for (const host::Award& each : act.awards) act.win += each.win;
    Total(spin.result);
}

const PackRegistration safes{{.layer = "families/QIM032", .shape = Shape}};
const PackRegistration doors{{.layer = "families/QIM033", .shape = Shape}};

}  // namespace
}  // namespace rw::dev
