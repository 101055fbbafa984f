// Free games won again in the bonus have a text of their own.
#include "common/SystemText.h"

#include "common/Game.h"
#include "common/Library/Color.h"

namespace rw {
namespace {

void FGRetriggered(SystemTextUpdate& self) {
    Say(self.game, SystemText::Left, "ADDITIONAL FREE GAMES AWARDED!", colors::Red);
}

void Load(Game& game) {
    game.SystemText->Update->FGRetriggered = FGRetriggered;
}

const Module module{"SystemText", Load};

}  // namespace
}  // namespace rw
