// Connectors on a smart reel get the common smart movies.
#include "common/Library/Reel.h"

#include "common/Game.h"
#include "common/Library/Stage.h"
#include "features/CONNECTINGWILDS/ConnectingWilds.h"

namespace rw {
namespace {

bool CustomCheck(SmartAnimation& self, int symbol) {
    Game& game = self.game;
    const Tree& config = ConnectingWildsConfig(game);
    return game.Stage->CheckSymbolAttr(symbol, config.Text("LEFT_CONNECTOR_ATTR", "")) ||
           game.Stage->CheckSymbolAttr(symbol, config.Text("RIGHT_CONNECTOR_ATTR", ""));
}

void Load(Game& game) {
    game.Reel->DrawSmartAnimation->CustomCheck = CustomCheck;
}

const Module module{"Library/Reel", Load};

}  // namespace
}  // namespace rw
