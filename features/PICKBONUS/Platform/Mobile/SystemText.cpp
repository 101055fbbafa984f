// A scatter message on touch screens names a jackpot where the act has an award without a symbol.
#include "common/SystemText.h"

#include "common/Game.h"
#include "common/Platform/Mobile/Mobile.h"

namespace rw {
namespace {

void SetScatterPayout(SystemTextUpdate& self) {
    Game& game = self.game;
    for (const host::Award& award : game.CurrentAct().awards)
        if (award.type == -1) return self.JackpotAwarded();
    game.SystemText->SetMessage("InGame.WinScatterNoPayout", SystemText::Left, {});
}

void Load(Game& game) {
    game.SystemText->Update->Ext<MobileSystemText>().SetScatterPayout = SetScatterPayout;
}

const Module module{"Platform/Mobile/SystemText", Load};

}  // namespace
}  // namespace rw
