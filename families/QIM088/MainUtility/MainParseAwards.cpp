// An act that goes straight to the win cycle opens the pistons as the cycle starts.
#include "common/MainUtility/MainParseAwards.h"

#include "common/Game.h"
#include "common/Library/Banners.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

void OpenPistons(Previous<&ParseAwards::HandleWinCycle> previous, ParseAwards& self, List<host::Award>& awards) {
    previous(self, awards);
    self.game.BannerManager->SetWinBanner(nullptr);
}

void Load(Game& game) {
    game.MainUtility->parseAwards->HandleWinCycle.Wrap(OpenPistons);
}

const Module module{"MainUtility/MainParseAwards", Load};

}  // namespace
}  // namespace rw
