#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/Module.h"

namespace rw {
class Game;
}

namespace rw::host {

struct Host;

// What makes up one game: its layers in order (base, packs, family, game, borrowed single modules) and its stages.
struct Launch {
    std::vector<Layer> layers;
    // The module that defines the game's settings.
    std::string settingsModule = "16X10_3X5_SETTINGS";
    bool hasBonus = true;
};

// The entry points that a host calls, all on its one script thread. LoadGame runs the settings, the main, bonus and
// legacy roots; then the host calls MakeModules and InitPlatform for each stage, OnStageStart, and Frame once a frame.
std::unique_ptr<Game> LoadGame(Host& host, const Launch& launch);

void MakeModules(Game& game, std::string_view stage);
void DestroyModules(Game& game, std::string_view stage);
void InitPlatform(Game& game, std::string_view stage);
void OnStageStart(Game& game);
void OnGameLaunch(Game& game);
// After a stage swap, in the new stage, with the name of the one before.
void PrepStage(Game& game, std::string_view previousStage);
void OnBetLevelChange(Game& game, int level);
void OnBetMultiplierChange(Game& game);
void NotEnoughCash(Game& game);
void EbrinWantsToGoToPaytableState(Game& game);
void BackupAllTables(Game& game);
void RestoreAllTables(Game& game);
// The game window's menu bar, for the host to build: its items in order, each under the caption of its menu. An "&" in a
// caption marks the letter after it as the accelerator. SYSTEM_MENU runs the item chosen, counted from 1.
struct MenuItem {
    std::string_view menu;
    std::string_view caption;
};
const std::vector<MenuItem>& SystemMenuItems();
void SYSTEM_MENU(Game& game, int item);
// Calls the current state of the current stage, which becomes the one it gives.
void Frame(Game& game);

}  // namespace rw::host
