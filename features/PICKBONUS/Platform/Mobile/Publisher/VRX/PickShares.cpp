// The act's experience and queued level-up awards, shared between its standard win and its pick win in the ratio of the two,
// so that each is presented with the win that it belongs to.
#include <array>

#include "common/Game.h"
#include "common/MetaGame.h"
#include "features/PICKBONUS/PickBonus.h"

namespace rw {

namespace {

struct Share {
    std::string_view field;
    XPTargets& targets;
    std::optional<Money>& actXP;
    Money& heldXP;
    Money& heldCredits;
    int& heldSpins;
};

std::array<Share, 2> Shares(Game& game) {
    PickBonus& pick = PickBonusOf(game);
    MetaGame::Packet& packet = game.MetaGame->XP_PACKET;
    Act& act = game.CurrentAct();
    return {Share{"playerXP", packet.player, act.playerXP, pick.PickPlayerXP, pick.PickPlayerCreditLevelupAward,
                  pick.PickPlayerSpinsLevelupAward},
            Share{"gameXP", packet.game, act.gameXP, pick.PickGameXP, pick.PickGameCreditLevelupAward, pick.PickGameSpinsLevelupAward}};
}

// The free spins' acts carry no experience of their own: only a main act's is shared.
bool MainAct(Game& game) {
    return game.MetaGame && game.StageName() == "Main";
}

}  // namespace

void SplitPickShares(Game& game) {
    PickBonus& pick = PickBonusOf(game);
    pick.PickPlayerXP = pick.PickGameXP = pick.PickPlayerCreditLevelupAward = pick.PickGameCreditLevelupAward = 0;
    pick.PickPlayerSpinsLevelupAward = pick.PickGameSpinsLevelupAward = 0;
    if (!MainAct(game) || pick.Win == 0) return;
    const Money standard = game.CurrentAct().win;
    const Money s = standard / (standard + pick.Win), rest = 1 - s;
    for (Share& kind : Shares(game)) {
        if (!kind.actXP) Fail("the pick act has no \"{}\", which its experience is shared by", kind.field);
        const Money gain = *kind.actXP - kind.targets.curActXP;
        kind.heldXP = gain * rest;
        kind.actXP = kind.targets.curActXP + gain * s;
        if (kind.targets.levelUps.empty()) continue;
        Money credits;
        int spins = 0;
        for (const QueuedLevelUp& levelUp : kind.targets.levelUps) {
            credits += levelUp.credits;
            spins += levelUp.spins;
        }
        kind.heldCredits = (credits * rest / 100).Ceil() * 100;
        kind.heldSpins = static_cast<int>((Money(spins) * rest).Ceil().ToInteger());
        // The first queued level-up pays the standard share of them all; the later ones were summed into it and pay nothing.
        QueuedLevelUp& first = kind.targets.levelUps.front();
        first.credits = (credits * s / 100).Floor() * 100;
        first.spins = static_cast<int>((Money(spins) * s).Floor().ToInteger());
        for (std::size_t later = 1; later < kind.targets.levelUps.size(); ++later) {
            kind.targets.levelUps[later].credits = 0;
            kind.targets.levelUps[later].spins = 0;
        }
    }
}

void RestorePickShares(Game& game) {
    if (!MainAct(game)) return;
    for (Share& kind : Shares(game)) {
        kind.actXP = kind.targets.curActXP + kind.heldXP;
        if (kind.heldCredits <= 0 || kind.targets.levelUps.empty()) continue;
        kind.targets.levelUps.front().credits = kind.heldCredits;
        kind.targets.levelUps.front().spins = kind.heldSpins;
    }
}

}  // namespace rw
