// What the host's bet widget shows a bet as on the older phones, which know neither areas nor scatter-only games.
#include <array>
#include <utility>

#include "common/Game.h"
#include "common/Platform/Mobile/Mobile.h"

namespace rw {
namespace {

using GameType = BetWidgetFormat::GameType;

constexpr std::array<std::pair<std::string_view, GameType>, 3> flagTypes{
    {{"Ways", GameType::Ways}, {"Independent", GameType::IndependentReels}, {"GroupPays", GameType::GroupPays}}};

void Load(Game& game) {
    SetBetWidgetGameType(game, flagTypes);
}

const Module module{"Platform/Mobile/BetWidget", Load};

}  // namespace
}  // namespace rw
