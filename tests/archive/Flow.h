#pragma once

#include <string>

#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/StageUtility.h"
#include "host/Entry.h"

namespace rw::test {

// The stage that the test host's next swap makes current: `game.Ext<SwapTarget>().stage = "Bonus"`.
struct SwapTarget {
    std::string stage;
};

// The host's swap as the development host makes it: at once, the target current and its PrepStage run where it has one.
// The test host itself only logs the call.
inline void SwapLikeTheHost(Previous<&SlotObject::SwapStages> previous, SlotObject& self) {
    previous(self);
    Game& game = self.game;
    const std::string before(game.StageName());
    game.Stage = game.Ext<SwapTarget>().stage == "Bonus" ? game.BonusStage : game.MainStage;
    if (game.Utility().PrepStage) host::PrepStage(game, before);
}

inline void SwapAtOnce(Game& game, std::string_view to) {
    game.Ext<SwapTarget>().stage = to;
    game.Slot->SwapStages.Wrap(SwapLikeTheHost);
}

}  // namespace rw::test
