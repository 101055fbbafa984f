// Spinning and tumbling symbols of the bonus show a captured symbol as its scatter sprite, at the plain symbol's size.
#include "common/Library/Reel.h"

#include "common/Game.h"
#include "games/QIM161/QIM161.h"

namespace rw {
namespace {

void ScatterSprite(Reel& self, int, SymbolDrawInfo& info) {
    if (IsCaptured(self.game, info.name)) info.name += "Scatter";
}

void HandleBonusStart(Game& game, const EventArgs&) {
    game.Reel->SetModifySymbolInfo(ScatterSprite);
}

void HandleMainStart(Game& game, const EventArgs&) {
    game.Reel->ModifySymbolInfo.Clear();
}

void Load(Game& game) {
    game.Event->Register("OnStageStart:Bonus", HandleBonusStart);
    game.Event->Register("OnStageStart:Main", HandleMainStart);
}

const Module module{"Library/Reel", Load};

}  // namespace
}  // namespace rw
