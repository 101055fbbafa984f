#include "common/MetaGame.h"

#include "common/Game.h"
#include "host/Host.h"

namespace rw {

bool MetaGame::TournamentIsTimeLeft() const {
    return game.host.metaGame && game.host.metaGame->IsTimeLeft();
}

}  // namespace rw
