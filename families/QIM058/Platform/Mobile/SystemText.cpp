// An act whose first award is a scatter symbol's names a scatter pay on the left message line.
#include "common/SystemText.h"

#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

void ScatterFirst(Previous<&SystemTextUpdate::ShowLines> previous, SystemTextUpdate& self) {
    Game& game = self.game;
    const List<host::Award>& awards = game.Utility().ActInPlay().awards;
    const int symbol = awards.empty() ? -1 : awards[1].type.value_or(-1);
    if (symbol >= 0 && game.Stage->CheckSymbolAttr(symbol, "Scatter"))
        Say(game, SystemText::Left, "InGame.WinScatterNoPayout");
    else
        previous(self);
}

void Load(Game& game) {
    game.SystemText->Update->ShowLines.Wrap(ScatterFirst);
}

const Module module{"Platform/Mobile/SystemText", Load};

}  // namespace
}  // namespace rw
