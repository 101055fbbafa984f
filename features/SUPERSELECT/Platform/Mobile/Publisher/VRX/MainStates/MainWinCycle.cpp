// The big-win check counts the pick's credits: the act's whole win, or the bonus's after it.
#include "common/Library/Stage.h"
#include "common/MainStates/WinCycle.h"
#include "common/MainUtility/MainParseAwards.h"
#include "common/MetaGame.h"
#include "common/Platform/Mobile/LevelUp.h"
#include "features/SUPERSELECT/SuperSelect.h"

namespace rw {
namespace {

Money GetWinValue(WinCycle& self) {
    Game& game = self.game;
    if (game.MainUtility->returnFromBonus) return game.Utility().winMeter;
    return (*game.Utility().parseAwards).ComputeWin() + SuperSelectOf(*game.MainUtility).pickWinAmount;
}

std::string HandleLevelUp(WinCycle& self, std::string_view next) {
    Game& game = self.game;
    game.UI_ACTIVE = true;
    MetaGame& meta = *game.MetaGame;
    const bool advanced = meta.Metagame.Game.AdvancedDuringThisAct || meta.Metagame.Player.AdvancedDuringThisAct;
    LevelUpPopup* const popup = LevelUpPopups(game);
    if (!popup) {
        if (advanced) {
            meta.LevelUpStart();
            meta.LevelUpEnd();
        }
        return std::string(next);
    }
    const Money win = GetWinValue(self), bet = game.Stage->GetBet();
    const bool bigWin = game.StageName() == "Main" && bet > 0 && win / bet >= popup->BigWinThreshold && !meta.Tournament.IsEnabled &&
                        !popup->BigWinPopupDone;
    if (!advanced && !bigWin) return std::string(next);
    if (const std::optional<int> highest = game.Utility().highestWin) {
        const std::string loop = self.GetLoopSoundForSymbolType(*highest);
        if (game.Stage->IsSoundPlaying(loop)) game.Stage->StopSound(loop);
    }
    if (bigWin) {
        popup->showBigWinPopup = true;
        popup->BigWinAmount = win;
        popup->IsBigWin = true;
        popup->returnFromBonus = false;
    }
    return "levelUp";
}

void Load(Game& game) {
    game.MainStates.winCycle->HandleLevelUp = HandleLevelUp;
}

const Module module{"Platform/Mobile/Publisher/VRX/MainStates/MainWinCycle", Load};

}  // namespace
}  // namespace rw
