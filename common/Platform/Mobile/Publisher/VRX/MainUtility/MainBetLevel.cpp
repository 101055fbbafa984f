// A bet change during the win cycle suppresses that spin's big-win pop-up.
#include "common/Game.h"
#include "common/Platform/Mobile/Publisher/Publisher.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

// Keeps the two handlers that were in force when Load ran, so the replacements below can still run
// them first; an empty one is skipped.
struct EarlierBetChanges {
    BodyOf<&StageUtility::OnBetMultiplierChange> common_OnBetMultiplierChange;
    BodyOf<&StageUtility::OnBetLevelChange> common_OnBetLevelChange;
};

void SuppressPopup(Game& game) {
    // RequestBonusBigWinPopup refuses while this flag is set, and LeaveBonus clears it on the way
    // back from the bonus.
    if (LevelUpPopup* popup = LevelUpPopups(game)) popup->BigWinPopupDone = true;
}

void MultiplierChanged(StageUtility& self) {
    if (const auto& earlier = self.game.Ext<EarlierBetChanges>().common_OnBetMultiplierChange) earlier(self);
    SuppressPopup(self.game);
}

void LevelChanged(StageUtility& self, std::optional<int> level) {
    if (const auto& earlier = self.game.Ext<EarlierBetChanges>().common_OnBetLevelChange) earlier(self, level);
    SuppressPopup(self.game);
}

void Load(Game& game) {
    StageUtility& main = *game.MainUtility;
    EarlierBetChanges& earlier = game.Ext<EarlierBetChanges>();
    // Both handlers must be saved before the assignments below; saved afterwards, each replacement
    // would find itself as the earlier handler and call itself without end.
    earlier.common_OnBetMultiplierChange = main.OnBetMultiplierChange.Get();
    earlier.common_OnBetLevelChange = main.OnBetLevelChange.Get();
    main.OnBetMultiplierChange = MultiplierChanged;
    main.OnBetLevelChange = LevelChanged;
}

const Module module{"Platform/Mobile/Publisher/VRX/MainUtility/MainBetLevel", Load};

}  // namespace
}  // namespace rw
