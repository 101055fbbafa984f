// A new spin starts with no mystery win.
#include "common/Game.h"
#include "common/StageUtility.h"
#include "families/QIM117/QIM117.h"

namespace rw {
namespace {

constexpr std::string_view Id = "QIM049.newBet";

std::string StartSpin(NewBet& self) {
    // The parent step runs before the reset, so it still finds the last spin's mystery win, and
    // its result is passed on unchanged.
    const std::string next = self.Parent(Id).StartSpin.Get()(self);
    Mystery(self.game.Utility()).MysteryWin = 0;
    return next;
}

void Load(Game& game) {
    StageUtility& main = *game.MainUtility;
    // `StartSpin` looks up its parent by this same Id.
    main.newBet = extendWithId(main.newBet, Id);
    main.newBet->StartSpin = StartSpin;
}

const Module module{"MainUtility/MainNewBet", Load};

}  // namespace
}  // namespace rw
