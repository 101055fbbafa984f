// The free games draw their own background, which the respin feature leaves unnamed there.
#include "common/Game.h"
#include "features/RESPINS/Respins.h"

namespace rw {
namespace {

void Load(Game& game) {
    Respins(*game.BonusUtility).Background = "Background";
}

const Module module{"Bonus", Load};

}  // namespace
}  // namespace rw
