// The host's bet widget shows the bet as rows.
#include "common/Game.h"
#include "common/Platform.h"

namespace rw {
namespace {

void Load(Game& game) {
    game.Platform->BetWidgetGameType = BetWidgetFormat::GameType::Rows;
}

const Module module{"Platform/Mobile/BetWidget", Load};

}  // namespace
}  // namespace rw
