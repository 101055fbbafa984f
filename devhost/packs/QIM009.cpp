// The multiplier-pick family's results: every bonus ends with a pick game, which the host counts as a bonus game. Its
// act has no stops, six multipliers and the awarded one (0-based), and pays the free games' win times the multiplier less
// once, the part that the game's pick rolls up.
//
// Gaffe keys: `multipliers`, the six options; `awarded`, the awarded option from 0; `pick = 0` for a bonus without one.
// The collection games QIM020 and QIM021 take `pick = 2` too, their collection symbols standing for the letters.
//
// The spelling-crown family QIM074 plays the same pick. Its letter symbols pay the bet as they land in the free spins, in
// an award of their own; and with `pick = 2` no pick game follows the free spins: when they spelled the crown, their last
// act carries the pick, which the game opens, and the host pays its multiplied win beside the acts. The family multiplies
// the whole win meter back in the main stage, the trigger's win that the free spins carried included, and leaves the pay
// to the host, which then tells the game its balance. `carried = 0` (in [features.QIM074]) multiplies the free games' win
// alone: for a game whose bonus meter starts empty, or whose own pick pays the free games' win again.
#include <algorithm>
#include <set>

#include "common/Game.h"
#include "devhost/DevHost.h"
#include "devhost/Evaluate.h"
#include "devhost/Pack.h"

namespace rw::dev {
namespace {

constexpr int Options = 6;
constexpr int Multipliers[Options] = {2, 3, 5, 10, 4, 1};

constexpr int LetterSymbols[] = {11, 12, 13, 14, 15};

// The six options and the awarded one, from the gaffe where it has them, on the act.
void DealPick(PackSpin& spin, host::Act& pick) {
    const Tree* const options = spin.gaffe && spin.gaffe->options.Has("multipliers") ? &spin.gaffe->options : nullptr;
    if (options)
        for (const Tree& option : options->Items("multipliers")) pick.optionsList.push_back(option.Number());
    else
        for (const int option : Multipliers) pick.optionsList.push_back(option);
    const int awarded = spin.Setting("awarded", std::min(Options - 1, static_cast<int>(spin.host.uniform() * Options)));
    if (!pick.optionsList.Has(awarded + 1)) Fail("the pick's gaffe awards option {} of {}", awarded, pick.optionsList.size());
    pick.pickedList.push_back(awarded);
}

Money Multiplied(const Money& freeGames, const host::Act& pick) {
    return freeGames * Money(static_cast<int>(pick.optionsList[pick.pickedList[1] + 1]) - 1);
}

Money FreeGamesWin(Game& game) {
    Money won = 0;
    for (const host::StageResult& played : game.StoredBonusSpins) won += played.win;
    return won;
}

// What the pick multiplies: the free games' win, and for the crown the trigger's win carried into them as well.
using MultipliedWin = Money (*)(PackSpin& spin, Game& game);

Money FreeGamesOnly(PackSpin&, Game& game) {
    return FreeGamesWin(game);
}

Money WithCarriedWin(PackSpin& spin, Game& game) {
    const host::StageResult* const main = spin.Setting("carried", 1) ? spin.host.Result("Main") : nullptr;
    return FreeGamesWin(game) + (main ? main->win : Money());
}

void ShapePick(PackSpin& spin, MultipliedWin multiplied) {
    host::StageResult& result = spin.result;
    if (spin.Setting("pick", 1) != 1) return;
    if (spin.stage == "Main") {
        for (host::Act& act : result.acts)
            if (act.nextStageKey == "Bonus") ++act.nextStageSpins;
        return;
    }
    DevHost& host = spin.host;
    Game* const game = host.game();
    if (!game || game->StoredBonusSpins.size() + 1 < host.TotalSpins("Bonus")) return;
    host::Act pick;
    DealPick(spin, pick);
    pick.win = Multiplied(multiplied(spin, *game), pick);
    pick.nextStageKey = "Main";
    result.acts = {std::move(pick)};
    result.win = result.acts[1].win;
}

// Each letter on the free spins' reels: one award of its cells, which pays the bet.
void PayLetters(PackSpin& spin) {
    const Maths& maths = spin.host.config.maths;
    for (host::Act& act : spin.result.acts) {
        if (act.stops.empty()) continue;
        const Picture picture = PictureOf(spin.host.Reels(spin.stage), act);
        for (const int letter : LetterSymbols) {
            host::Award award{.win = spin.host.GetBet(), .type = letter, .outcomeType = "ScatterRecord"};
            for (std::size_t reel = 0; reel < picture.size(); ++reel)
                for (std::size_t row = 0; row < picture[reel].size(); ++row)
                    if (picture[reel][row] == letter) award.involved.push_back({static_cast<int>(reel), static_cast<int>(row)});
            if (award.involved.empty() || !maths.Carries(letter, "Bonus")) continue;
            award.ofAKindCount = award.involved.size();
            act.awards.push_back(std::move(award));
        }
    }
    SumWins(spin.result);
}

// The letters that an act spells: those of its awards for the crown, those in view for the collection meter.
using LettersOf = void (*)(PackSpin& spin, const host::Act& act, std::set<int>& letters);

void AwardedLetters(PackSpin&, const host::Act& act, std::set<int>& letters) {
    for (const host::Award& award : act.awards)
        if (award.type && std::ranges::find(LetterSymbols, *award.type) != std::end(LetterSymbols)) letters.insert(*award.type);
}

void ShownLetters(PackSpin& spin, const host::Act& act, std::set<int>& letters) {
    if (act.stops.empty()) return;
    for (const auto& reel : PictureOf(spin.host.Reels(spin.stage), act))
        for (const int symbol : reel)
            if (std::ranges::find(LetterSymbols, symbol) != std::end(LetterSymbols)) letters.insert(symbol);
}

// The free games spelled all five letters since the last swap into them, a retrigger's swap clearing them.
bool Spelled(PackSpin& spin, const Game& game, LettersOf lettersOf) {
    std::set<int> letters;
    const auto read = [&](const host::StageResult& played) {
        for (const host::Act& act : played.acts) {
            lettersOf(spin, act, letters);
            if (act.nextStageKey == "Bonus") letters.clear();
        }
    };
    for (const host::StageResult& played : game.StoredBonusSpins) read(played);
    read(spin.result);
    return letters.size() == std::size(LetterSymbols);
}

// The last free game's last act carries the pick when the letters are spelled, and the host pays it beside the acts.
void PickOnLastAct(PackSpin& spin, LettersOf lettersOf, MultipliedWin multiplied) {
    DevHost& host = spin.host;
    Game* const game = host.game();
    if (!game || game->StoredBonusSpins.size() + 1 < host.TotalSpins("Bonus") || spin.result.acts.empty()) return;
    host::Act& last = spin.result.acts[spin.result.acts.size()];
    if ((last.nextStageKey && *last.nextStageKey == "Bonus") || !Spelled(spin, *game, lettersOf)) return;
    DealPick(spin, last);
    host.PayBesideActs(Multiplied(multiplied(spin, *game) + spin.result.win, last));
}

void Shape(PackSpin& spin) {
    ShapePick(spin, FreeGamesOnly);
}

void ShapeCrown(PackSpin& spin) {
    if (spin.stage == "Bonus") PayLetters(spin);
    if (spin.Setting("pick", 1) == 2 && spin.stage == "Bonus") PickOnLastAct(spin, AwardedLetters, WithCarriedWin);
    ShapePick(spin, WithCarriedWin);
}

// The crown's game leaves the multiplied win to the host: the free spin that carries the pick ends with the balance told.
void AnswerCrown(DevHost& host, const host::StageResult& result) {
    for (const host::Act& act : result.acts)
        if (!act.pickedList.empty() && act.optionsList.size() == Options) host.SendBalance();
}

// The collection games QIM020 and QIM021 with `pick = 2`: their meters' five symbols, the same indices as the crown's letters, shown in
// the free games put the pick on the last act, which the game's finish-act gate opens.
void ShapeCollected(PackSpin& spin) {
    if (spin.Setting("pick", 1) == 2 && spin.stage == "Bonus") PickOnLastAct(spin, ShownLetters, FreeGamesOnly);
}

const PackRegistration registration{{.layer = "families/QIM009", .shape = Shape}};
const PackRegistration collected{{.layer = "games/QIM020", .shape = ShapeCollected}};
const PackRegistration collectedToo{{.layer = "games/QIM021", .shape = ShapeCollected}};
const PackRegistration crown{{.layer = "families/QIM074", .shape = ShapeCrown, .answerBonus = AnswerCrown}};

}  // namespace
}  // namespace rw::dev
