// An act with a wheel award reports only its ordinary wins' part of the experience and of the first pending level-ups: the
// wheel's part waits in the wheel record for the wheel's own level-up.
#include "common/Game.h"
#include "common/MainStates/Spin.h"
#include "common/MetaGame.h"
#include "common/Platform/Mobile/Publisher/Publisher.h"
#include "families/QIM243/QIM243.h"

namespace rw::QIM243 {

// Multiplies before dividing, so the ratio itself is never rounded. With 300 of ordinary wins and
// 700 from the wheel, 50 gives 35; when both are nothing it gives 0 and avoids a division by zero.
Money WinShare::WheelPart(const Money& amount) const {
    const Money total = Total();
    return total > 0 ? amount * wheel / total : Money(0);
}

Money WinShare::WholeWheelPart(const Money& amount) const {
    return WheelPart(amount).Floor();
}

// The list must no longer hold the wheel's award, or its win would count in both parts.
WinShare ActShare(Game& game, const List<host::Award>& awards) {
    WinShare share;
    for (const host::Award& award : awards) share.standard += award.win;
    if (const std::optional<host::Award>& wheel = WheelOf(game).award) share.wheel = wheel->win;
    return share;
}

namespace {

// Member pointers let one split serve both the player's and the game's bar.
struct PendingShare {
    Money WheelAward::*xp;
    Maybe<Money> WheelAward::*credits;
    Maybe<int> WheelAward::*spins;
};

void SplitBar(Game& game, const WinShare& share, std::optional<Money>& actXP, XPTargets& targets, const PendingShare& fields) {
    WheelAward& wheel = WheelOf(game);
    // Only the gain over the bar's current experience is divided: from 1000 to 1100 with a wheel
    // share of 70%, the wheel keeps 70 and the act ends at 1030.
    const Money gain = actXP.value_or(0) - targets.curActXP;
    wheel.*fields.xp = share.WheelPart(gain);
    actXP = targets.curActXP + gain - wheel.*fields.xp;
    if (targets.levelUps.empty()) return;
    QueuedLevelUp& first = targets.levelUps.front();
    const Money credits = share.WholeWheelPart(first.credits);
    // Flooring leaves the remainder with the act: of 3 spins at 70%, the wheel takes 2 and the act
    // keeps 1.
    const int spins = static_cast<int>(share.WholeWheelPart(Money(first.spins)).ToInteger());
    wheel.*fields.credits = credits;
    wheel.*fields.spins = spins;
    first.credits -= credits;
    first.spins -= spins;
}

}  // namespace

void SplitExperience(Game& game, List<host::Award>& awards) {
    // Reset before the early return, so an act without a wheel award clears it too.
    if (const Ref<State> levelUp = game.MainStates.Find("wheelLevelUp")) levelUp->Ext<LevelUpPopup>().BigWinPopupDone = false;
    if (!WheelOf(game).award || !game.MetaGame) return;
    const WinShare share = ActShare(game, awards);
    // The wheel's roll-up puts the shares back only when this is set.
    WheelOf(game).shared = true;
    host::Act& act = game.CurrentAct();
    MetaGame::Packet& packet = game.MetaGame->XP_PACKET;
    SplitBar(game, share, act.playerXP, packet.player,
             {&WheelAward::PickPlayerXP, &WheelAward::PickPlayerCreditLevelupAward, &WheelAward::PickPlayerSpinsLevelupAward});
    SplitBar(game, share, act.gameXP, packet.game,
             {&WheelAward::PickGameXP, &WheelAward::PickGameCreditLevelupAward, &WheelAward::PickGameSpinsLevelupAward});
}

namespace {

// The award list is only read; the act, the packet and the wheel record change.
void Split(Spin& self, List<host::Award>& awards) {
    SplitExperience(self.game, awards);
}

void Load(Game& game) {
    game.MainStates.spin->ModifyAwardList = Split;
}

const Module module{"Platform/Mobile/Publisher/VRX/MainStates/MainSpin", Load};

}  // namespace
}  // namespace rw::QIM243
