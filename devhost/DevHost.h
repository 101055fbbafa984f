#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/Text.h"
#include "devhost/Config.h"
#include "devhost/Screen.h"
#include "host/Bridge.h"
#include "host/Control.h"
#include "host/Developer.h"
#include "host/Evaluator.h"
#include "host/Host.h"
#include "host/Input.h"
#include "host/MetaGame.h"
#include "host/Scenes.h"

namespace rw {
class Game;
}

namespace rw::dev {

struct PackMaker;
struct PackSpin;

// A number in [0, 1) from the generator's top 53 bits: the same on every standard library, which its distributions are not.
inline double Uniform(std::mt19937_64& generator) {
    return static_cast<double>(generator() >> 11) * 0x1p-53;
}

// An amount of cents as the host's own lines show it, in money: 1,000,025.00.
std::string MoneyText(const Money& cents);

// How the host answers requests: on the next frame, after about a second, or late, wrong and sometimes not at all.
enum class Network { Instant, Slow, Flaky };

// One spin that the host answered: for replays, and for the credit check of its round.
struct SpinRecord {
    Money startCredits, bet;
    host::StageResult main;
    // How many free spins it played, what they paid and the jackpots that they paid besides. Their results are the game's
    // (DevHost::BonusResults), which the host does not copy.
    int bonusSpins = 0;
    Money bonusPaid, bonusJackpots;
    // What the host paid besides the acts' wins, such as a bonus summary that pays the bonus again for further lines.
    Money besideActs;
};

// The spins that the host answered, numbered from 0 in the order played. Only the latest are kept, so that a host that plays
// for days holds no more than a replay menu needs; asking for an older spin is an Error.
class SpinLog {
public:
    static constexpr std::size_t Kept = 20;
    std::size_t size() const { return dropped_ + kept_.size(); }
    bool empty() const { return kept_.empty(); }
    const SpinRecord& operator[](std::size_t spin) const;
    const SpinRecord& back() const { return kept_.back(); }
    void push_back(SpinRecord spin);
    // A free spin of the latest spin.
    void AddBonus(const host::StageResult& result);
    // A payment beside the acts of the latest spin.
    void PayBeside(const Money& amount);
    // An act of the latest spin that the host evaluated again, main (numbered from 1) or free (0), and what that changed.
    void Reevaluated(int mainAct, const host::Act& again, const Money& change);
    // What every spin played staked, and what it paid with its free spins, jackpots and payments beside the acts: those that
    // are no longer kept too, since a round of spins that follow each other from the win cycle may outlast the log.
    const Money& Wagered() const { return wagered_; }
    const Money& Won() const { return won_; }

private:
    std::deque<SpinRecord> kept_;
    std::size_t dropped_ = 0;
    Money wagered_, won_;
};

// The development host: every interface of host/Host.h over one configuration, a virtual clock and one seeded generator.
// It is deterministic: the same configuration, seed and input give the same calls. Attach the game once it is loaded.
class DevHost final : public host::Scenes,
                      public host::Evaluator,
                      public host::MetaGame,
                      public host::Input,
                      public host::Control,
                      public host::Clock,
                      public host::Console,
                      public host::Developer,
                      public host::Bridge,
                      public host::PaylinesPC {
public:
    // The configuration outlives the host.
    DevHost(const Config& config, std::string_view platform, std::uint64_t seed);
    DevHost(Config&&, std::string_view, std::uint64_t) = delete;
    DevHost(const DevHost&) = delete;

    const Config& config;
    host::Host host;
    Recorder recorder;
    std::string platform, publisher;
    Network network = Network::Instant;
    std::function<void(std::string_view)> printer;
    // Opens a page in the player's web browser, where the host has a screen; a headless run only notes the address.
    std::function<void(std::string_view address)> browser;
    // Changes each spin's answer after the packs have shaped it and before the host pays it, and what the host writes for the
    // game beside it: how bad results and values reach the game.
    std::function<void(std::string_view stage, host::StageResult& result)> spoil;
    std::function<void(host::Exchange& exchange, host::Host& host)> spoilBeside;
    // What the host does of its own accord at the start of a frame, before its own transition plays: a notice of a stage
    // swap, a transition flag of its own.
    std::function<void(int frame, Game& game)> spoilFrame;

    void Attach(Game& game) { game_ = &game; }
    Game* game() const { return game_; }
    // Whether the game registered the presentation component of this name.
    bool Registered(std::string_view component) const { return components_.contains(component); }
    DevScreen& Screen(std::string_view name);

    // The clock moves only between frames. It starts far from 0, which the game takes for "never".
    static constexpr double StartTime = 1000;
    // The calendar's seconds at StartTime: 2026-01-01 00:00 UTC.
    static constexpr double CalendarStart = 1767225600;
    double Time() const { return now_; }
    void Advance(double seconds) { now_ += seconds; }
    // Before each frame: delivers the answers that are due.
    void BeginFrame(int frame);
    // After each frame: input lasts one frame.
    void EndFrame();

    // Input of this frame, by the player or the window.
    void PressKey(int key);
    void ReleaseKey(int key);
    void MoveMouse(host::Point point);
    void PressButton(int button);
    void ReleaseButton(int button);
    void SetSwipe(const host::Swipe& swipe);
    void PressHostButton(std::string_view id);

    // Forces a named outcome on the next spin; an unknown name is a ConfigError.
    void ArmGaffe(std::string_view name);
    // Told of every input above, as a line of an input log: the frame that it reaches, then the action.
    std::function<void(const std::string&)> recordInput;
    // Performs one action of an input log; false when the line is not one.
    bool PerformInput(std::string_view action);
    const SpinLog& spins() const { return spins_; }
    // The results of the latest spin's free spins so far, for the packs whose results build on the round's earlier ones.
    const List<host::StageResult>& BonusResults() const;
    // An answer, or a balance that the game has still to take.
    bool RequestPending() const { return !pending_.empty() || resyncCredits_; }
    // Whether the last spin request after the last answered spin came to nothing (refused, failed or lost), after the game
    // had cleared its win meter for it.
    bool RequestLost() const { return requestLost_; }
    // A transition whose legacy entries the game has, for the session to run in place of its states.
    std::optional<std::string> TakeTransitionRequest();
    const std::string& Transition() const { return transition_; }
    bool TakeReloadRequest() { return std::exchange(reload_, false); }
    bool QuitRequested() const { return quit_; }
    // Whether the gaffe armed is a fortune game's, and whether the game asks for fortune games.
    bool FortuneArmed() const { return armed_ && armed_->fortune; }
    bool FortuneChosen() const { return config.fortune && charmed_ == 0; }
    // Whether the round in play is a replay, whose credits the wallet does not hold.
    bool Replaying() const { return replaying_; }
    // The latest lines that the game printed, as many as a console shows.
    const std::deque<std::string>& ConsoleLines() const { return console_; }
    double uniform() { return Uniform(generator_); }
    // What feature packs' makers build on: a stage's strips and lines, and the plain evaluation of a picture at the round's bet.
    const StageMaths& Reels(std::string_view stage) const;
    host::Act Evaluate(std::string_view stage, const std::vector<int>& stops);
    const Money& RoundBet() const { return roundBet_; }
    // The player's pick of the round in play that the host has answered (from 1), or none.
    std::optional<int> RoundPick() const { return roundPick_; }
    // The bet's charmed choice as the game last sent it: -1 before any.
    int CharmedChoice() const { return charmed_; }
    // The number that the game last gave as its active paylines, which some games use to tell the host a bet code.
    std::optional<int> ToldActivePaylines() const { return toldPaylines_; }
    // The result that the game holds for a stage: until the next answer is delivered, the previous spin's.
    host::StageResult* Result(std::string_view stage);
    // The symbol that a cell shows at rest after an act: the act's picture, or what a pack puts there on purpose.
    std::optional<int> ShownAtRest(std::string_view stage, int act, int reel, int row);
    // The symbol that the act's stops put in a cell, before any pack's change of it.
    std::optional<int> Landed(std::string_view stage, const host::Act& act, int reel, int segment);

    // The reel colours of a bonus whose meter colours its reels, one step a reel, filled by the activator symbols (those with
    // the attribute "Activator") that each free spin shows; the steps beyond a full meter are the rollover. "BlueReel" and
    // "GreenReel" play over the reels, from their top left on the layout's layer "Reels", from the call that starts them to
    // their end, and DrawSrcReel draws the sprite of the reel's colour cut to the cell.
    class ReelColours final : public host::ReelManager {
    public:
        explicit ReelColours(DevHost& host) : host_(host) {}
        void ChangeReels() override;
        void ResetReels() override;
        void HandleOverflow() override;
        void DrawSrcReel(int reel, int segment, int layer) override;
        // A round of free spins starts with no reel coloured, nothing carried over and no movie playing.
        void Clear();
        // Before each frame: the movie that a call started, until it has ended.
        void Frame();
        // "BlueReel", "GreenReel", or empty for a reel without a colour.
        std::string_view Colour(int reel) const;

    private:
        DevHost& host_;
        int steps_ = 0;
        std::map<int, std::string> colours_;
        std::string playing_;
    };
    ReelColours reelColours{*this};

    // Payline presentation: it lays each stage's paylines out when first drawn, and keeps them until told to lay them out again.
    void ModifyPaylines(std::optional<double> offset) override;
    void ModifyReelCount(int reels) override { paylineReels_ = reels; }
    void InvalidatePaylines() override;

    // Scenes.
    Tree GetTagAsTable(std::string_view tag) override;
    double GetSceneX(std::string_view item, std::string_view key) override;
    double GetSceneY(std::string_view item, std::string_view key) override;
    double GetSceneWidth(std::string_view item, std::string_view key) override;
    double GetSceneHeight(std::string_view item, std::string_view key) override;
    int GetSceneInt(std::string_view item, std::string_view key) override;
    double GetSceneFloat(std::string_view item, std::string_view key) override;
    std::string GetSceneString(std::string_view item, std::string_view key) override;
    bool GetSceneBool(std::string_view item, std::string_view key) override;
    void SetSceneValue(std::string_view item, std::string_view key, std::string_view value) override;

    // Evaluator.
    int GetReelCount(std::string_view stage) override;
    int GetSegmentCount(std::string_view stage, int reel) override;
    int GetStopCount(std::string_view stage, int reel) override;
    int GetSymbolFromReel(std::string_view stage, int reel, int position) override;
    int GetAuxStopCount(int strip, int reel) override;
    int GetSymbolFromAuxReel(int strip, int reel, int position) override;
    std::optional<int> GetReelPicture(std::string_view stage, int spin, int act, int reel, int segment) override;
    // The configuration's maths, fixed once loaded.
    std::uint64_t SymbolGeneration() override { return 0; }
    int GetSymbolCount(std::string_view stage) override;
    std::string GetSymbolName(std::string_view stage, int symbol) override;
    int GetBasicSymbolType(int symbol) override;
    int GetSymbolQuantity(int symbol) override;
    int GetSymbolWildQuantity(int symbol) override;
    bool CheckSymbolAttr(std::string_view stage, int symbol, std::string_view attribute) override;
    int GetSymbolAtAttributeIndex(std::string_view stage, std::string_view attribute, int position) override;
    std::string GetSymbolAttribute(std::string_view stage, int symbol) override;
    int GetBonusSymbol(std::string_view stage) override;
    std::string GetMathFlags(std::string_view stage) override;
    Money GetPay(std::string_view stage, int symbol, int count, std::optional<int> payline) override;
    List<List<int>> GetPaylines(std::string_view stage) override;
    bool DoGame(std::string_view stage) override;
    int SpinsPlayed(std::string_view stage) override;
    void SetSpinsPlayed(std::string_view stage, int spins) override;
    int TotalSpins(std::string_view stage) override;
    void SetTotalSpins(std::string_view stage, int spins) override;
    int SpinCap(std::string_view stage) override;
    void IncrementSpin() override;
    void DoPickProcess(int choice) override;
    void RedoChoiceEvaluation(std::string_view stage, int act) override;
    void DoReplayProcess(int replay) override;
    void AddPresentationComponent(std::string_view name) override;
    host::StageEvaluator* GetEvaluator(std::string_view stage) override;

    // MetaGame: the wallet, bets, experience and tournament.
    // The real-money publishers, and whatever the configuration calls real money.
    bool RAZ() const override { return config.wallet.raz || publisher == "RAZ" || publisher == "TALVO" || publisher == "OMRA_EMSCRIPTEN"; }
    Money GetCredits() override { return credits_; }
    std::string GetCreditsAsString() override { return credits_.ToText(); }
    void AddCredits(const Money& amount) override;
    // Pays a win that no act carries to the spin in play; the round's total counts it.
    void PayBesideActs(const Money& amount);
    // Tells the game the balance, once it is back in the main stage, until its meter agrees: after a pay that the game leaves
    // to the host and does not count on its meter.
    void SendBalance() { resyncCredits_ = true; }
    void UpdateBankroll(std::string_view credits) override { shownBankroll_ = std::string(credits); }
    void SyncCredits() override;
    Money GetBet() override;
    Money GetBaseBet() override;
    void SetBaseBet(const Money& bet) override;
    double GetBetMultiplier() override;
    void SetBetMultiplier(int option) override;
    int GetNumberOfBetOptions() override { return static_cast<int>(config.wallet.betOptions.size()); }
    double GetBetOption(int option) override;
    int GetBetLevel() override { return betLevel_; }
    void SetBetLevel(int level) override;
    int GetNumberOfBetLevels() override { return static_cast<int>(config.wallet.betLevels.size()); }
    int GetLinesInBetLevel(int level) override;
    int GetActivePaylines() override;
    // Where the configuration names an opening bet, the host chooses it when the game's interface starts.
    bool CanCalcInitBet() const override { return config.wallet.openingBet.has_value(); }
    void CalcInitBet() override;
    // 0 asks for fortune games, -1 for normal ones.
    void SetBetCharmedChoice(int choice) override {
        charmed_ = choice;
        Note(Cat("charmed choice ", choice));
    }
    bool CanReportSpinStart() const override { return true; }
    void SetActivePaylines(int lines) override {
        toldPaylines_ = lines;
        Note(Cat("active paylines ", lines));
    }
    void SpinningWithSpaceBar(bool value) override { Note(value ? "spin by the space bar" : "spin not by the space bar"); }
    void SpinningOnAutoPlay(bool value) override { Note(value ? "spin on autoplay" : "spin not on autoplay"); }
    Money GetPlayerXP() override { return playerXP_; }
    Money GetLastPlayerLevelXP() override { return LevelStart(playerXP_); }
    Money GetNextPlayerLevelXP() override { return LevelStart(playerXP_) + config.wallet.xpPerLevel; }
    int GetPlayerLevel() override { return LevelOf(playerXP_); }
    Money GetGameXP() override { return gameXP_; }
    Money GetLastGameLevelXP() override { return LevelStart(gameXP_); }
    Money GetNextGameLevelXP() override { return LevelStart(gameXP_) + config.wallet.xpPerLevel; }
    int GetGameLevel() override { return LevelOf(gameXP_); }
    std::string GetPlayerID() override { return "devhost-player"; }
    void SocialShare(std::string_view event, std::string_view params) override { Note(Cat("shares ", event, ": ", params)); }
    bool IsInTournament() override { return tournament_; }
    bool IsTimeLeft() override;
    bool HasMaxSpins() override;
    Money GetTournamentBet() override { return GetBet(); }
    double GetScoreMultiplier() override { return 1; }
    // The server then sends the standings that the spin made.
    void SendEndOfActPresentation() override;
    // The host closes the game when the tournament is over.
    void ExitTournament() override {
        Note("tournament over");
        tournament_ = false;
        tournamentExited_ = true;
    }
    bool TournamentExited() const { return tournamentExited_; }
    bool CanReportPresentation() const override { return true; }
    bool CanSetBonusFlag() const override { return true; }
    void PresentationComplete(bool complete) override { Note(complete ? "presentation complete" : "presentation busy"); }
    void SetBonusFlag(bool inBonus) override { Note(inBonus ? "bonus entered" : "bonus left"); }
    bool CanRegisterNotificationTable() const override { return true; }
    void RegisterNotificationTable(Object&) override { Note("meta-game record registered"); }
    const std::string& ShownBankroll() const { return shownBankroll_; }

    // Input.
    bool GetKey(int key) override { return keysHeld_.contains(key); }
    bool GetBufferedKey(int key) override { return keysPressed_.contains(key); }
    bool AnyBufferedKey() override { return !keysPressed_.empty(); }
    bool GetMouseButton(int button) override { return buttonsHeld_.contains(button); }
    bool GetBufferedMouseButton(int button) override { return buttonsPressed_.contains(button); }
    bool GetMouseButtonReleased(int button) override { return buttonsReleased_.contains(button); }
    bool AnyMouseButtonReleased() override { return !buttonsReleased_.empty(); }
    host::Point GetMouseCoords() override { return mouse_; }

    // Control.
    std::string GetRuntimePlatform() override { return platform; }
    std::string GetGamePublisher() override { return publisher; }
    std::string GetGamePartner() override { return config.partner; }
    std::string GetSubDirectory() override;
    void StartTransition(std::string_view name) override;
    void SwapStages() override;
    void ProcessTransitionTriggers() override;
    void ForceTransition(std::string_view name) override;
    // The coin store sells the wallet's `store` at once, as a purchase that goes through would; a store that sells nothing only
    // opens and closes.
    void OpenCoinStore() override;
    void SwitchAssets(std::string_view assets) override;
    void SwitchLanguage(std::string_view language) override;
    void SwitchStageLanguage(std::string_view stage) override;
    void SwitchSlotLanguage() override;
    void RefreshAssets() override;
    void ReloadLua() override { reload_ = true; }
    void Quit() override { quit_ = true; }
    host::Rect GetWindowRect() override { return {0, 0, config.width, config.height}; }
    void OpenInBrowser(std::string_view address) override {
        Print(Cat("open in a browser: ", address));
        if (browser) browser(address);
    }
    void ToggleFeature(bool on) override {
        feature_ = on;
        Note(on ? "feature on" : "feature off");
    }
    bool IsFeatureEnabled() override { return feature_; }
    // The touch builds' pop-ups: each level-up or big-win pop-up closes after a while in the level-up state.
    void ShowPlayerLevelupPopup(std::string_view credits, int spins, int level) override {
        ShowPopup(Cat("player level-up pop-up ", level, ": ", credits, ", ", spins, " spins"));
    }
    void ShowGameLevelupPopup(std::string_view credits, int spins, int level) override {
        ShowPopup(Cat("game level-up pop-up ", level, ": ", credits, ", ", spins, " spins"));
    }
    void ShowBigWinPopup(std::string_view win, bool bigWin, bool fromBonus) override {
        ShowPopup(Cat(bigWin ? "big-win" : "bonus-win", " pop-up ", win, fromBonus ? " after the bonus" : ""));
    }
    void HidePopup(std::string_view popup) override { Note(Cat("hide ", popup)); }
    // The store builds' post of the bet played, which the store takes once for each game answered however often the game
    // posts it, and their rating prompt, which the store wants from the third post until it has been shown.
    void ImplicitShare(const Money& bet, std::string_view stage) override;
    bool ShouldWeRate() override { return shares_ >= 3 && !rated_; }
    void RateMyApp() override {
        rated_ = true;
        Note("asks for a rating");
    }
    void DrawDim(bool dim) override;
    std::string MoneyFormat(std::string_view cents, std::string_view currency) override;
    bool IsMaxBetPopupEnabled() override { return !registry_.contains("MaxBetPopupDisabled"); }
    void DisableMaxBetPopup() override { registry_["MaxBetPopupDisabled"] = "1"; }
    std::optional<std::string> RegistryGet(std::string_view key) override;
    void RegistrySet(std::string_view key, std::string_view value) override {
        Note(Cat("registry ", key, " = ", value));
        registry_[std::string(key)] = std::string(value);
    }

    // Clock and console. The calendar starts on a fixed day, so that a run repeats. A game that seeds draws from a generator
    // of its own from then on, started from the run's seed and the game's, so that the host's draws go on as before.
    double Now() override { return now_; }
    double Random() override { return gameGenerator_ ? Uniform(*gameGenerator_) : uniform(); }
    double WallTime() override { return CalendarStart + (now_ - StartTime); }
    void Seed(std::uint64_t seed) override;
    void Print(std::string_view line) override;

    // Developer.
    void UpdateGaffes(bool leftButtonHeld) override;
    // The outcome menu stands where the game's layout puts it; the other menus keep their place.
    void SetMenuPosition(int x, int y) override { gaffeMenu_ = {static_cast<double>(x), static_cast<double>(y)}; }
    host::Point GaffeMenuPosition() const { return gaffeMenu_; }
    bool MeasuresMouseHeld() const override { return true; }
    double GetMouseHeldDuration() override { return heldSince_ ? now_ - *heldSince_ : 0; }
    void ClearMouseHeldDuration() override { heldSince_.reset(); }
    bool CanGaffe() override { return !config.gaffes.empty(); }
    std::string CurrentGaffe() override { return armed_ ? armed_->name : ""; }
    void ClearGaffe() override { armed_ = nullptr; }
    void UpdateReplays(bool leftButtonHeld) override;
    void UpdateShortcuts(bool leftButtonHeld) override;
    int GetShortcutIndex() override { return shortcut_; }
    void Breakpoint() override { Print("breakpoint"); }
    void PrintGaffe(std::string_view note) override;
    void StartDataScrape(std::string_view state) override;
    void ToggleConsole() override { consoleShown_ = !consoleShown_; }
    bool ConsoleShown() const { return consoleShown_; }
    void ReloadLayout() override;
    // The gaffe menu is the configuration's: there is nothing to read again, only to show again.
    void ReloadGaffesMenu() override { Note("gaffe menu reloaded"); }
    void UpdateGaffeMenuPresentation() override { Note("gaffe menu shown again"); }
    // The spins played, and in a debug build the layout keys that a game of the older generation has read, by tag.
    void DumpTagLog() override;
    bool IsDebugBuild() const override;
    void FlagGameSceneTagAsUsed(std::string_view tag, std::string_view key) override;
    bool HasReplays() const override { return true; }
    // The replay manager: a spin chosen on the replay menu plays again as the next spin, outside the wallet.
    bool HasReplayManager() const override { return true; }
    bool PrepReplay() override;
    bool IsReplayMode() override { return replaying_; }
    void EndReplayMode() override;
    void SetUpReplayMenu() override { Note("replay menu"); }
    std::string GetAssetVersionName() override { return Cat(config.id, " assets"); }
    // The key list of an automated run is the gaffe menu, in its order: one gaffe armed for each spin.
    void CopyKeyListGaffes() override;
    bool AllDoneSendingGaffeQueue() override { return gaffeQueue_.empty(); }
    void SendNextGaffes() override;
    void ObserveTable(std::string_view description) override { recorder.Line("observe", description); }

    // Bridge.
    bool Offers(std::string_view event) const override;
    void Send(std::string_view event, std::initializer_list<host::BridgeValue> arguments) override;

    // After the game has loaded: the tournament's and the jackpots' first data.
    void Started();
    // Without the bridge the host shows the level-up pop-ups: each, once the game is in its level-up state, for a while.
    void ShowLevelUps(std::string_view state, double since);
    // Between rounds of a touch build the host opens its own pop-ups over idle: the autoplay tutorial until the player has
    // acknowledged it, and the shares that the last gaffe's round asked for.
    void OfferPopups();
    static constexpr double LevelUpSeconds = 2;
    // The canvas's buy-credits widget is the host's: a release over its layout area opens the coin store, which shows for
    // a while; a host that dims the game under its pop-ups dims it meanwhile.
    void HandleBuyCreditsWidget();
    static constexpr double StoreSeconds = 2;
    // How long the host's own transition plays when the shared screen has no movie of its name.
    static constexpr double OwnTransitionSeconds = 2;

    // The host's menus: a row height and where they stand, in design pixels: a title, the rows, and a line of keys.
    static constexpr double MenuX = 20, MenuY = 120, MenuRow = 36, MenuWidth = 360;
    // The height of each row of a menu of so many rows: low enough that the title, every row and the keys fit above the
    // meter panel, whose credits stay in sight.
    double MenuRowHeight(int rows, double top = MenuY) const;
    // The middle of a menu's row, from 1, where a click chooses it, for the menu whose title stands at the origin.
    host::Point MenuRowCentre(int row, int rows, host::Point origin = {MenuX, MenuY}) const;

private:
    struct Answer {
        int due = 0;
        std::function<void()> deliver;
        // The answer to a pick, which a later pick supersedes.
        bool pick = false;
    };
    // How much later than its latency a late pick answer comes: longer than a game waits for one.
    static constexpr int LateAnswerFrames = 1200;

    // Fills the stage's visible window, and the symbols just above and below it, from the strips at these stops.
    void ShowStops(std::string_view stage, const std::vector<int>& stops);
    const Tree& Item(std::string_view item, std::string_view key) const;
    void Answer(std::function<void()> deliver);
    // A callback of the host's own, on the next frame: the game hears of what it has done between frames.
    void Later(std::function<void()> deliver) { callbacks_.push_back(std::move(deliver)); }
    // The score is the tournament's credits; the rank counts the rivals who score more.
    void Standings();
    bool HasExperience() const { return !RAZ() || publisher == "TALVO" || publisher == "OMRA_EMSCRIPTEN"; }
    // Experience of play elsewhere, told to the game outside any spin.
    void EarnElsewhere();
    int Latency();
    void RefuseBet();
    // True when a tournament holds the bet; a call that would change it is noted.
    bool BetFixed(bool changes);
    void ChooseBaseBet(const Money& bet);
    void SpinMain(const Gaffe* gaffe);
    void AnswerPick(host::Act& act, int choice);
    void SpinBonus();
    // The act of a result that leads to another stage: the last with a stage key.
    static const host::Act* LeadingAct(const host::StageResult& result);
    // One free spin as the host evaluates it, shaped by the packs: the gaffe's next stops or random ones; or the gaffe's next
    // whole result.
    host::StageResult EvaluateBonusSpin(int spin);
    host::StageResult LiteralBonusSpin(host::StageResult result, int spin);
    // Holds a free spin's retrigger to the cap, and leads the last free spin back.
    void LeadOn(host::Act& act, int spin);
    int SpinsUnderCap(int awarded) const;
    int SpinsAdded(const host::Act& retrigger) const;
    // Stores the whole bonus that a main result triggers into the game's StoredBonusSpins.
    void StoreBonus(const host::StageResult& main);
    // More free spins than a bonus could play: a spoilt count stores no more.
    static constexpr int MostStoredSpins = 1000;
    bool storingBonus_ = false;
    // The stored results were made at the trigger for the bonus about to be entered.
    bool bonusStored_ = false;
    // A fortune game (in Fortune.cpp): the wheel's act, then the acts of each feature spin it awards, each shaped by the packs.
    host::StageResult SpinFortune(const Gaffe* gaffe);
    void AddFeatureSpin(host::StageResult& result, std::string_view feature, bool last);
    // Every pack's shape; `again` for an act evaluated again, which only the packs that shape by a choice reshape.
    void Shape(std::string_view stage, host::StageResult& result, bool again = false);
    // Where the pick answered decides the bonus that the main stage triggered, stores that bonus again as the pick chose it.
    void StorePickedBonus(int choice);
    // Hands the shaped answer to `spoil`, noting the stops that the packs shaped each act with.
    void Spoil(std::string_view stage, host::StageResult& result);
    void AddExperience(host::Act& act, const Money& bet, const Money& win);
    Money LevelStart(const Money& xp) const;
    int LevelOf(const Money& xp) const;
    struct MenuRowText {
        std::string label, key;
    };
    // The row under a point, from 1; 0 outside the menu's rows.
    int MenuRowAt(host::Point point, int rows, host::Point origin = {MenuX, MenuY}) const;
    // A dark panel with the title, the rows (blank ones as gaps) and the keys under them.
    void DrawMenu(std::string_view title, const std::vector<MenuRowText>& rows, std::string_view keys, host::Point origin = {MenuX, MenuY});
    void DrawConsole();
    // What the game tells the host and the host only notes: into the trace.
    void Note(std::string_view text) { recorder.Line("host", text); }
    void Progressives(const host::Act* won, std::optional<int> packJackpot = std::nullopt);

    // The evaluation modules that the game chose for a stage; the processor decides between lines and ways.
    class StageModules final : public host::StageEvaluator {
    public:
        struct Module : host::EvalModule {
            explicit Module(std::string name) : name(std::move(name)) {}
            std::string name;
        };
        std::shared_ptr<host::EvalModule> MakeBasicPreprocessor() override { return Make("BasicPreprocessor"); }
        std::shared_ptr<host::EvalModule> MakeTumblingPreprocessor() override { return Make("TumblingPreprocessor"); }
        std::shared_ptr<host::EvalModule> MakeReplacementPreprocessor() override { return Make("ReplacementPreprocessor"); }
        std::shared_ptr<host::EvalModule> MakeIndependentReelsPreprocessor() override { return Make("IndependentReelsPreprocessor"); }
        std::shared_ptr<host::EvalModule> MakeBasicPostprocessor() override { return Make("BasicPostprocessor"); }
        std::shared_ptr<host::EvalModule> MakeTumblingPostprocessor() override { return Make("TumblingPostprocessor"); }
        std::shared_ptr<host::EvalModule> MakeTumbleRevealPostprocessor() override { return Make("TumbleRevealPostprocessor"); }
        std::shared_ptr<host::EvalModule> MakePaylineProcessor() override { return Make("PaylineProcessor"); }
        std::shared_ptr<host::EvalModule> MakeMultiwayProcessor() override { return Make("MultiwayProcessor"); }
        std::shared_ptr<host::EvalModule> MakeScatterProcessor() override { return Make("ScatterProcessor"); }
        std::shared_ptr<host::EvalModule> MakeTumbleRevealProcessor() override { return Make("TumbleRevealProcessor"); }
        void SetPreModule(std::shared_ptr<host::EvalModule> module) override { pre = Name(module); }
        void SetProcModule(std::shared_ptr<host::EvalModule> module) override { proc = Name(module); }
        void SetPostModule(std::shared_ptr<host::EvalModule> module) override { post = Name(module); }
        std::string pre, proc, post;
        // The choice that the host last judged, so that it says so once.
        std::string judged;

    private:
        static std::shared_ptr<host::EvalModule> Make(std::string name) { return std::make_shared<Module>(std::move(name)); }
        static std::string Name(const std::shared_ptr<host::EvalModule>& module) {
            const auto* named = dynamic_cast<const Module*>(module.get());
            return named ? named->name : "";
        }
    };
    std::map<std::string, StageModules, std::less<>> stageModules_;
    std::vector<const struct PackMaker*> packs_;
    // The presentation components that the game registered, which the host's maths then answer.
    std::set<std::string, std::less<>> components_;

    Game* game_ = nullptr;
    std::map<std::string, std::unique_ptr<DevScreen>, std::less<>> screens_;
    std::uint64_t seed_;
    std::mt19937_64 generator_;
    std::optional<std::mt19937_64> gameGenerator_;
    double now_ = StartTime;
    int frame_ = 0;
    Tree layout_;

    std::set<int> keysHeld_, keysPressed_, buttonsHeld_, buttonsPressed_, buttonsReleased_;
    // Keys let go of in the frame that they were pressed in, held until that frame has run.
    std::set<int> releasedUnseen_;
    // The game's own keys that Escape pressed to close the open menus, let go with it.
    std::vector<int> escapeKeys_;
    host::Point mouse_;
    std::optional<double> heldSince_;
    host::Point gaffeMenu_{MenuX, MenuY};

    Money credits_;
    int betLevel_ = 1, betOption_ = 1;
    int charmed_ = -1;
    std::optional<Money> baseBetOverride_;
    std::optional<int> toldPaylines_;
    Money playerXP_, gameXP_;
    bool tournament_ = false, tournamentExited_ = false, betFixed_ = false;
    int tournamentSpins_ = 0;
    std::string shownBankroll_;

    // The maths of each stage, and each symbol's attributes as words: games ask for them many times a frame.
    const StageMaths* mainReels_ = nullptr;
    const StageMaths* bonusReels_ = nullptr;
    std::vector<std::vector<std::string>> symbolAttributes_;

    std::deque<struct Answer> pending_;
    std::vector<std::function<void()>> callbacks_;
    double elsewhereAt_ = StartTime;
    const Gaffe* armed_ = nullptr;
    const Gaffe* inPlay_ = nullptr;
    std::size_t gaffeBonusSpin_ = 0;
    std::optional<DevScreen::PaylinePath> PaylinePath(std::string_view stage, int payline) const;
    // The top left of a cell by the layout's reel geometry, reel and row from 0.
    host::Point CellAt(int reel, int row) const;
    // How far down ModifyPaylines moved the paylines.
    double paylineOffset_ = 0;
    // The payline presentation: each stage's paylines as last laid out, and the reels that they run across.
    std::map<std::string, std::map<int, std::optional<DevScreen::PaylinePath>>, std::less<>> paylines_;
    std::optional<int> paylineReels_;
    SpinLog spins_;
    std::set<std::string, std::less<>> layoutKeysRead_;
    bool requestLost_ = false;
    // A failed request's balance reached a game that was waiting and may have taken none: it goes again until the meter agrees.
    bool resyncCredits_ = false;
    Money roundBet_;
    std::optional<int> roundPick_;
    // The free spins of the bonus that the round's pick chose, where a pack's pick decides them.
    std::optional<int> pickedSpins_;
    int bonusPlayed_ = 0, bonusTotal_ = 0;
    // The stage that triggers applied ahead of their swap lead to.
    std::optional<std::string> triggered_;
    // The main stage has no free spins of its own, unless a layer sets some.
    int mainTotal_ = 0;
    // The free spins answered in this bonus: touch builds count theirs when they ask, before the answer comes.
    int bonusAnswered_ = 0;
    bool replaying_ = false;
    std::optional<int> chosenReplay_;
    bool replayQueued_ = false;

    std::string transition_;
    std::optional<std::string> transitionRequest_;
    // The host's own transition, for a name that the game has neither a state nor legacy entries for: its movie plays over
    // the game, which goes on meanwhile; halfway the host swaps the stages as the act leads, and at the end starts the stage.
    struct OwnTransition {
        double start = 0, duration = 0;
        std::string stageAtStart;
        // Asked for on an act whose key names no stage, as a pick's: it plays without a swap.
        bool swaps = true;
        bool swapped = false;
        // Ended by the game's empty name before its time, with no swap still to come.
        bool endedByGame = false;
        // Its sound of the name, while it may still play.
        host::Voice sound;
    };
    std::optional<OwnTransition> own_;
    void PlayOwnTransition();
    void EndOwnTransitionSound();
    void EndOwnTransition();
    // Swaps to the stage that the act leads to; false, with a line on the console, when none does.
    bool Swap();
    std::optional<std::string> ApplyTriggers();
    const host::Act* LeadingAct(std::string_view stage);
    std::optional<std::string> Lead(std::string_view stage);
    bool reload_ = false;
    bool quit_ = false;
    int shortcut_ = 0;
    bool consoleShown_ = false;
    std::deque<const Gaffe*> gaffeQueue_;
    std::map<std::string, std::string, std::less<>> registry_;
    std::deque<std::string> console_;
    int levelUpsToShow_ = 0;
    std::optional<double> storeClosesAt_;
    int shares_ = 0;
    bool sharedThisGame_ = false;
    bool rated_ = false;
    std::vector<std::pair<std::string, std::string>> sharesToOffer_;
    bool feature_ = false;
    // The text variables of every screen: the host's text tables are one.
    std::map<std::string, std::string, std::less<>> textVariables_;
    void ShowPopup(std::string_view popup);
    host::XBridge xBridge_;
};

}  // namespace rw::dev
