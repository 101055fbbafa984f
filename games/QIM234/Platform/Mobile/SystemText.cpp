// On the phone a win without lines or ways is a cluster win.
#include "common/SystemText.h"

#include "common/Game.h"
#include "common/Platform/Mobile/Mobile.h"

namespace rw {
namespace {

void SetScatterPayout(SystemTextUpdate& self) {
    self.game.SystemText->SetMessage("InGame.WinClustertallexNoPayout", SystemText::Left, {});
}

void Load(Game& game) {
    game.SystemText->Update->Ext<MobileSystemText>().SetScatterPayout = SetScatterPayout;
}

const Module module{"Platform/Mobile/SystemText", Load};

}  // namespace
}  // namespace rw
