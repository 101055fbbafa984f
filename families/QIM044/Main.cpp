// The family's start-up: the maximum-bet feature on at every bet level, as in QIM052.
#include "common/Game.h"
#include "families/QIM052/QIM052.h"

namespace rw {
namespace {

void Load(Game& game) {
    game.MainUtility->OnBetLevelChange.Wrap(KeepFeatureOn);
}

const Module module{"Main", Load};

}  // namespace
}  // namespace rw
