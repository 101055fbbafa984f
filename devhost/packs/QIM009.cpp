// The multiplier-pick family's results: every bonus ends with a pick game, which the host counts as a bonus game. Its
// act has no stops, six multipliers and the awarded one (0-based), and pays the free games' win times the multiplier less
// once, the part that the game's pick rolls up.
//
// Gaffe keys: `multipliers`, the six options; `awarded`, the awarded option from 0; `pick = 0` for a bonus without one.
#include "common/Game.h"
#include "devhost/DevHost.h"
#include "devhost/Pack.h"

namespace rw::dev {
namespace {

constexpr int Options = 6;
constexpr int Multipliers[Options] = {2, 3, 5, 10, 4, 1};

void Shape(PackSpin& spin) {
    host::StageResult& result = spin.result;
    if (!spin.Setting("pick", 1)) return;
    if (spin.stage == "Main") {
        for (host::Act& act : result.acts)
            if (act.nextStageKey == "Bonus") ++act.nextStageSpins;
        return;
    }
    DevHost& host = spin.host;
    Game* const game = host.game();
    if (!game || game->StoredBonusSpins.size() + 1 < host.TotalSpins("Bonus")) return;
    Money freeGames = 0;
    for (const host::StageResult& played : game->StoredBonusSpins) freeGames += played.win;

    host::Act pick;
    const Tree* const options = spin.gaffe && spin.gaffe->options.Has("multipliers") ? &spin.gaffe->options : nullptr;
    if (options)
        for (const Tree& option : options->Items("multipliers")) pick.optionsList.push_back(option.Number());
    else
        for (const int option : Multipliers) pick.optionsList.push_back(option);
    const int awarded = spin.Setting("awarded", std::min(Options - 1, static_cast<int>(host.uniform() * Options)));
    if (!pick.optionsList.Has(awarded + 1)) Fail("the pick's gaffe awards option {} of {}", awarded, pick.optionsList.size());
    pick.pickedList.push_back(awarded);
    pick.win = freeGames * Money(static_cast<int>(pick.optionsList[awarded + 1]) - 1);
    pick.nextStageKey = "Main";
    result.acts = {std::move(pick)};
    result.win = result.acts[1].win;
}

const PackRegistration registration{{.layer = "families/QIM009", .shape = Shape}};

}  // namespace
}  // namespace rw::dev
