#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/List.h"
#include "core/Module.h"
#include "core/Money.h"
#include "host/Progressives.h"

namespace rw {
class Game;
}

namespace rw::host {

struct Host;

// What makes up one game: its layers in order (base, packs, family, game, borrowed single modules) and its stages. The base is
// "common", or "archive" for games of the older generation, which brings the modules of common that it borrows
// (WithBorrowedModules).
struct Launch {
    std::vector<Layer> layers;
    // The module that defines the game's settings.
    std::string settingsModule = "16X10_3X5_SETTINGS";
    // The bonus stage's own, where it has one.
    std::string bonusSettingsModule;
    bool hasBonus = true;
    // A developer build's debug overlay, which loads after every other module: absent when not set, dormant when false,
    // and running from the first frame when true.
    std::optional<bool> debugOverlay;
};

// The entry points that a host calls, all on its one script thread. LoadGame runs the settings, the main, bonus and
// legacy roots, the packs' MakeComponents, MakeModules and InitPlatform for each stage, and the first OnStageStart; then the host calls
// Frame once a frame, and the others as they happen.
std::unique_ptr<Game> LoadGame(Host& host, const Launch& launch);

// What a host needs of the game beyond the calls below, for a host that includes host/ alone: the game's type stays the
// framework's own. BootGame is LoadGame, and the framework ends the game that it gives.
struct GameDeleter {
    void operator()(Game* game) const;
};
using BootedGame = std::unique_ptr<Game, GameDeleter>;
BootedGame BootGame(Host& host, const Launch& launch);
// The game's side of the exchange: results, requests in flight and flags.
struct Exchange;
Exchange& ExchangeOf(Game& game);
// Before the first spin: the symbols that the main stage's reels rest on, [reel][row] from the top, and those just above
// and below each reel's window, [reel][row] counted outward.
void RestReels(Game& game, const Grid<int>& visible, const Grid<int>& above, const Grid<int>& below);
// The name of the current stage's current state: "idle" while the game waits for a press, "wait" while a spin request is
// out, "spin", "winCycle".
std::string_view CurrentStateName(Game& game);

void MakeModules(Game& game, std::string_view stage);
void DestroyModules(Game& game, std::string_view stage);
void InitPlatform(Game& game, std::string_view stage);
void OnStageStart(Game& game);
// Gives a stage ("Main" or "Bonus") its reel spinner: the tumbler for "ReelTumbler", the standard spinner for any other type.
void SetReelSpinner(Game& game, std::string_view type, std::string_view stage);
void OnGameLaunch(Game& game);
// After a stage swap, in the new stage, with the name of the one before.
void PrepStage(Game& game, std::string_view previousStage);
// A host that swaps the stages in a transition of its own, which the game did not ask for, says so after PrepStage: the
// game follows to the new stage as after a swap of its own (the symbols' surface, the settings, the resting symbols). A stage
// the game has not is an Error; a notice while `TransitionPlaying` is clear, or after the game's own transition has swapped,
// is ignored.
void StagesSwappedByHost(Game& game, std::string_view previousStage);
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
// The jackpot server's data: when the game starts, on every update and spin response, when the presentation bridge needs
// the meters' screen bounds, and when the player scrolls the bridge's bet options (counted from 0).
void INIT_PROGRESSIVES(Game& game, const ProgressiveSetup& setup);
void UPDATE_PROGRESSIVES(Game& game, const ProgressiveUpdate& update, bool isSpinResponse);
void PROGRESSIVE_SET_QUILLON_BOUNDS(Game& game);
void PROGRESSIVE_BET_OPTION_SCROLL_UPDATE(Game& game, int index);
// Calls the current state of the current stage, which becomes the one it gives.
void Frame(Game& game);

// What the meta-game service tells the game. Experience and credits are exact amounts.
void ON_CREDITS_SYNC(Game& game, const Money& credits);
void EndLevelupPopupDisplay(Game& game);
// The host closed its pop-up state: the level-up state may end.
void EndPopupDisplay(Game& game);
void GameLevelUp(Game& game, int level, const Money& previousXP, const Money& nextXP, const Money& credits, int spins);
void PlayerLevelUp(Game& game, int level, const Money& previousXP, const Money& nextXP, const Money& credits, int spins, bool unlock);
void ASynchGameXPUp(Game& game, int level, const Money& xp, const Money& previousXP, const Money& nextXP);
void ASynchPlayerXPUp(Game& game, int level, const Money& xp, const Money& previousXP, const Money& nextXP);
void TournamentSetInitData(Game& game, int lines, int maxSpins, double timeRemaining);
void TournamentSetScore(Game& game, const Money& score);
void TournamentSetRank(Game& game, int rank);
void AddBetExp(Game& game, const Money& betXP);
void AddGameBetExp(Game& game, const Money& betXP);
void InitRollupTracking(Game& game, const Money& finalCredits, const Money& finalPlayerXP, const Money& finalGameXP);

}  // namespace rw::host
