// The development platform's bet keys are dead while the meter holds a pick's win back: a bet change there takes the host's
// credits, which already count that win, and the pick would then pay it a second time.
#include "common/Game.h"
#include "common/Platform.h"
#include "families/QIM188/QIM188.h"

namespace rw::QIM188 {
namespace {

bool HoldsPick(Game& game) {
    return game.NOT_SYNC_CREDITS && PickPending(game);
}

bool LineChange(Previous<&Bet::CheckLineChange> previous, Bet& self) {
    return !HoldsPick(self.game) && previous(self);
}

bool LevelChange(Previous<&Bet::CheckLevelChange> previous, Bet& self) {
    return !HoldsPick(self.game) && previous(self);
}

void Load(Game& game) {
    game.Bet->CheckLineChange.Wrap(LineChange);
    game.Bet->CheckLevelChange.Wrap(LevelChange);
}

const Module module{"Platform/Prototype/Library/Bet", Load};

}  // namespace
}  // namespace rw::QIM188
