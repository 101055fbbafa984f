// What the add-on's modules share: its record, the bet it counts in, and how it shows and credits the award.
#include "features/COMPLIMENTARYAWARD/ComplimentaryAward.h"

#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/MetaGame.h"
#include "common/Platform.h"
#include "common/Platform/Mobile/Mobile.h"
#include "host/Host.h"

namespace rw {

// The record hangs on the bonus utility, not the current stage's, so callers reach the same count
// from either stage.
CompAward& CompAwardOf(Game& game) {
    return game.BonusUtility->Ext<CompAward>();
}

bool IsComplimentaryAward(const host::Award& award) {
    return award.type == -1;
}

Money OneBet(Game& game) {
    return HostTournament(game) ? game.host.metaGame->GetTournamentBet() : game.Stage->GetBet();
}

std::string FormatAward(Game& game, const Money& amount) {
    if (!HostTournament(game)) return game.MONETARY_FORMAT(amount, false);
    return MobileMoney(game, amount);
}

// Both coordinates must be present: a missing one stops with an error instead of placing something
// at 0.
host::Point SettingsPoint(Game& game, std::string_view name) {
    const Tree& keys = game.Settings2->Keys;
    const std::optional<double> x = keys.FindNumber(Cat(name, ".x")), y = keys.FindNumber(Cat(name, ".y"));
    if (!x || !y) Fail("the settings have no point \"{}\" (keys {}.x and {}.y)", name, name, name);
    return {*x, *y};
}

// Both ways out of the bonus call this, so the flag makes a second call harmless. With a win meter
// of 500 and an award of 300, the first call leaves 800 and a repeat still 800, until the bonus
// stage's preparation clears the flag.
void CreditCompAward(Game& game) {
    CompAward& award = CompAwardOf(game);
    if (award.credited) return;
    StageUtility& bonus = *game.BonusUtility;
    bonus.credits += award.compAward;
    bonus.winMeter += award.compAward;
    award.credited = true;
}

}  // namespace rw
