// K82's celebration animates the win as a plain number.
#include "common/Game.h"
#include "common/Platform/Prototype/Prototype.h"
#include "common/Platform/Prototype/Publisher/ZOL/Zol.h"

namespace rw {
namespace {

void DrawCelebrationWinMeter(MeterCelebrations& self) {
    DrawCelebrationText(self, self.game.Platform->UI->Ext<PrototypeUI>().Win.ToText());
}

void Load(Game& game) {
    TheMeterCelebrations(game).DrawCelebrationWinMeter = DrawCelebrationWinMeter;
}

const Module module{"Platform/Prototype/Publisher/K82/MeterCelebrations", Load};

}  // namespace
}  // namespace rw
