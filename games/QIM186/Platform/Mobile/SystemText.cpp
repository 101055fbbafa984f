// On phones and tablets the bet message speaks of the five reels played.
#include "common/SystemText.h"

#include "common/Game.h"
#include "common/Platform/Mobile/Mobile.h"

namespace rw {
namespace {

std::string PlayingReels(SystemText& self) {
    SetReelsBetVariables(self, "5");
    return "InGame.PlayingReels";
}

void Load(Game& game) {
    SystemText& text = *game.SystemText;
    text.BetMessageDef = PlayingReels;
    text.BetMessage = PlayingReels;
}

const Module module{"Platform/Mobile/SystemText", Load};

}  // namespace
}  // namespace rw
