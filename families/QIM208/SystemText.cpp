// The bet and rows-won messages speak of rows.
#include "common/SystemText.h"

#include <algorithm>

#include "common/Game.h"
#include "common/StageUtility.h"
#include "families/QIM208/QIM208.h"

namespace rw::QIM208 {
namespace {

std::string BetMessage(SystemText& self) {
    Game& game = self.game;
    // Counted up from the level, where the mobile message counts down from it.
    const int rows = std::min(game.Stage->GetBetLevel(), Rows);
    return Cat("Playing ", rows, rows > 1 ? " rows for " : " row for ", game.MONETARY_FORMAT(game.Utility().GetBet(), false));
}

void ShowLines(SystemTextUpdate& self) {
    Game& game = self.game;
    const int rows = game.CurrentAct().awards.size();
    Say(game, SystemText::Left, Cat(rows, rows > 1 ? " Rows!" : " Row!"));
    Say(game, SystemText::Center, "");
}

void Load(Game& game) {
    game.SystemText->BetMessage = BetMessage;
    game.SystemText->Update->ShowLines = ShowLines;
}

const Module module{"SystemText", Load};

}  // namespace
}  // namespace rw::QIM208
