// During respins the roll-ups of the first sound tier take the sound of the overlay that plays.
#include "common/RollupPlayer.h"

#include "families/QIM188/QIM188.h"
#include "features/RESPINS/Respins.h"

namespace rw::QIM188 {
namespace {

RollupSounds GetRollupSounds(Previous<&RollupPlayer::GetRollupSounds> previous, RollupPlayer& self, const Money& win, const Money& bet) {
    Game& game = self.game;
    const int i = self.index;
    if (!game.Ext<RespinGlobals>().InRespin) return previous(self, win, bet);
    const PickStage& music = PickStageOf(game);
    if (i == 1 && (music.Overlay2Voice || music.Overlay1Voice)) {
        const std::string_view overlay = music.Overlay2Voice ? "_2" : "_1";
        return {Cat("RSRollup", i, overlay), Cat("RSRollupTerm", i, overlay)};
    }
    return {Cat("RSRollup", i), Cat("RSRollupTerm", i)};
}

void Load(Game& game) {
    game.RollupPlayer->GetRollupSounds.Wrap(GetRollupSounds);
}

const Module module{"RespinImplementations/StateTransition/RollupPlayer", Load};

}  // namespace
}  // namespace rw::QIM188
