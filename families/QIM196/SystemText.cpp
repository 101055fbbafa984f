// A bonus trigger announces the choice that opens the free games, and a new bet wishes luck on its own side.
#include "common/SystemText.h"

#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/StageUtility.h"

namespace rw::QIM196 {
namespace {

constexpr std::string_view BonusSelect = "BONUS SELECT AWARDED!";

void FGAwarded(SystemTextUpdate& self) {
    Say(self.game, SystemText::Left, BonusSelect, Surface::GenerateColor(1, 1, 0, 0));
}

void NewBet(SystemTextUpdate& self) {
    Game& game = self.game;
    if (game.StageName() == "Main") {
        Say(game, SystemText::Left, Cat(game.SystemText->BetMessage(), "."));
        Say(game, SystemText::Right, "Good Luck!");
    } else {
        self.FGCounter();
        Say(game, SystemText::Right, "");
    }
    Say(game, SystemText::Center, "");
}

void Load(Game& game) {
    game.SystemText->Update->FGAwarded = FGAwarded;
    game.SystemText->Update->NewBet = NewBet;
}

const Module module{"SystemText", Load};

}  // namespace
}  // namespace rw::QIM196
