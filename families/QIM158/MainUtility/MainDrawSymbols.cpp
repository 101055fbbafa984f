// A switched-off colour's symbols, whose names end in its stake of 0, spin under their overlay.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

std::optional<std::string> OffColorOverlay(StageUtility& self, int, int, int symbol) {
    const std::string name = self.game.Stage->GetSymbolName(symbol);
    if (name.find('0') == std::string::npos) return std::nullopt;
    return name + "Overlay";
}

void Load(Game& game) {
    game.MainUtility->DrawReelSymbolOverLay = OffColorOverlay;
}

const Module module{"MainUtility/MainDrawSymbols", Load};

}  // namespace
}  // namespace rw
