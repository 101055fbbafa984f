// K82's win texts print plain numbers, and a spin that pays nothing leaves the bottom line as it was.
#include "common/Game.h"
#include "common/Platform/Prototype/Publisher/ZOL/Zol.h"

namespace rw {
namespace {

void ShowTotalWin(SystemTextUpdate& self, const Money& win, bool) {
    if (win > 0) self.game.SystemText->SetMessage(Cat("Game Pays ", win.ToText()), ZolSystemText::Bottom, {});
}

void ShowJackpotWin(SystemTextUpdate& self, const Money& win, std::string_view jackpotType) {
    self.game.SystemText->SetMessage(Cat(jackpotType, " Jackpot Pays $", win.ToText()), ZolSystemText::Top, {});
}

void Load(Game& game) {
    SystemTextUpdate& update = *game.SystemText->Update;
    update.ShowTotalWin = ShowTotalWin;
    update.Ext<ZolText>().ShowJackpotWin = ShowJackpotWin;
}

const Module module{"Platform/Prototype/Publisher/K82/SystemText", Load};

}  // namespace
}  // namespace rw
