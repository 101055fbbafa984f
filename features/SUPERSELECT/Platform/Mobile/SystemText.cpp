// The total win on touch screens: the message "InGame.GamePayout" with PAYOUT, in both stages, for the amount given.
#include "common/SystemText.h"

#include "common/Library/Stage.h"
#include "common/Platform.h"
#include "common/Platform/Mobile/Mobile.h"
#include "features/SUPERSELECT/SuperSelect.h"
#include "host/Host.h"

namespace rw {
namespace {

void ShowTotalWin(SystemTextUpdate& self, const Money& win, bool) {
    Game& game = self.game;
    if (win <= 0) return;
    const std::string payout = MobileMoney(game, win);
    game.Stage->SetVarValue("PAYOUT", payout);
    game.SystemText->SetMessage("InGame.GamePayout", SystemText::Right, {});
}

void Load(Game& game) {
    game.SystemText->Update->ShowTotalWin = ShowTotalWin;
}

const Module module{"Platform/Mobile/SystemText", Load};

}  // namespace
}  // namespace rw
