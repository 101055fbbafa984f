#include "host/Entry.h"

#include "common/Game.h"
#include "common/Library/Events.h"
#include "common/Library/Settings.h"
#include "common/Library/Spinner.h"
#include "common/Library/Stage.h"
#include "common/Library/State.h"
#include "common/MainUtility/MainPrepStage.h"
#include "common/Platform.h"
#include "common/StageUtility.h"
#include "common/TransitionState.h"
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
    LoadSettings(*game, launch.settingsModule, launch.bonusSettingsModule);
    game->Load("Root");
    if (launch.hasBonus && game->HasModule("BonusRoot")) game->Load("BonusRoot");
    game->Load("LegacyRoot");
    // The feature packs register the host's presentation components that their results need.
    game->Load("MakeComponents");

    // The bonus copies of the main states are made by now, so what the platform does to a stage reaches that stage alone.
    // The bonus overrides end with the publisher's root, which a game without free spins needs as well.
    for (const std::string_view stage : {"Main", "Bonus"}) {
        if (stage == "Main" || game->BonusStage) MakeModules(*game, stage);
        InitPlatform(*game, stage);
    }
    OnStageStart(*game);
    if (!game->CurrentMainState) game->CurrentMainState = game->MainStates.Find("idle");
    return game;
}

void GameDeleter::operator()(Game* game) const {
    delete game;
}

BootedGame BootGame(Host& host, const Launch& launch) {
    return BootedGame(LoadGame(host, launch).release());
}

Exchange& ExchangeOf(Game& game) {
    return game;
}

void RestReels(Game& game, const Grid<int>& visible, const Grid<int>& above, const Grid<int>& below) {
    VisibleSymbolGrid& resting = Require(game.MainUtility.get(), "the main stage's utility").VisibleSymbols;
    static_cast<Grid<int>&>(resting) = visible;
    resting.Above = above;
    resting.Below = below;
}

std::string_view CurrentStateName(Game& game) {
    const Ref<State>& current = game.CurrentState();
    return current ? std::string_view(current->Name) : std::string_view();
}

namespace {

// The packs' registrations of the host's presentation components; the framework has none of its own.
const Module makeComponents{"MakeComponents"};

GameStage& StageNamed(Game& game, std::string_view stage) {
    GameStage* const found = stage == "Bonus" ? game.BonusStage.get() : stage == "Main" ? game.MainStage.get() : nullptr;
    if (!found) Fail("the game has no stage \"{}\"", stage);
    return *found;
}

}  // namespace

void MakeModules(Game& game, std::string_view stage) {
    game.MakeModules(StageNamed(game, stage));
}

void DestroyModules(Game& game, std::string_view stage) {
    const auto found = game.EvalModules.find(stage);
    if (found != game.EvalModules.end()) found->second = {};
}

void InitPlatform(Game& game, std::string_view stage) {
    game.Platform->Init(stage);
}

void OnStageStart(Game& game) {
    game.Utility().OnStageStart();
}

void SetReelSpinner(Game& game, std::string_view type, std::string_view stage) {
    StageNamed(game, stage);
    game.Utility(stage).ReelSpinner = type == "ReelTumbler" ? game.ReelTumbler : Ref<Spinner>(game.StandardSpinner);
}

// The bonus stage's launch hook follows the main one's, as the development platform's first stage start runs them.
void OnGameLaunch(Game& game) {
    game.MainUtility->OnGameLaunch();
    // The older generation's bonus has no launch of its own.
    if (game.BonusStage && game.BonusUtility->OnGameLaunch) game.BonusUtility->OnGameLaunch();
}

// The host has made the new stage current; its record names the state to run there.
void PrepStage(Game& game, std::string_view previousStage) {
    StageUtility& utility = game.Utility();
    const Ref<State> next =
        Require(utility.PrepStage, Cat("PrepStage of the stage ", game.StageName()))(utility, StageNamed(game, previousStage));
    if (next) game.CurrentState() = next;
}

// The same as the game's own transitions do after the host's swap, so that what listens for a swap hears this one too.
void StagesSwappedByHost(Game& game, std::string_view previousStage) {
    StageNamed(game, previousStage);
    // Such a swap belongs to a transition that plays: a notice at any other time, mid-spin say, would take the reels' symbols
    // from under the spin, so it is a host's mistake that changes nothing.
    if (!game.TransitionPlaying) {
        game.Print("<!> The host told of a stage swap from {} while no transition plays; ignored", previousStage);
        return;
    }
    game.Event->Trigger(Cat("SwapStages:", game.StageName()));
    FollowStageSwap(game, previousStage);
}

void OnBetLevelChange(Game& game, int level) {
    game.Utility().OnBetLevelChange(level);
}

void OnBetMultiplierChange(Game& game) {
    game.Utility().OnBetMultiplierChange();
}

void NotEnoughCash(Game& game) {
    if (game.NotEnoughCash) return game.NotEnoughCash();
    game.NOT_ENOUGH_CASH = true;
    game.SPIN_BUTTON_WAIT = false;
    if (game.host.metaGame) game.host.metaGame->SyncCredits();
}

void EbrinWantsToGoToPaytableState(Game& game) {
    game.PENDING_PAYTABLE_STATE_REQUEST = true;
}

void Frame(Game& game) {
    Ref<State>& current = game.CurrentState();
    if (current) current = (*current)();
}

void ON_CREDITS_SYNC(Game& game, const Money& credits) {
    game.ON_CREDITS_SYNC(credits);
}

void EndLevelupPopupDisplay(Game& game) {
    game.EndLevelupPopupDisplay();
}

void EndPopupDisplay(Game& game) {
    game.EndPopupDisplay();
}

void GameLevelUp(Game& game, int level, const Money& previousXP, const Money& nextXP, const Money& credits, int spins) {
    game.GameLevelUp(level, previousXP, nextXP, credits, spins);
}

void PlayerLevelUp(Game& game, int level, const Money& previousXP, const Money& nextXP, const Money& credits, int spins, bool unlock) {
    game.PlayerLevelUp(level, previousXP, nextXP, credits, spins, unlock);
}

void ASynchGameXPUp(Game& game, int level, const Money& xp, const Money& previousXP, const Money& nextXP) {
    game.ASynchGameXPUp(level, xp, previousXP, nextXP);
}

void ASynchPlayerXPUp(Game& game, int level, const Money& xp, const Money& previousXP, const Money& nextXP) {
    game.ASynchPlayerXPUp(level, xp, previousXP, nextXP);
}

void TournamentSetInitData(Game& game, int lines, int maxSpins, double timeRemaining) {
    game.TournamentSetInitData(lines, maxSpins, timeRemaining);
}

void TournamentSetScore(Game& game, const Money& score) {
    game.TournamentSetScore(score);
}

void TournamentSetRank(Game& game, int rank) {
    game.TournamentSetRank(rank);
}

void AddBetExp(Game& game, const Money& betXP) {
    game.AddBetExp(betXP);
}

void AddGameBetExp(Game& game, const Money& betXP) {
    game.AddGameBetExp(betXP);
}

void InitRollupTracking(Game& game, const Money& finalCredits, const Money& finalPlayerXP, const Money& finalGameXP) {
    game.InitRollupTracking(finalCredits, finalPlayerXP, finalGameXP);
}

}  // namespace rw::host
