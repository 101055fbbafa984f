#include "host/Entry.h"

#include <algorithm>
#include <set>

#include "common/DebugOverlay.h"
#include "common/Game.h"
#include "common/HostComponents.h"
#include "common/HostSwap.h"
#include "common/Library/Events.h"
#include "common/Library/Settings.h"
#include "common/Library/Spinner.h"
#include "common/Library/Stage.h"
#include "common/Library/State.h"
#include "common/MainUtility/MainPrepStage.h"
#include "common/Platform.h"
#include "common/StageUtility.h"
#include "common/Transition/LegacyTransitions.h"
#include "common/TransitionState.h"
#include "core/Nearest.h"
#include "core/Text.h"
#include "host/Host.h"
#include "host/Stages.h"

namespace rw::host {
namespace {

// A module runs only when its path is loaded, so one under a misspelt path would build and do nothing, unseen. Once the
// game has loaded, a module of a layer above the base that has not run, and whose path is a letter or two from one that an
// earlier layer has, is taken for a misspelling of that path and refused. A path of a layer's own that only some of its games
// load is no misspelling, nor is a path of another platform or publisher, which runs there; the tests of the development
// host find the modules that no configuration loads.
void RefuseMisspeltModules(Game& game, const std::vector<Layer>& launched) {
    constexpr std::size_t Letters = 2;
    if (launched.empty()) return;
    // The base, and what it borrows, come first.
    const std::vector<Layer> layers = WithBorrowedModules(launched);
    const Layer* const base = &*std::ranges::find_if(layers, [&](const Layer& layer) { return layer.name == launched.front().name; });
    const Platform& platform = Require(game.Platform.get(), "the platform");
    const std::string here = ToLower(Cat("Platform/", platform.folder, "/"));
    const std::string publisher = ToLower(Cat(here, "Publisher/", platform.PublisherFolder(), "/"));
    const auto elsewhere = [&](std::string_view path) {
        return (path.starts_with("platform/") && !path.starts_with(here)) ||
               (path.starts_with(Cat(here, "publisher/")) && !path.starts_with(publisher));
    };
    std::vector<std::string> earlier;
    std::set<std::string, std::less<>> known;
    for (const Layer& layer : layers) {
        const std::vector<const Module*>* modules = Module::OfLayer(layer.name);
        if (!modules) continue;
        const auto taken = [&](std::string_view path) {
            return layer.only.empty() ||
                   std::ranges::any_of(layer.only, [&](const std::string& only) { return EqualIgnoringCase(only, path); });
        };
        for (const Module* module : *modules) {
            const std::string path = ToLower(module->path);
            if (&layer <= base || !module->load || !taken(module->path) || game.WasLoaded(module->path) || known.contains(path) ||
                elsewhere(path))
                continue;
            if (const std::vector<std::string> meant = Nearest(module->path, earlier, 1, Letters); !meant.empty())
                Fail("{} has a module \"{}\" that nothing loads, so it would never run: did you mean \"{}\"?", layer.name, module->path,
                     meant.front());
        }
        for (const Module* module : *modules)
            if (known.insert(ToLower(module->path)).second) earlier.emplace_back(module->path);
    }
}

}  // namespace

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
    // The layers register the host's presentation components that their results need: as their modules load, and through
    // the one entry point that the last layer to set it holds.
    game->Load("MakeComponents");
    if (HostComponents& components = game->Ext<HostComponents>(); components.MakeComponents) components.MakeComponents();

    // The bonus copies of the main states are made by now, so what the platform does to a stage reaches that stage alone.
    // The bonus overrides end with the publisher's root, which a game without free spins needs as well.
    for (const std::string_view stage : {"Main", "Bonus"}) {
        if (stage == "Main" || game->BonusStage) MakeModules(*game, stage);
        InitPlatform(*game, stage);
    }
    // The overlay intercepts the calls of every other module's objects, and starts on the first stage start.
    if (launch.debugOverlay) {
        game->Load("DebugOverlay");
        game->DBO->enabled = *launch.debugOverlay;
    }
    OnStageStart(*game);
    if (!game->CurrentMainState) game->CurrentMainState = game->MainStates.Find("idle");
    RefuseMisspeltModules(*game, launch.layers);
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
    RestReels(game, "Main", visible, above, below);
}

std::string_view CurrentStateName(Game& game) {
    const Ref<State>& current = game.CurrentState();
    return current ? std::string_view(current->Name) : std::string_view();
}

namespace {

// The layers' registrations of the host's presentation components; the framework has none of its own.
const Module makeComponents{"MakeComponents"};

GameStage& StageNamed(Game& game, std::string_view stage) {
    GameStage* const found = stage == "Bonus" ? game.BonusStage.get() : stage == "Main" ? game.MainStage.get() : nullptr;
    if (!found) Fail("the game has no stage \"{}\"", stage);
    return *found;
}

// A layout value that the game reads and the layout lacks is the host's to give; the member that read it tells the host
// which part of the game wants it: a frame's state, or the member that a host's call runs. The reader is named only then,
// since a frame makes no text.
template <class Body, class Reader>
void Reading(Body&& body, Reader&& reader) {
    try {
        body();
    } catch (const LayoutError& error) {
        throw LayoutError(error.path, Cat(error.what(), " (read in ", reader(), ")"));
    }
}

// A member of the game, as "the game's ON_CREDITS_SYNC".
auto OfGame(std::string_view member) {
    return [member] { return Cat("the game's ", member); };
}

// A member of the current stage's utility, as "OnBetLevelChange of the main stage".
auto OfStage(Game& game, std::string_view member) {
    return [&game, member] { return Cat(member, " of the ", game.Stage == game.BonusStage ? "bonus" : "main", " stage"); };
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
    Reading([&] { game.Utility().OnStageStart(); }, OfStage(game, "OnStageStart"));
}

void SetReelSpinner(Game& game, std::string_view type, std::string_view stage) {
    StageNamed(game, stage);
    game.Utility(stage).ReelSpinner = type == "ReelTumbler" ? game.ReelTumbler : Ref<Spinner>(game.StandardSpinner);
}

// The bonus stage's launch hook follows the main one's, as the development platform's first stage start runs them.
void OnGameLaunch(Game& game) {
    Reading([&] { game.MainUtility->OnGameLaunch(); }, [] { return "OnGameLaunch of the main stage"; });
    // The older generation's bonus has no launch of its own.
    if (game.BonusStage && game.BonusUtility->OnGameLaunch)
        Reading([&] { game.BonusUtility->OnGameLaunch(); }, [] { return "OnGameLaunch of the bonus stage"; });
}

// The host has made the new stage current; its record names the state to run there.
void PrepStage(Game& game, std::string_view previousStage) {
    HostSwap& swap = game.Ext<HostSwap>();
    ++swap.prepared;
    swap.unanswered.reset();
    StageUtility& utility = game.Utility();
    Ref<State> next;
    Reading(
        [&] {
            next = Require(utility.PrepStage, Cat("PrepStage of the stage ", game.StageName()))(utility, StageNamed(game, previousStage));
        },
        OfStage(game, "PrepStage"));
    if (next) game.CurrentState() = next;
}

namespace {

bool OwnTransitionHasSwapped(Game& game) {
    if (game.Transition && LegacyTransitionsOf(game).SwapBuffer) return true;
    const Ref<State>& current = game.CurrentState();
    const TransitionState* const transition = current ? current->TryAs<TransitionState>() : nullptr;
    return transition && transition->StagesHaveSwapped;
}

}  // namespace

// The same as the game's own transitions do after the host's swap, so that what listens for a swap hears this one too.
void StagesSwappedByHost(Game& game, std::string_view previousStage) {
    StageNamed(game, previousStage);
    // Such a swap belongs to a transition that plays: a notice at any other time, mid-spin say, would take the reels' symbols
    // from under the spin, so it is a host's mistake that changes nothing.
    if (!game.TransitionPlaying) {
        game.Print("<!> The host told of a stage swap from {} while no transition plays; ignored", previousStage);
        return;
    }
    // Once the game's own transition has swapped, a notice can only repeat that swap: followed, it would draw the symbols
    // through the other stage, where the game's own swap back, which follows nothing of it, leaves them.
    if (OwnTransitionHasSwapped(game)) {
        game.Print("<!> The host told of a stage swap from {} after the game's own transition swapped; ignored", previousStage);
        return;
    }
    game.Event->Trigger(Cat("SwapStages:", game.StageName()));
    FollowStageSwap(game, previousStage);
}

void SwapToStage(Game& game, std::string_view stage) {
    StageNamed(game, stage);
    const std::string previous(game.StageName());
    game.Stage = stage == "Bonus" ? game.BonusStage : game.MainStage;
    if (game.STAGE_INIT_FLAGS) game.STAGE_INIT_FLAGS = Require(game.host.evaluator, "the host's evaluator").GetMathFlags(stage);
    PrepStage(game, previous);
}

void RestReels(Game& game, std::string_view stage, const Grid<int>& visible, const Grid<int>& above, const Grid<int>& below) {
    StageNamed(game, stage);
    VisibleSymbolGrid& resting = game.Utility(stage).VisibleSymbols;
    static_cast<Grid<int>&>(resting) = visible;
    resting.Above = above;
    resting.Below = below;
}

std::string_view CurrentStageName(const Game& game) {
    return game.StageName();
}

Meters StageMeters(Game& game, std::string_view stage) {
    StageNamed(game, stage);
    const StageUtility& utility = game.Utility(stage);
    return {utility.credits, utility.winMeter};
}

void OnBetLevelChange(Game& game, int level) {
    Reading([&] { game.Utility().OnBetLevelChange(level); }, OfStage(game, "OnBetLevelChange"));
}

void OnBetMultiplierChange(Game& game) {
    Reading([&] { game.Utility().OnBetMultiplierChange(); }, OfStage(game, "OnBetMultiplierChange"));
}

void NotEnoughCash(Game& game) {
    if (game.NotEnoughCash) return Reading([&] { game.NotEnoughCash(); }, OfGame("NotEnoughCash"));
    game.NOT_ENOUGH_CASH = true;
    game.SPIN_BUTTON_WAIT = false;
    if (game.host.metaGame) game.host.metaGame->SyncCredits();
}

void EbrinWantsToGoToPaytableState(Game& game) {
    game.PENDING_PAYTABLE_STATE_REQUEST = true;
}

void Frame(Game& game) {
    Ref<State>& current = game.CurrentState();
    if (!current) return;
    const Ref<State> ran = current;
    Reading(
        [&] { current = (*current)(); },
        [&] { return Cat("the state \"", current->Name, "\" of the ", &current == &game.CurrentBonusState ? "bonus" : "main", " stage"); });
    // A transition whose swap the host left unanswered leads to a state of the stage it was to enter, which the stage it is
    // still in has not: the game would stand in no state from here on.
    if (const HostSwap* swap = game.FindExt<HostSwap>(); !current && swap && swap->unanswered)
        Fail(
            "the state \"{}\" leads nowhere, since the host's SwapStages returned without swapping from the stage \"{}\": "
            "before that call returns, a host makes the act's next stage current and prepares it, with "
            "host::SwapToStage(game, stage)",
            ran->Name, *swap->unanswered);
}

void ON_CREDITS_SYNC(Game& game, const Money& credits) {
    Reading([&] { game.ON_CREDITS_SYNC(credits); }, OfGame("ON_CREDITS_SYNC"));
}

void EndLevelupPopupDisplay(Game& game) {
    Reading([&] { game.EndLevelupPopupDisplay(); }, OfGame("EndLevelupPopupDisplay"));
}

void EndPopupDisplay(Game& game) {
    Reading([&] { game.EndPopupDisplay(); }, OfGame("EndPopupDisplay"));
}

void GameLevelUp(Game& game, int level, const Money& previousXP, const Money& nextXP, const Money& credits, int spins) {
    Reading([&] { game.GameLevelUp(level, previousXP, nextXP, credits, spins); }, OfGame("GameLevelUp"));
}

void PlayerLevelUp(Game& game, int level, const Money& previousXP, const Money& nextXP, const Money& credits, int spins, bool unlock) {
    Reading([&] { game.PlayerLevelUp(level, previousXP, nextXP, credits, spins, unlock); }, OfGame("PlayerLevelUp"));
}

void ASynchGameXPUp(Game& game, int level, const Money& xp, const Money& previousXP, const Money& nextXP) {
    Reading([&] { game.ASynchGameXPUp(level, xp, previousXP, nextXP); }, OfGame("ASynchGameXPUp"));
}

void ASynchPlayerXPUp(Game& game, int level, const Money& xp, const Money& previousXP, const Money& nextXP) {
    Reading([&] { game.ASynchPlayerXPUp(level, xp, previousXP, nextXP); }, OfGame("ASynchPlayerXPUp"));
}

void TournamentSetInitData(Game& game, int lines, int maxSpins, double timeRemaining) {
    Reading([&] { game.TournamentSetInitData(lines, maxSpins, timeRemaining); }, OfGame("TournamentSetInitData"));
}

void TournamentSetScore(Game& game, const Money& score) {
    Reading([&] { game.TournamentSetScore(score); }, OfGame("TournamentSetScore"));
}

void TournamentSetRank(Game& game, int rank) {
    Reading([&] { game.TournamentSetRank(rank); }, OfGame("TournamentSetRank"));
}

void AddBetExp(Game& game, const Money& betXP) {
    Reading([&] { game.AddBetExp(betXP); }, OfGame("AddBetExp"));
}

void AddGameBetExp(Game& game, const Money& betXP) {
    Reading([&] { game.AddGameBetExp(betXP); }, OfGame("AddGameBetExp"));
}

void InitRollupTracking(Game& game, const Money& finalCredits, const Money& finalPlayerXP, const Money& finalGameXP) {
    Reading([&] { game.InitRollupTracking(finalCredits, finalPlayerXP, finalGameXP); }, OfGame("InitRollupTracking"));
}

}  // namespace rw::host
