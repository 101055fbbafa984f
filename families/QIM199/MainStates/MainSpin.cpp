// The pick act's spin shows its other wins first: at reel stop the pick award's win, and the experience it earned, leave the
// act until the pick has been played.
#include "common/Game.h"
#include "common/Library/Debug.h"
#include "common/MainStates/ReturnFromBonus.h"
#include "common/MainStates/Spin.h"
#include "common/MetaGame.h"
#include "common/StageUtility.h"
#include "families/QIM199/QIM199.h"

namespace rw::QIM199 {
namespace {

void OnStateStart(Previous<&State::OnStateStart> previous, State& self, State* before) {
    Game& game = self.game;
    std::optional<Money>& extra = MainExtrasOf(game).extraReturnWin;
    if (!game.InBonus() && extra) extra = 0;
    PickOf(game).pickOver = false;
    previous(self, before);
}

// The experience an award's share of the act's win earned: the gain since the meta-game's last roll-up, times the share.
Money ShareOfGain(const Money& total, const Money& previousTotal, double share) {
    return (total - previousTotal).Scaled(share).Round();
}

// Every pick award of the act leaves its win; the held reward is their sum, and the experience is held as the host sent
// it, before the first award took its share.
void ModifyAwardList(Spin& self, List<host::Award>& awards) {
    Game& game = self.game;
    host::Act& act = game.CurrentAct();
    if (!IsPickAct(act)) return;
    MainExtras& held = MainExtrasOf(game);
    bool first = true;
    for (const host::Award& award : awards) {
        if (!IsPickAward(game, award)) continue;
        const double share = Ratio(award.win, act.win);
        if (act.playerXP && act.gameXP) {
            if (first) {
                held.heldPlayerXP = act.playerXP;
                held.heldGameXP = act.gameXP;
            }
            const MetaGame::Packet* const packet = game.MetaGame ? &game.MetaGame->XP_PACKET : nullptr;
            const Money playerBase = packet ? packet->player.prevActXP : Money(), gameBase = packet ? packet->game.prevActXP : Money();
            // Each award's share is of the act as the earlier awards left it, so that the shares add up to the pick awards' part.
            *act.playerXP -= ShareOfGain(*act.playerXP, playerBase, share);
            *act.gameXP -= ShareOfGain(*act.gameXP, gameBase, share);
        }
        held.heldPickReward = (first ? Money() : held.heldPickReward.value_or(0)) + award.win;
        act.win -= award.win;
        first = false;
    }
}

}  // namespace

// The held values go back to the act once: its experience as the host sent it, and its win with the pick awards'.
void RestoreHeldPick(Game& game) {
    MainExtras& held = MainExtrasOf(game);
    if (!held.heldPlayerXP) return;
    host::Act& act = game.CurrentAct();
    act.playerXP = *std::exchange(held.heldPlayerXP, std::nullopt);
    act.gameXP = std::exchange(held.heldGameXP, std::nullopt);
    act.win += std::exchange(held.heldPickReward, std::nullopt).value_or(0);
}

namespace {

void RestoreThenReturn(Previous<&State::OnStateStart> previous, State& self, State* before) {
    RestoreHeldPick(self.game);
    if (previous) previous(self, before);
}

}  // namespace

void RestoreHeldPickOnReturn(Game& game) {
    game.MainStates.returnFromBonus->OnStateStart.Wrap(RestoreThenReturn);
}

namespace {

void Load(Game& game) {
    Spin& spin = *game.MainStates.spin;
    spin.OnStateStart.Wrap(OnStateStart);
    spin.ModifyAwardList = ModifyAwardList;
    // Games of this family trace every state change and print no missing-asset warnings.
    game.Debug->Flags.SuppressAssetWarnings = true;
    game.Debug->Flags.TraceStateMachine = true;
}

const Module module{"MainStates/MainSpin", Load};

}  // namespace
}  // namespace rw::QIM199
