// The wheel's intake: at the end of each main spin the act's awards become the wheel award, the wheel's own awards leave the
// list, and an act that triggered the wheel is steered through the bell and the win cycle towards the wheel intro. The win
// cycle celebrates with the game's own movie on every platform, the wheel's roll-up too.
#include "common/MainUtility/MainParseAwards.h"

#include <utility>

#include "common/Library/Banners.h"
#include "common/Library/Stage.h"
#include "common/MainStates/WinCycle.h"
#include "common/StageUtility.h"
#include "families/QIM243/QIM243.h"
#include "families/QIM243/Wheel.h"

namespace rw::QIM243 {
namespace {

using Awards = List<host::Award>;

constexpr std::string_view CashBanner = "STAwardedBanner";

// The tier code of a credit award: its win matched exactly against each tier's bets, the highest tier first.
std::optional<int> TierOf(Game& game, const Money& win) {
    const Money bet = game.Stage->GetBet();
    for (const auto& [code, name] : {std::pair{Grand, "GRAND"}, std::pair{Major, "MAJOR"}, std::pair{Minor, "MINOR"}})
        if (win == bet * Money(game.LYT.Int(Cat("FEATURE.PROGRESSIVES.", name, ".VALUE")))) return code;
    return std::nullopt;
}

bool IsBonusSymbol(Game& game, const host::Award& award) {
    return award.type && *award.type == game.Stage->GetBonusSymbol();
}

// Takes the award out of the list when the wheel keeps it for itself.
bool TakeInto(Game& game, WheelAward& wheel, host::Act& act, const host::Award& award) {
    if (IsBonusSymbol(game, award) && award.outcomeType == "ScatterRecord") {
        wheel.award = award;
        wheel.triggered = true;
        wheel.ammount = award.win;
        // An unmatched win keeps the tier that a free-games award gave, or none.
        if (const std::optional<int> tier = TierOf(game, award.win)) wheel.win = tier;
        act.win -= award.win;
        return false;
    }
    if (IsBonusSymbol(game, award) && award.outcomeType == "Ways") {
        // A credit award of a tier met before makes the wheel a credit wheel; one of no tier does not.
        if (!wheel.win) {
            wheel.triggered = true;
            wheel.ammount = Money(-1);
            wheel.win = FreeGamesCode;
        }
        return true;
    }
    if (award.outcomeType == "PickBonus") {
        wheel.options = act.optionsList;
        wheel.freeSpins.reset();
        if (!act.pickedList.empty() && act.pickedList[1] >= 0 && act.optionsList.Has(act.pickedList[1] + 1))
            wheel.freeSpins = act.optionsList[act.pickedList[1] + 1];
        return false;
    }
    if (award.outcomeType == "ScatterTallex") game.MainUtility->Ext<WaysUtility>().showSTBanner();
    return true;
}

void ParseWheelAward(StageUtility& self, Awards&) {
    Game& game = self.game;
    WaysUtility& ways = WaysOf(self);
    ways.wheelAward = {};
    ways.returnFromWheel = false;
    self.allAwardsShown = false;
    host::Act& act = self.ActInPlay();
    act.awards = ifilter(act.awards, [&](const host::Award& award) { return TakeInto(game, ways.wheelAward, act, award); });
    // A credit award that matches no tier cannot be shown by the wheel: it stays in the act and the win cycle pays it. The
    // bonus symbols' ways award, wherever it stood, still makes a free-games wheel.
    WheelAward& wheel = ways.wheelAward;
    if (wheel.award && !TierOf(game, wheel.award->win)) {
        act.win += wheel.award->win;
        act.awards.push_back(*std::exchange(wheel.award, std::nullopt));
        if (wheel.win == FreeGamesCode)
            wheel.ammount = Money(-1);
        else
            wheel = {};
    }
}

void ShowSTBanner(StageUtility& self) {
    Game& game = self.game;
    std::optional<int>& holder = BannerHolder(game);
    if (!holder) holder = game.BannerManager->currentBanner;
    game.BannerManager->EnableBanner(CashBanner, true);
    game.BannerManager->GoTo(CashBanner, true);
    WaysOf(self).STAwarded = true;
}

void KillSTBanner(StageUtility& self) {
    WaysUtility& ways = WaysOf(self);
    if (!ways.STAwarded) return;
    self.game.BannerManager->EnableBanner(CashBanner, false);
    ways.STAwarded = false;
}

std::string SteerToWheel(Previous<&ParseAwards::DetermineNextState> previous, ParseAwards& self, Awards& awards) {
    Game& game = self.game;
    const WheelAward& wheel = WheelOf(game);
    if (!wheel.triggered || game.StageName() == "Bonus") return previous(self, awards);
    host::Act& act = game.CurrentAct();
    act.nextStageKey = std::string(WheelIntro);
    return act.awards.size() > 1 ? "animate" : "winCycle";
}

void HoldBannerAtBell(Previous<&ParseAwards::HandleBell> previous, ParseAwards& self, Awards& awards) {
    std::optional<int>& holder = BannerHolder(self.game);
    if (!holder) holder = self.game.BannerManager->currentBanner;
    previous(self, awards);
}

void Load(Game& game) {
    WaysUtility& ways = MainWays(game);
    ways.parseWheelAward = ParseWheelAward;
    ways.showSTBanner = ShowSTBanner;
    ways.killSTBanner = KillSTBanner;
    ParseAwards& parse = *game.MainUtility->parseAwards;
    parse.DetermineNextState.Wrap(SteerToWheel);
    parse.HandleBell.Wrap(HoldBannerAtBell);
    game.MainStates.winCycle->CelebrationMovie = "Celebration";
}

const Module module{"MainUtility/MainParseAwards", Load};

}  // namespace
}  // namespace rw::QIM243
