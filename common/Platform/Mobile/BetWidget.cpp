// What the host's bet widget shows a bet as, from the main stage's math flags.
#include <array>
#include <utility>

#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/Platform.h"
#include "common/Platform/Mobile/Mobile.h"

namespace rw {

// Picks the bet widget's game type by walking a table of flag and type pairs against the main
// stage's math flags, and stops at the first match. Order therefore ranks the types: flags with
// both Areas and Ways give Areas. With no match, the platform's previous type stays.
void SetBetWidgetGameType(Game& game, std::span<const std::pair<std::string_view, BetWidgetFormat::GameType>> flagTypes) {
    const std::string flags = game.MainStage->GetMathFlags();
    for (const auto& [flag, type] : flagTypes)
        if (Contains(flags, flag)) {
            game.Platform->BetWidgetGameType = type;
            return;
        }
}

namespace {

using GameType = BetWidgetFormat::GameType;

// The first flag found decides.
constexpr std::array<std::pair<std::string_view, GameType>, 5> flagTypes{{{"Areas", GameType::Areas},
                                                                          {"Ways", GameType::Ways},
                                                                          {"Independent", GameType::IndependentReels},
                                                                          {"GroupPays", GameType::GroupPays},
                                                                          {"ScatterOnly", GameType::ScatterOnly}}};

// Needs game.MainStage to exist already, as its flags are read at once and not again later.
void Load(Game& game) {
    SetBetWidgetGameType(game, flagTypes);
}

const Module module{"Platform/Mobile/BetWidget", Load};

}  // namespace
}  // namespace rw
