// Real money: a mystery value drawn with the font is an amount of money, not a short K or M figure.
#include "common/Game.h"
#include "common/StageUtility.h"
#include "families/QIM117/QIM117.h"

namespace rw {
namespace {

std::string Monetary(StageUtility& self, const Money& amount) {
    return self.game.MONETARY_FORMAT(amount, false);
}

void Load(Game& game) {
    game.MainUtility->Ext<MysteryDrawing>().MysteryTallexFormat = Monetary;
}

const Module module{"Platform/Mobile/Publisher/RAZ/Library/Formatting", Load};

}  // namespace
}  // namespace rw
