// The mystery-reel family's results. A main act that awards the free games carries the lists of their pick: nine free-game
// counts and the three picked, whose sum is the act's free spins. An act forced to carry the climb pick gets its lists, its
// flag, its developer choice list and an award of the pick-bonus symbol whose win is the ladders' pay, as this family's
// host sends them; off real money its round ends with the win meter on that pay alone.
//
// Gaffe keys: `climb` (the outcomes, nine a tier: 0 Grobble, 1 left, 2 right, -1 both) with `climb_picked` (positions from 0,
// in the order the player receives them), `fg_picked` (the free-games pick's three positions, from 0), and `progressive` (a
// progressive symbol whose cells on the act's picture win `progressive_win` cents, 5000 by default).
#include "families/QIM183/QIM183.h"

#include <algorithm>

#include "core/Text.h"
#include "devhost/DevHost.h"
#include "devhost/Evaluate.h"
#include "devhost/Pack.h"
#include "devhost/packs/RandomWildCells.h"

namespace rw::dev {
namespace {

// The free-game counts that the pick deals, one a cell of the middle reels.
constexpr double FreeGameCounts[] = {3, 4, 5, 2, 6, 3, 4, 2, 5};
// The climb pick's ladder in cents at a bet multiplier of 1, and its top level.
constexpr double Ladder[] = {0, 80, 120, 200, 280, 360, 480, 600, 800, 1000, 2000};
constexpr int Top = 11;

void DealFreeGamesPick(PackSpin& spin, host::Act& act) {
    if (!act.optionsList.empty()) return;
    for (const double count : FreeGameCounts) act.optionsList.push_back(count);
    List<int> picked;
    if (spin.gaffe && spin.gaffe->options.Has("fg_picked")) {
        for (const Tree& index : spin.gaffe->options.Items("fg_picked")) picked.push_back(index.Int());
    } else {
        List<int> cells{0, 1, 2, 3, 4, 5, 6, 7, 8};
        for (int k = 1; k <= 3; ++k) {
            const int left = cells.size() - k + 1;
            const int chosen = k + std::min(left - 1, static_cast<int>(spin.host.uniform() * left));
            std::swap(cells[k], cells[chosen]);
            picked.push_back(cells[k]);
        }
    }
    int spins = 0;
    for (const int index : picked) {
        if (!act.optionsList.Has(index + 1)) Fail("gaffe fg_picked option {}, which the free-games pick lacks", index);
        spins += static_cast<int>(act.optionsList[index + 1]);
    }
    act.pickedList = picked;
    KeepPickSymbols(spin, act);
    act.nextStageSpins = spins;
    host::Award award;
    award.type.reset();
    award.outcomeType = "PickBonus";
    act.awards.push_back(std::move(award));
}

// The ladders' pay once the listed picks are played: the pick ends on Grobble or a top level.
Money ClimbPay(DevHost& host, const host::Act& act) {
    int left = 1, right = 1;
    for (const int index : act.pickedList) {
        if (!act.optionsList.Has(index + 1)) Fail("gaffe climb_picked option {}, which its climb lacks", index);
        const int outcome = static_cast<int>(act.optionsList[index + 1]);
        if (outcome == QIM183::upleft || outcome == QIM183::upboth) ++left;
        if (outcome == QIM183::upright || outcome == QIM183::upboth) ++right;
        left = std::min(left, Top);
        right = std::min(right, Top);
        if (outcome == QIM183::grobble || left == Top || right == Top) break;
    }
    return Money::FromNumber((Ladder[left - 1] + Ladder[right - 1]) * host.GetBetMultiplier());
}

void DealClimbPick(PackSpin& spin, host::Act& act) {
    const Tree& options = spin.gaffe->options;
    for (const Tree& outcome : options.Items("climb")) act.optionsList.push_back(outcome.Number());
    if (options.Has("climb_picked"))
        for (const Tree& index : options.Items("climb_picked")) act.pickedList.push_back(index.Int());
    act.Ext<QIM183::ClimbPickAct>().pickBonus = true;
    // The developer choice list, as the host keeps it: choice c of the tier carries the outcome of each tier t under "Tier<t>".
    auto& choices = act.choiceList.emplace(QIM183::PickCells);
    for (int index = 0; index < act.optionsList.size(); ++index)
        choices[index % QIM183::PickCells][Cat("Tier", index / QIM183::PickCells + 1)] = NumberText(act.optionsList[index + 1]);
    host::Award award;
    award.type = spin.host.config.maths.SymbolIndex("PB");
    award.outcomeType = "PickBonus";
    award.win = ClimbPay(spin.host, act);
    act.win += award.win;
    act.awards.push_back(std::move(award));
}

void AwardProgressive(PackSpin& spin, host::Act& act) {
    const Tree& options = spin.gaffe->options;
    host::Award award;
    award.type = spin.host.config.maths.SymbolIndex(options.Text("progressive"));
    if (*award.type < 0) Fail("the gaffe's progressive \"{}\" is no symbol", options.Text("progressive"));
    const Picture picture = PictureOf(spin.host.Reels(spin.stage), act);
    for (int reel = 0; reel < static_cast<int>(picture.size()); ++reel)
        for (int row = 0; row < static_cast<int>(picture[reel].size()); ++row)
            if (picture[reel][row] == *award.type) award.involved.push_back({reel, row});
    award.ofAKindCount = award.involved.size();
    award.outcomeType = "ScatterRecord";
    award.win = Money::FromNumber(options.Number("progressive_win", 5000));
    act.win += award.win;
    act.awards.push_back(std::move(award));
}

void Shape(PackSpin& spin) {
    if (spin.stage != "Main" || spin.result.acts.empty()) return;
    host::Act& act = spin.result.acts[1];
    if (spin.gaffe && spin.gaffe->options.Has("climb")) DealClimbPick(spin, act);
    if (spin.gaffe && spin.gaffe->options.Has("progressive")) AwardProgressive(spin, act);
    if (act.nextStageKey == "Bonus") DealFreeGamesPick(spin, act);
    Total(spin.result);
}

// Off real money the climb pick's intro starts the win meter again from 0: a round with the pick shows its pay alone.
std::optional<Money> WinMeterShows(DevHost& host, const SpinRecord& spin) {
    if (host.RAZ() || spin.main.acts.empty()) return std::nullopt;
    const host::Act& act = spin.main.acts[1];
    const QIM183::ClimbPickAct* const climb = act.FindExt<QIM183::ClimbPickAct>();
    if (!climb || !climb->pickBonus || act.pickedList.empty()) return std::nullopt;
    Money pay;
    for (const host::Award& award : act.awards)
        if (award.outcomeType == "PickBonus") pay += award.win;
    return pay;
}

const PackRegistration registration{{.layer = "families/QIM183", .shape = Shape, .winMeterShows = WinMeterShows}};

}  // namespace
}  // namespace rw::dev
