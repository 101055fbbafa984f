// The free games name the bonus in the centre rather than count the games on the left.
#include "common/SystemText.h"

#include "common/Game.h"

namespace rw::QIM171 {
namespace {

void FGCounter(SystemTextUpdate& self) {
    SystemText& text = *self.game.SystemText;
    text.SetMessage("", SystemText::Left, std::nullopt);
    text.SetMessage("FREE GAMES BONUS", SystemText::Center, std::nullopt);
}

void Load(Game& game) {
    game.SystemText->Update->FGCounter = FGCounter;
}

const Module module{"SystemText", Load};

}  // namespace
}  // namespace rw::QIM171
