// The meta-game that phones and the canvas start with: a tournament switch and no levels. Publishers replace it whole.
#include "common/MetaGame.h"

#include "common/Game.h"
#include "host/Host.h"

namespace rw {
namespace {

void Load(Game& game) {
    game.MetaGame = game.Make<MetaGame>();
    // Read once: a tournament lasts the whole game.
    game.MetaGame->Tournament.IsEnabled = game.host.metaGame && game.host.metaGame->IsInTournament();
}

const Module module{"Platform/Mobile/Metagame", Load};

}  // namespace
}  // namespace rw
