// An act does not end while the bonus symbol's win sound "B1" plays; the earlier finish act runs once it has fallen silent.
#include "common/MainUtility/MainFinishAct.h"

#include "common/Game.h"
#include "common/Library/Stage.h"

namespace rw {
namespace {

constexpr std::string_view Id = "QIM006.finishAct";
constexpr std::string_view WinSound = "B1";

// Nothing else runs while the sound holds the act: a roll-up is not slammed even at the player's request. "B1" never
// loops, so the hold ends with its play.
std::string WaitForWinSound(FinishAct& self, bool userInitiated) {
    if (self.game.Stage->IsSoundPlaying(WinSound)) return "invalid";
    return self.Parent(Id).CallFor(self, userInitiated);
}

void Load(Game& game) {
    const Ref<FinishAct> finishAct = extendWithId(game.MainUtility->finishAct, Id);
    finishAct->exec = WaitForWinSound;
    game.MainUtility->finishAct = finishAct;
}

const Module module{"MainUtility/MainFinishAct", Load};

}  // namespace
}  // namespace rw
