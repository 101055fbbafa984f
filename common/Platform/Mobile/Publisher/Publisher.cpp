// What the social and real-money publishers share: the level-up state's pop-up record.
#include "common/Platform/Mobile/Publisher/Publisher.h"

#include "common/Game.h"
#include "common/Library/State.h"

namespace rw {

LevelUpPopup* LevelUpPopups(Game& game) {
    const Ref<State> levelUp = game.MainStates.Find("levelUp");
    return levelUp ? &levelUp->Ext<LevelUpPopup>() : nullptr;
}

}  // namespace rw
