// An act followed by more acts hands over to the remix, which turns the feature symbols wild before the rows spin.
#include "common/MainUtility/MainFinishAct.h"

#include "common/Game.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

std::string StateAfterPresentation(FinishAct&) {
    return "remix";
}

void Load(Game& game) {
    game.MainUtility->finishAct->StateAfterPresentation = StateAfterPresentation;
}

const Module module{"MainUtility/MainFinishAct", Load};

}  // namespace
}  // namespace rw
