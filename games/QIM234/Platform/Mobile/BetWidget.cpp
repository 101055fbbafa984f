// The bet widget shows the game as group pays, whatever the math flags would make of its independent reels.
#include "common/Game.h"
#include "common/Platform.h"

namespace rw {
namespace {

void Load(Game& game) {
    game.Platform->BetWidgetGameType = BetWidgetFormat::GameType::GroupPays;
}

const Module module{"Platform/Mobile/BetWidget", Load};

}  // namespace
}  // namespace rw
