// The capture-the-majors families' results: the host may end the free games with the jackpot ladder. The last free game is
// then an act without stops that deals nine tiers of five options (0 collect, -1 an arrow; each tier holds both) and decides
// each tier reached: entry t of `pickedList` is the 0-based index of the option that decides tier t. The act pays the tier
// collected times the bet, or the top prize for an arrow on the ninth tier.
//
// In the main stage a reel that shows a wild and has a cell in any award rests as one tall wild, with no symbol of its own in
// its cells.
//
// [features.QIM101]: `ladder_chance` (0.5) that a bonus ends in the ladder, and `climb_chance` (0.5) of an arrow on a tier.
// Gaffe key `ladder`: the tier collected on, from 1; 10 climbs every tier and wins the top prize; 0 ends the bonus plainly.
#include <algorithm>
#include <array>

#include "devhost/DevHost.h"
#include "devhost/Evaluate.h"
#include "devhost/Pack.h"

namespace rw::dev {
namespace {

constexpr int Tiers = 9, Options = 5;
constexpr std::array<int, Tiers + 1> Prizes{5, 10, 20, 50, 100, 200, 300, 400, 500, 1000};
constexpr double Collect = 0, Arrow = -1;

// The tier collected on, from 1; Tiers + 1 for the top prize.
int LadderEnd(PackSpin& spin) {
    if (spin.gaffe && spin.gaffe->options.Has("ladder")) {
        const int end = spin.gaffe->options.Int("ladder");
        if (end < 0 || end > Tiers + 1) Fail("gaffe {}: ladder {} is no tier from 0 to {}", spin.gaffe->name, end, Tiers + 1);
        return end;
    }
    const double climb = spin.options.Number("climb_chance", 0.5);
    int tier = 1;
    while (tier <= Tiers && spin.host.uniform() < climb) ++tier;
    return tier;
}

bool LadderDue(PackSpin& spin) {
    if (spin.gaffe && spin.gaffe->options.Has("ladder")) return spin.gaffe->options.Int("ladder") > 0;
    return spin.host.uniform() < spin.options.Number("ladder_chance", 0.5);
}

void Shape(PackSpin& spin) {
    if (spin.stage != "Bonus" || spin.result.acts.empty() || (spin.gaffe && spin.gaffe->result)) return;
    host::Act& last = spin.result.acts[spin.result.acts.size()];
    if (last.nextStageKey != "Main" || !LadderDue(spin)) return;
    DevHost& host = spin.host;
    const int end = LadderEnd(spin);
    host::Act ladder;
    ladder.nextStageKey = "Main";
    for (int tier = 1; tier <= Tiers; ++tier) {
        // Each tier holds both outcomes, the collect somewhere among the arrows.
        const int collectAt = std::min(Options - 1, static_cast<int>(host.uniform() * Options));
        for (int option = 0; option < Options; ++option) ladder.optionsList.push_back(option == collectAt ? Collect : Arrow);
        if (tier > end) continue;
        const int first = (tier - 1) * Options;
        const int arrowAt = collectAt == 0 ? 1 : 0;
        ladder.pickedList.push_back(first + (tier == end ? collectAt : arrowAt));
    }
    ladder.win = host.RoundBet() * Money(Prizes[end - 1]);
    spin.result.acts = {std::move(ladder)};
    Total(spin.result);
}

std::optional<int> Shown(DevHost& host, std::string_view stage, const host::Act& act, int reel, int) {
    if (stage != "Main" || act.stops.empty()) return std::nullopt;
    const Picture picture = PictureOf(host.Reels(stage), act);
    if (reel < 1 || reel > static_cast<int>(picture.size())) return std::nullopt;
    const std::vector<int>& cells = picture[reel - 1];
    const bool wild = std::any_of(cells.begin(), cells.end(), [&](int symbol) { return host.CheckSymbolAttr(stage, symbol, "Wild"); });
    const bool wins = std::any_of(act.awards.begin(), act.awards.end(), [&](const host::Award& award) {
        return std::any_of(award.involved.begin(), award.involved.end(), [&](const host::Cell& cell) { return cell.reel + 1 == reel; });
    });
    return wild && wins ? std::optional(-1) : std::nullopt;
}

const PackRegistration registration{{.layer = "families/QIM101", .shape = Shape, .shown = Shown}};

}  // namespace
}  // namespace rw::dev
