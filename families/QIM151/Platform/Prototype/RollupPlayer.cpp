// On the development platform the pick's music stays silent once its roll-up has been slammed.
#include "common/RollupPlayer.h"

#include "common/Game.h"
#include "common/Library/Stage.h"
#include "families/QIM151/QIM151.h"

namespace rw::QIM151 {
namespace {

void SilencePickMusic(Previous<&RollupPlayer::Slam> previous, RollupPlayer& self) {
    const bool pick = PickBonusOf(self.game).rollup;
    previous(self);
    if (pick) self.game.Stage->SetSoundVolume(self.UnderscoreName, 0);
}

void Load(Game& game) {
    game.RollupPlayer->Slam.Wrap(SilencePickMusic);
}

const Module module{"Platform/Prototype/RollupPlayer", Load};

}  // namespace
}  // namespace rw::QIM151
