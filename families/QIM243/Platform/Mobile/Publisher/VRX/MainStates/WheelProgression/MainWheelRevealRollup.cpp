// The wheel's roll-up puts back the experience and level-up shares that the act set aside for it, so the bars move with the
// wheel's amount, and shows a level crossed during it in "wheelLevelUp" before the wheel is left.
#include "common/Game.h"
#include "common/MetaGame.h"
#include "common/Platform/Mobile/Publisher/Publisher.h"
#include "common/StageUtility.h"
#include "families/QIM243/QIM243.h"
#include "families/QIM243/Wheel.h"

namespace rw::QIM243 {
namespace {

constexpr std::string_view LevelUp = "wheelLevelUp";

// A level-up of spins alone has its wheel's part too: it goes back like the credits, or the spins would be lost.
void PutBack(std::deque<QueuedLevelUp>& levelUps, const std::optional<Money>& credits, const std::optional<int>& spins) {
    if (levelUps.empty() || (credits.value_or(0) <= 0 && spins.value_or(0) <= 0)) return;
    levelUps.front().credits = credits.value_or(0);
    levelUps.front().spins = spins.value_or(0);
}

void PutSharesBack(Previous<&State::OnStateStart> previous, State& self, State* left) {
    Game& game = self.game;
    const WheelAward& wheel = WheelOf(game);
    if (!IsNamed(left, "WheelRevealRollup") && !IsNamed(left, LevelUp) && wheel.award && wheel.shared && game.MetaGame) {
        host::Act& act = game.CurrentAct();
        MetaGame::Packet& packet = game.MetaGame->XP_PACKET;
        act.playerXP = packet.player.curActXP + wheel.PickPlayerXP;
        act.gameXP = packet.game.curActXP + wheel.PickGameXP;
        PutBack(packet.player.levelUps, wheel.PickPlayerCreditLevelupAward, wheel.PickPlayerSpinsLevelupAward);
        PutBack(packet.game.levelUps, wheel.PickGameCreditLevelupAward, wheel.PickGameSpinsLevelupAward);
    }
    previous(self, left);
}

bool Advanced(const Ref<MetaGameMeter>& meter) {
    return meter && meter->AdvancedDuringThisAct && meter->AdvancedDuringThisAct();
}

// The big-win request of the main win, which the wheel's level-up start drops again: that pop-up belongs to the return win
// cycle.
void MarkBigWin(Game& game, LevelUpPopup& popup) {
    const Money bet = game.MainUtility->GetBet();
    const Money win = game.MainUtility->winMeter;
    if (game.StageName() != "Main" || TournamentEnabled(game) || popup.BigWinPopupDone || bet <= 0 || win / bet < popup.BigWinThreshold)
        return;
    popup.showBigWinPopup = popup.IsBigWin = true;
    popup.BigWinAmount = win;
    popup.returnFromBonus = false;
}

std::string HandleLevelUp(WheelRevealRollup& self, std::string_view next) {
    Game& game = self.game;
    game.UI_ACTIVE = true;
    const Ref<State> levelUp = game.MainStates.Find(LevelUp);
    if (!levelUp || !game.MetaGame) return std::string(next);
    MarkBigWin(game, levelUp->Ext<LevelUpPopup>());
    const MetaGame& meta = *game.MetaGame;
    return Advanced(meta.Game) || Advanced(meta.Player) ? std::string(LevelUp) : std::string(next);
}

std::string LevelUpFirst(Previous<&WheelRevealRollup::DetermineNextState> previous, WheelRevealRollup& self, std::string_view next) {
    const std::string levelUp = self.HandleLevelUp(next);
    return levelUp == LevelUp ? levelUp : previous(self, next);
}

void Load(Game& game) {
    WheelRevealRollup& rollup = WheelRevealRollupOf(game);
    rollup.OnStateStart.Wrap(PutSharesBack);
    rollup.HandleLevelUp = HandleLevelUp;
    rollup.DetermineNextState.Wrap(LevelUpFirst);
}

const Module module{"Platform/Mobile/Publisher/VRX/MainStates/WheelProgression/MainWheelRevealRollup", Load};

}  // namespace
}  // namespace rw::QIM243
