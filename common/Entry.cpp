#include "host/Entry.h"

#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/Library/State.h"
#include "common/StageUtility.h"
#include "host/Host.h"

namespace rw::host {

std::unique_ptr<Game> LoadGame(Host& host, const Launch& launch) {
    auto game = std::make_unique<Game>(host, launch.layers);
    game->MainStage = game->Make<GameStage>(host.Stage("Main"), "Main");
    if (launch.hasBonus) game->BonusStage = game->Make<GameStage>(host.Stage("Bonus"), "Bonus");
    game->Stage = game->MainStage;
    game->Slot = game->Make<SlotObject>(host.shared);
    for (auto [name, slot] : {std::pair{"Top", &game->Top},
                              {"DigitalTopper", &game->DigitalTopper},
                              {"DigitalGlass", &game->DigitalGlass},
                              {"Kelpad", &game->Kelpad}})
        if (Screen* const screen = host.Extra(name)) *slot = game->Make<Surface>(screen);

    // The host's own members exist before any module runs.
    game->Load({"Library/Host", "Legacy/Surface"});
    LoadSettings(*game, launch.settingsModule);
    game->Load("Root");
    if (launch.hasBonus && game->HasModule("BonusRoot")) game->Load("BonusRoot");
    if (game->HasModule("LegacyRoot")) game->Load("LegacyRoot");
    return game;
}

void Frame(Game& game) {
    Ref<State>& current = game.CurrentState();
    if (current) current = (*current)();
}

}  // namespace rw::host
