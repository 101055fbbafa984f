// The bell stops the music where it is, and dims only the reels outside the superstack.
#include "common/Game.h"
#include "common/MainStates/Bell.h"
#include "families/QIM192/QIM192.h"
#include "families/QIM192/UnderscorePlayer.h"

namespace rw {
namespace {

void StopMusic(Previous<&State::OnStateStart> previous, State& self, State* last) {
    if (previous) previous(self, last);
    if (!self.game.InBonus()) UnderscorePlayerOf(self.game).stopUnderscoreAbrupt();
}

bool OutsideTheSuperstack(Bell& self, int reel, int) {
    const StackReels& range = RangeOf(*self.game.BonusUtility);
    return !range.startReel || reel < *range.startReel || reel > *range.endReel;
}

void Load(Game& game) {
    Bell& bell = *game.MainStates.bell;
    bell.OnStateStart.Wrap(StopMusic);
    bell.SymbolShouldDim = OutsideTheSuperstack;
}

const Module module{"MainStates/MainBell", Load};

}  // namespace
}  // namespace rw
