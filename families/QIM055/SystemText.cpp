// The messages speak of sixteen reels, and count the free games without a total.
#include "common/SystemText.h"

#include "common/Game.h"
#include "common/Library/Stage.h"

namespace rw {
namespace {

std::string BetMessage(SystemText& self) {
    Game& game = self.game;
    return Cat("Playing 16 Reels for ", game.MONETARY_FORMAT(game.Stage->GetBet()));
}

void FGCounter(SystemTextUpdate& self) {
    Game& game = self.game;
    game.SystemText->SetMessage(Cat("Free Game ", game.Stage->spinsPlayed()), SystemText::Left, std::nullopt);
}

void Load(Game& game) {
    SystemText& text = *game.SystemText;
    text.BetMessage = BetMessage;
    text.Update->FGCounter = FGCounter;
}

const Module module{"SystemText", Load};

}  // namespace
}  // namespace rw
