// The tumbler's reel-stop sounds come from the shared assets; the family decides when a landing sounds its bonus stop.
#include "common/Game.h"
#include "families/QIM190/QIM190.h"
#include "features/TUMBLING/Tumbling.h"

namespace rw {
namespace {

void LandOnSharedAssets(TumbleReel& self, int segment) {
    LandFromTheMiddle(self, segment, *self.game.Slot);
}

void InstallLandings(TumblerInit& self) {
    for (const Ref<SpinRecord>& record : self.game.Ext<TumblerState>().reels) record->As<TumbleReel>().onTumbleDone = LandOnSharedAssets;
}

void Load(Game& game) {
    game.ReelTumbler->As<ReelTumbler>().start().init().OnTumbleDone = InstallLandings;
}

const Module module{"ReelTumbler", Load};

}  // namespace
}  // namespace rw
