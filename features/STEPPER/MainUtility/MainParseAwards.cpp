// A stepper game presents an act in one of two ways: the win cycle, or the bell for a big win or a bonus trigger, after
// which the win cycle follows directly.
#include "common/MainUtility/MainParseAwards.h"

#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/StageUtility.h"
#include "common/SystemText.h"
#include "features/STEPPER/Stepper.h"
#include "host/Host.h"

namespace rw {
namespace {

using Award = host::Award;
using Awards = ParseAwards::Awards;

// Zero-win scatters go to the ends: the bonus symbol's first, the others last; 1 for every other award.
int ScatterRank(Game& game, const Award& award) {
    if (award.outcomeType != "ScatterRecord" || award.win != Money()) return 1;
    return award.type == game.Stage->GetBonusSymbol() ? 0 : 2;
}

// A strict order: the larger win first, equal line wins by their first payline.
bool SortAwards(ParseAwards& self, const Award& a, const Award& b) {
    Game& game = self.game;
    const int rankA = ScatterRank(game, a), rankB = ScatterRank(game, b);
    if (rankA != rankB) return rankA < rankB;
    if (a.paylines.empty() || b.paylines.empty() || a.win != b.win) return a.win > b.win;
    return a.paylines[1] < b.paylines[1];
}

Money BellLimit(ParseAwards& self) {
    return self.game.Stage->GetBet() * Money::FromNumber(self.Ext<StepperParse>().WinMultiplierBellThreshold);
}

std::string DetermineNextState(ParseAwards& self, Awards& awards) {
    Game& game = self.game;
    std::optional<Award>& bellAward = game.MainUtility->Ext<StepperBell>().bellAward;
    bellAward.reset();
    const Money limit = BellLimit(self);
    for (const Award& award : awards)
        if (award.win >= limit) {
            bellAward = award;
            break;
        }
    return bellAward || game.CurrentAct().nextStageKey == "Bonus" ? "bell" : "winCycle";
}

std::string BellSound(Game& game, std::optional<int> symbol) {
    if (game.Symbol->Attr(symbol, "Wild")) return "BellWild";
    if (game.Symbol->Attr(symbol, "Bonus")) return "BellFreeGames";
    return "Bell";
}

void HandleBell(ParseAwards& self, Awards& awards) {
    Game& game = self.game;
    self.HandleAnimate(awards);
    const Award* highest = nullptr;
    for (const Award& award : awards)
        if (!highest || award.win > highest->win) highest = &award;
    if (highest) {
        game.Utility().highestWin = highest->type;
        const std::string sound = BellSound(game, highest->type);
        game.Stage->PlaySoundOnce(sound);
    }
    game.SystemText->Update->ClearAll();
}

void Load(Game& game) {
    ParseAwards& parse = *game.MainUtility->parseAwards;
    parse.Ext<StepperParse>().WinMultiplierBellThreshold = LayoutScenes(game).GetSceneFloat("BELL", "MULTIPLIER_WIN_THRESHOLD");
    parse.SortAwards = SortAwards;
    parse.DetermineNextState = DetermineNextState;
    parse.HandleBell = HandleBell;
}

const Module module{"MainUtility/MainParseAwards", Load};

}  // namespace
}  // namespace rw
