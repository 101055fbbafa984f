// The bet that the pick's credit values multiply, on both stage records.
#include "common/Game.h"
#include "common/PrizeBet.h"

namespace rw::QIM125 {
namespace {

void Load(Game& game) {
    InstallGetBetNew(game);
}

const Module module{"Main", Load};

}  // namespace
}  // namespace rw::QIM125
