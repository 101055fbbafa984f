// The total win leaves the right area once the parse has prepared the act: with the reveal clearing the left one, both stay
// empty while a wheel is revealed.
#include "common/MainUtility/MainParseAwards.h"

#include "common/Game.h"
#include "common/SystemText.h"

namespace rw {
namespace {

void ClearTotalWin(Previous<&ParseAwards::HandleAnimate> previous, ParseAwards& self, ParseAwards::Awards& awards) {
    previous(self, awards);
    self.game.SystemText->Update->Clear(SystemText::Right);
}

void Load(Game& game) {
    game.MainUtility->parseAwards->HandleAnimate.Wrap(ClearTotalWin);
}

const Module module{"MainUtility/MainParseAwards", Load};

}  // namespace
}  // namespace rw
