// No award list is printed, in either stage: the bonus takes the main printer.
#include "common/Game.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

void PrintNothing(StageUtility&) {}

void Load(Game& game) {
    game.MainUtility->_printAwardList = PrintNothing;
}

const Module module{"MainUtility/MainPrintAwardList", Load};

}  // namespace
}  // namespace rw
