// Do-nothing bases of the host interfaces: each answers as a host that has none of what its interface asks about. A host
// derives from them and overrides what it offers; a new member of an interface gets its do-nothing answer here.
#pragma once

#include <chrono>
#include <map>
#include <random>
#include <string>
#include <string_view>

#include "core/Numbers.h"
#include "core/Text.h"
#include "core/Tree.h"
#include "host/Bridge.h"
#include "host/Control.h"
#include "host/Developer.h"
#include "host/Evaluator.h"
#include "host/Host.h"
#include "host/Input.h"
#include "host/MetaGame.h"
#include "host/Paylines.h"
#include "host/ReelManager.h"
#include "host/Scenes.h"
#include "host/Screen.h"

namespace rw::host {

// No asset exists: nothing is drawn or heard, and every movie and sound has ended.
class BasicScreen : public Screen {
public:
    void DrawSprite(std::string_view, const SpriteDraw&) override {}
    std::uint64_t AssetGeneration() override { return 0; }
    bool SpriteExists(std::string_view) override { return false; }
    double GetSpriteWidth(std::string_view) override { return 0; }
    double GetSpriteHeight(std::string_view) override { return 0; }
    void DrawString(std::string_view, std::string_view, const StringDraw&) override {}
    double GetStringPixelWidth(std::string_view, std::string_view) override { return 0; }
    bool FontExists(std::string_view) override { return false; }
    void SetVarValue(std::string_view, std::string_view) override {}
    Material* RenderAttrs(std::string_view, std::string_view) override { return nullptr; }

    bool DrawMovie(std::string_view, const MovieDraw&) override { return false; }
    bool MovieExists(std::string_view) override { return false; }
    bool MovieIsDone(std::string_view) override { return true; }
    void RewindMovie(std::string_view) override {}
    double GetMovieTime(std::string_view) override { return 0; }
    double GetMovieDuration(std::string_view) override { return 0; }
    double GetMovieWidth(std::string_view) override { return 0; }
    double GetMovieHeight(std::string_view) override { return 0; }
    bool DrawAnimation(std::string_view, const MovieDraw&) override { return false; }
    bool AnimationIsDone(std::string_view) override { return true; }
    void RewindAnimation(std::string_view) override {}
    void StopMovie(std::string_view) override {}
    void TogglePause(std::string_view) override {}

    Voice PlaySound(std::string_view, std::string_view = {}) override { return {}; }
    void StopSound(std::string_view) override {}
    void StopVoice(Voice) override {}
    void StopAllSounds() override {}
    std::vector<Voice> PlayingVoices() override { return {}; }
    bool IsSoundPlaying(std::string_view) override { return false; }
    bool SoundExists(std::string_view) override { return false; }
    double GetSoundDuration(std::string_view) override { return 0; }
    double GetSoundPosition(std::string_view) override { return 0; }
    void SetSoundPosition(std::string_view, double) override {}
    void SetSoundVolume(std::string_view, double) override {}
    void SetVoiceVolume(Voice, double) override {}
    void SetSoundLoopPoints(Voice, double, double) override {}
};

// The layout is `layout`, empty until the host fills it: an item is a dotted path in it, and what is missing reads 0, "" or
// false.
class BasicScenes : public Scenes {
public:
    Tree layout = Tree::Table("layout");

    Tree GetTagAsTable(std::string_view tag) override {
        const Tree& found = layout.Find(tag);
        return found.IsTable() ? found.Clone() : Tree::Table(tag);
    }
    std::string GetSceneString(std::string_view item, std::string_view key = {}) override {
        const Tree& tag = layout.Find(item);
        const Tree& value = key.empty() ? tag : tag.At(key);
        return value.IsTable() ? "" : std::string(value.Text({}, ""));
    }
    double GetSceneFloat(std::string_view item, std::string_view key = {}) override {
        return ParseNumber(GetSceneString(item, key)).value_or(0);
    }
    double GetSceneX(std::string_view item, std::string_view key = {}) override { return GetSceneFloat(item, key.empty() ? "X" : key); }
    double GetSceneY(std::string_view item, std::string_view key = {}) override { return GetSceneFloat(item, key.empty() ? "Y" : key); }
    double GetSceneWidth(std::string_view item, std::string_view key = {}) override {
        return GetSceneFloat(item, key.empty() ? "WIDTH" : key);
    }
    double GetSceneHeight(std::string_view item, std::string_view key = {}) override {
        return GetSceneFloat(item, key.empty() ? "HEIGHT" : key);
    }
    int GetSceneInt(std::string_view item, std::string_view key = {}) override { return Floor(GetSceneFloat(item, key)); }
    bool GetSceneBool(std::string_view item, std::string_view key = {}) override {
        return EqualIgnoringCase(GetSceneString(item, key), "TRUE");
    }
    void SetSceneValue(std::string_view item, std::string_view key, std::string_view value) override {
        layout.Set(key.empty() ? std::string(item) : Cat(item, ".", key), Tree(value));
    }
};

// No reels, symbols or paylines; a spin is refused and the host makes no selection.
class BasicEvaluator : public Evaluator {
public:
    int GetReelCount(std::string_view) override { return 0; }
    int GetSegmentCount(std::string_view, int) override { return 0; }
    int GetStopCount(std::string_view, int) override { return 0; }
    int GetSymbolFromReel(std::string_view, int, int) override { return -1; }
    int GetAuxStopCount(int, int) override { return 0; }
    int GetSymbolFromAuxReel(int, int, int) override { return -1; }
    std::optional<int> GetReelPicture(std::string_view, int, int, int, int) override { return std::nullopt; }
    std::uint64_t SymbolGeneration() override { return 0; }
    int GetSymbolCount(std::string_view) override { return 0; }
    std::string GetSymbolName(std::string_view, int) override { return {}; }
    int GetBasicSymbolType(int symbol) override { return symbol; }
    int GetSymbolQuantity(int) override { return 1; }
    int GetSymbolWildQuantity(int) override { return 1; }
    bool CheckSymbolAttr(std::string_view, int, std::string_view) override { return false; }
    int GetSymbolAtAttributeIndex(std::string_view, std::string_view, int) override { return -1; }
    std::string GetSymbolAttribute(std::string_view, int) override { return {}; }
    int GetBonusSymbol(std::string_view) override { return -1; }
    std::string GetMathFlags(std::string_view) override { return {}; }
    Money GetPay(std::string_view, int, int, std::optional<int> = {}) override { return 0; }
    List<List<int>> GetPaylines(std::string_view) override { return {}; }
    bool DoGame(std::string_view) override { return false; }
    int SpinsPlayed(std::string_view) override { return 0; }
    void SetSpinsPlayed(std::string_view, int) override {}
    // No free spins, unless a layer sets some.
    int TotalSpins(std::string_view stage) override {
        const auto found = totalSpins_.find(stage);
        return found == totalSpins_.end() ? 0 : found->second;
    }
    void SetTotalSpins(std::string_view stage, int spins) override { totalSpins_[std::string(stage)] = spins; }
    int SpinCap(std::string_view) override { return 0; }
    void IncrementSpin() override {}
    void DoPickProcess(int) override {}
    void RedoChoiceEvaluation(std::string_view, int) override {}
    void DoReplayProcess(int) override {}
    void AddPresentationComponent(std::string_view) override {}

private:
    std::map<std::string, int, std::less<>> totalSpins_;
};

// Play money, an empty wallet and a bet of nothing, at one bet level and option; no experience and no tournament.
class BasicMetaGame : public MetaGame {
public:
    bool RAZ() const override { return false; }
    Money GetCredits() override { return 0; }
    std::string GetCreditsAsString() override { return GetCredits().ToText(); }
    void AddCredits(const Money&) override {}
    void UpdateBankroll(std::string_view) override {}
    void SyncCredits() override {}
    Money GetBet() override { return GetBaseBet(); }
    Money GetBaseBet() override { return 0; }
    void SetBaseBet(const Money&) override {}
    double GetBetMultiplier() override { return 1; }
    void SetBetMultiplier(int) override {}
    int GetNumberOfBetOptions() override { return 1; }
    double GetBetOption(int) override { return 1; }
    int GetBetLevel() override { return 1; }
    void SetBetLevel(int) override {}
    int GetNumberOfBetLevels() override { return 1; }
    int GetLinesInBetLevel(int) override { return GetActivePaylines(); }
    int GetActivePaylines() override { return 0; }
    void SetBetCharmedChoice(int) override {}
    Money GetPlayerXP() override { return 0; }
    Money GetLastPlayerLevelXP() override { return 0; }
    Money GetNextPlayerLevelXP() override { return 0; }
    int GetPlayerLevel() override { return 1; }
    Money GetGameXP() override { return 0; }
    Money GetLastGameLevelXP() override { return 0; }
    Money GetNextGameLevelXP() override { return 0; }
    int GetGameLevel() override { return 1; }
    std::string GetPlayerID() override { return {}; }
    bool IsInTournament() override { return false; }
    bool IsTimeLeft() override { return true; }
    bool HasMaxSpins() override { return false; }
    Money GetTournamentBet() override { return GetBet(); }
    double GetScoreMultiplier() override { return 1; }
    void SendEndOfActPresentation() override {}
    void ExitTournament() override {}
};

// Nothing is pressed, and the mouse rests at the origin. A host that answers GetKey has its presses seen through
// GetBufferedKey, so whether any key is pressed stays the default "may be".
class BasicInput : public Input {
public:
    bool GetKey(int) override { return false; }
    bool GetBufferedKey(int key) override { return GetKey(key); }
    bool GetMouseButton(int) override { return false; }
    bool GetBufferedMouseButton(int button) override { return GetMouseButton(button); }
    bool GetMouseButtonReleased(int) override { return false; }
    Point GetMouseCoords() override { return {}; }
};

// Transitions, swaps and asset switches do nothing, the window has no size and the registry holds nothing. The platform,
// publisher and asset folder stay the host's to name: no game boots without them.
class BasicControl : public Control {
public:
    void StartTransition(std::string_view) override {}
    void SwapStages() override {}
    void ForceTransition(std::string_view) override {}
    void SwitchAssets(std::string_view) override {}
    void SwitchLanguage(std::string_view) override {}
    void RefreshAssets() override {}
    void ReloadLua() override {}
    void Quit() override {}
    Rect GetWindowRect() override { return {}; }
    std::optional<std::string> RegistryGet(std::string_view) override { return std::nullopt; }
    void RegistrySet(std::string_view, std::string_view) override {}
};

// The steady clock's seconds, the system clock's date, and a generator of fixed seed until the game seeds it, so that a run
// repeats where the host's timing does.
class BasicClock : public Clock {
public:
    double Now() override { return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count(); }
    double Random() override { return std::uniform_real_distribution<double>(0, 1)(generator_); }
    double WallTime() override { return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count(); }
    void Seed(std::uint64_t seed) override { generator_.seed(seed); }

private:
    std::mt19937_64 generator_{1};
};

// The game's lines go nowhere.
class BasicConsole : public Console {
public:
    void Print(std::string_view) override {}
};

// No gaffes, replays or shortcuts.
class BasicDeveloper : public Developer {
public:
    void UpdateGaffes(bool) override {}
    bool CanGaffe() override { return false; }
    std::string CurrentGaffe() override { return {}; }
    void ClearGaffe() override {}
    void UpdateReplays(bool) override {}
    void UpdateShortcuts(bool) override {}
    int GetShortcutIndex() override { return 0; }
    void Breakpoint() override {}
    void ObserveTable(std::string_view) override {}
};

// A bridge that offers no event.
class BasicBridge : public Bridge {
public:
    bool Offers(std::string_view) const override { return false; }
    void Send(std::string_view, std::initializer_list<BridgeValue>) override {}
};

// The paylines stay where they are drawn.
class BasicPaylinesPC : public PaylinesPC {
public:
    void ModifyPaylines(std::optional<double>) override {}
    void ModifyReelCount(int) override {}
    void InvalidatePaylines() override {}
};

// No reel has a colour and nothing carries over. It plays no reel movie, which suits a bonus screen without "BlueReel" and
// "GreenReel" (a missing movie counts as done); where the screen has them, the game waits for them to be played.
class BasicReelManager : public ReelManager {
public:
    void ChangeReels() override {}
    void ResetReels() override {}
    void HandleOverflow() override {}
    void DrawSrcReel(int, int, int) override {}
};

// A whole host of the bases above, wired into `host`: one screen serves both stages and the shared assets, and the optional
// parts stay null. Derive from it, override what the platform offers and name it in GetRuntimePlatform, GetGamePublisher and
// GetSubDirectory; then pass `host` to LoadGame.
class BasicHost : public BasicScenes,
                  public BasicEvaluator,
                  public BasicMetaGame,
                  public BasicInput,
                  public BasicControl,
                  public BasicClock,
                  public BasicConsole {
public:
    BasicHost() {
        host.stages = {{"Main", &assets}, {"Bonus", &assets}};
        host.shared = &assets;
        host.Offer(*this);
    }
    // `host` points into this object.
    BasicHost(const BasicHost&) = delete;
    BasicHost& operator=(const BasicHost&) = delete;

    Host host;
    BasicScreen assets;
};

}  // namespace rw::host
