// The host is told that the game is busy for the whole respin sequence.
#include "common/Platform/Mobile/Publisher/Publisher.h"
#include "features/RESPINS/Respins.h"

namespace rw {
namespace {

bool BusyCheck(PlatformInput& self) {
    Game& game = self.game;
    return RespinsOf(game).InRespin || !Respins(game).Inactive() || self.Ext<RespinBusy>().respins_BusyCheck();
}

void Load(Game& game) {
    PlatformInput& input = *game.Platform->Input;
    PublisherInput& publisher = input.Ext<PublisherInput>();
    input.Ext<RespinBusy>().respins_BusyCheck = publisher.BusyCheck.Get();
    publisher.BusyCheck = BusyCheck;
}

const Module module{"Platform/Mobile/Publisher/TALVO/InputUpdate", Load};

}  // namespace
}  // namespace rw
