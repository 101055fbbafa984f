// What the host's bet widget shows a bet as, from the main stage's math flags.
#include <array>
#include <utility>

#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/Platform.h"

namespace rw {
namespace {

using GameType = BetWidgetFormat::GameType;

// The first flag found decides.
constexpr std::array<std::pair<std::string_view, GameType>, 5> flagTypes{{{"Areas", GameType::Areas},
                                                                          {"Ways", GameType::Ways},
                                                                          {"Independent", GameType::IndependentReels},
                                                                          {"GroupPays", GameType::GroupPays},
                                                                          {"ScatterOnly", GameType::ScatterOnly}}};

void Load(Game& game) {
    const std::string flags = game.MainStage->GetMathFlags();
    for (const auto& [flag, type] : flagTypes)
        if (Contains(flags, flag)) {
            game.Platform->BetWidgetGameType = type;
            return;
        }
}

const Module module{"Platform/Mobile/BetWidget", Load};

}  // namespace
}  // namespace rw
