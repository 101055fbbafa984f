#include "common/BonusUtility/HeldAward.h"

#include "common/Game.h"
#include "common/MetaGame.h"

namespace rw {
namespace {

// previous + (given - previous) x kept / total: the experience grows only with the win that stays in the act.
std::optional<Money> Share(const std::optional<Money>& given, const Money& previous, const Money& kept, const Money& total) {
    if (!given) return given;
    return previous + (*given - previous) * kept / total;
}

// The main act that led into the bonus carries the act's experience as the host gave it, since it pays the award after the
// return. An act that won nothing has no share to take and keeps its values; a value the host did not give stays absent.
void SplitExperience(Game& game, host::Act& act, const Money& total) {
    MetaGame* const meta = game.MetaGame.get();
    if (!meta || meta->Tournament.IsEnabled || !meta->Game || !meta->Player) return;
    const std::optional<Money> previousGame = meta->Game->PreviousXP(), previousPlayer = meta->Player->PreviousXP();
    if (!previousGame || !previousPlayer) return;
    if (host::Act* const main = game.FindCurrentAct("Main")) {
        if (act.gameXP) main->gameXP = act.gameXP;
        if (act.playerXP) main->playerXP = act.playerXP;
    }
    if (total <= 0) return;
    act.gameXP = Share(act.gameXP, *previousGame, act.win, total);
    act.playerXP = Share(act.playerXP, *previousPlayer, act.win, total);
}

}  // namespace

Money TakeAwardOutOfAct(Game& game, ParseAwards::Awards& awards, int position) {
    host::Act& act = game.CurrentAct();
    const Money total = act.win, award = awards[position].win;
    act.win = total - award;
    SplitExperience(game, act, total);
    awards.Remove(position);
    return award;
}

}  // namespace rw
