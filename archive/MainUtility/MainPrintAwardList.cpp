// The older console list of a spin's result prints every act's awards, each with its type line: it knows no flag that
// holds them back.
#include "common/MainUtility/MainPrintAwardList.h"

#include "common/Game.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

void Load(Game& game) {
    game.MainUtility->_printAwardList = [](StageUtility& self) {
        PrintAwardListWith(self.game, {.obeySuppressFlag = false, .typeWhenAbsent = true});
    };
}

const Module module{"MainUtility/MainPrintAwardList", Load};

}  // namespace
}  // namespace rw
