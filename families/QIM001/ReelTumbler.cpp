// The spinner's first start has prepared the tumbler.
#include "common/Game.h"
#include "features/TUMBLING/Tumbling.h"

namespace rw {
namespace {

void Prepared(TumblerStart&) {}

void Load(Game& game) {
    game.ReelTumbler->As<ReelTumbler>().start().OnFirstCall = Prepared;
}

const Module module{"ReelTumbler", Load};

}  // namespace
}  // namespace rw
