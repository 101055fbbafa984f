// The social publisher's win cycle in a tumbling game: a tap during the roll-up, or the publisher's own test, leads to the
// explosion while the cascade goes on; the big-win pop-up waits for the cascade's end, and level-ups still show.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/MainStates/WinCycle.h"
#include "common/MetaGame.h"
#include "common/Platform/Mobile/Publisher/Publisher.h"
#include "common/RollupPlayer.h"
#include "common/StageUtility.h"
#include "features/TUMBLING/Tumbling.h"

namespace rw {
namespace {

bool ShouldTransitionStates(Previous<&WinCycle::ShouldTransitionStates> previous, WinCycle& self, std::string_view next, bool downward) {
    return previous(self, next, downward) || ((next == self.Name || next == "invalid") && SlamToExplode(self.game));
}

std::optional<std::string> FinishActAlternative(WinCycle& self) {
    Game& game = self.game;
    SlamToExplode(game) = false;
    if (game.RollupPlayer->IsRollingUp() || game.ShouldSlamEverything) game.RollupPlayer->Slam();
    // A level-up pop-up to come keeps the win's loop sound beneath it.
    if (!game.MetaGame->Metagame.AdvancedDuringThisAct()) StopLoopSound(game);
    return "explode";
}

std::string HandleLevelUp(Previous<&WinCycle::HandleLevelUp> previous, WinCycle& self, std::string_view next) {
    Game& game = self.game;
    std::string answer(next);
    if (!game.MetaGame->Tournament.IsEnabled) answer = previous(self, next);
    if (!Tumbling(game)) return answer;
    const Ref<State> idle = game.MainStates.Find("idle");
    TumblingIdle* const tumblingIdle = idle ? idle->FindExt<TumblingIdle>() : nullptr;
    const std::optional<TumblingIdle::BigWin> check = tumblingIdle ? tumblingIdle->CheckBigWin() : std::nullopt;
    if (check && check->due) {
        if (LevelUpPopup* const popup = LevelUpPopups(game)) popup->showBigWinPopup = popup->IsBigWin = false;
        if (!game.MetaGame->Metagame.AdvancedDuringThisAct()) answer = next;
    }
    game.UI_ACTIVE = false;
    return answer;
}

void Load(Game& game) {
    const Ref<WinCycle> winCycle = game.MainStates.winCycle;
    if (!winCycle) return;
    winCycle->ShouldTransitionStates.Wrap(ShouldTransitionStates);
    winCycle->FinishActAlternativeCheck = [](WinCycle& self) { return ExplodeExit(self.game); };
    winCycle->FinishActAlternative = FinishActAlternative;
    winCycle->HandleLevelUp.Wrap(HandleLevelUp);
}

const Module module{"Platform/Mobile/Publisher/VRX/MainStates/MainWinCycle", Load};

}  // namespace
}  // namespace rw
