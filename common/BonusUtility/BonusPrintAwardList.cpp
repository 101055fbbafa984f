// The bonus stage prints its awards with the main stage's printer.
#include "common/Game.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

void Load(Game& game) {
    game.BonusUtility->_printAwardList = game.MainUtility->_printAwardList;
}

const Module module{"BonusUtility/BonusPrintAwardList", Load};

}  // namespace
}  // namespace rw
