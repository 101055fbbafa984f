// A host of its own, linked to the framework and its common layer through their CMake targets alone: no development host,
// no window, no configuration files. The layout is built in code and every spin has the same result. It is the smallest host
// that plays the standard game, and the example for writing one.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "common/Game.h"
#include "common/Library/DirectInputKeys.h"
#include "common/Library/State.h"
#include "common/StageUtility.h"
#include "core/Error.h"
#include "host/Entry.h"
#include "host/Host.h"

namespace rw::test {

// Assets: none exist, so nothing is drawn or heard, and every movie or sound has ended.
class NoAssets final : public host::Screen {
public:
    void DrawSprite(std::string_view, const host::SpriteDraw&) override {}
    bool SpriteExists(std::string_view) override { return false; }
    double GetSpriteWidth(std::string_view) override { return 0; }
    double GetSpriteHeight(std::string_view) override { return 0; }
    void DrawString(std::string_view, std::string_view, const host::StringDraw&) override {}
    double GetStringPixelWidth(std::string_view, std::string_view) override { return 0; }
    bool FontExists(std::string_view) override { return false; }
    void SetVarValue(std::string_view, std::string_view) override {}
    host::Material* RenderAttrs(std::string_view, std::string_view) override { return nullptr; }

    bool DrawMovie(std::string_view, const host::MovieDraw&) override { return false; }
    bool MovieExists(std::string_view) override { return false; }
    bool MovieIsDone(std::string_view) override { return true; }
    void RewindMovie(std::string_view) override {}
    double GetMovieTime(std::string_view) override { return 0; }
    double GetMovieDuration(std::string_view) override { return 0; }
    double GetMovieWidth(std::string_view) override { return 0; }
    double GetMovieHeight(std::string_view) override { return 0; }
    bool DrawAnimation(std::string_view, const host::MovieDraw&) override { return false; }
    bool AnimationIsDone(std::string_view) override { return true; }
    void RewindAnimation(std::string_view) override {}
    void StopMovie(std::string_view) override {}
    void TogglePause(std::string_view) override {}

    host::Voice PlaySound(std::string_view, std::string_view) override { return {}; }
    void StopSound(std::string_view) override {}
    void StopVoice(host::Voice) override {}
    void StopAllSounds() override {}
    bool IsSoundPlaying(std::string_view) override { return false; }
    bool SoundExists(std::string_view) override { return false; }
    double GetSoundDuration(std::string_view) override { return 0; }
    double GetSoundPosition(std::string_view) override { return 0; }
    void SetSoundPosition(std::string_view, double) override {}
    void SetSoundVolume(std::string_view, double) override {}
    void SetVoiceVolume(host::Voice, double) override {}
    void SetSoundLoopPoints(host::Voice, double, double) override {}
};

// Five reels of three rows, one strip for all of them, and a wallet; a spin request is answered on the next frame.
class MinimalHost final : public host::Scenes,
                          public host::Evaluator,
                          public host::MetaGame,
                          public host::Input,
                          public host::Control,
                          public host::Clock,
                          public host::Console {
public:
    MinimalHost() {
        host.stages = {{"Main", &assets}, {"Bonus", &assets}};
        host.shared = &assets;
        host.scenes = this;
        host.evaluator = this;
        host.metaGame = this;
        host.input = this;
        host.control = this;
        host.clock = this;
        host.console = this;

        // The layout, as the scenes' tags would give it: draw depths, the symbols' size, where the reels begin, how they
        // spin and how a win rolls up.
        int depth = 0;
        for (const char* layer : {"Background", "ReelTexture", "SymbolStatic", "SymbolAnimation", "SymbolAnimation_WinCycle", "WinBox",
                                  "Payline", "Banners", "SystemText", "UIBase", "RollupPop", "TRANSITION", "Bezel", "MeterPanel"})
            layout.Set(Cat("LAYERS.", layer), Tree(std::to_string(depth += 10)));
        for (const auto& [path, value] : std::initializer_list<std::pair<const char*, const char*>>{
                 {"SYMBOL.WIDTH", "224"},
                 {"SYMBOL.HEIGHT", "224"},
                 {"REELS_TOP_LEFT.X", "160"},
                 {"REELS_TOP_LEFT.Y", "100"},
                 {"SPINNER.SPEED", "1"},
                 {"SPINNER.DURATION", "1.2"},
                 {"ROLLUP.TYPE", "STANDARD"},
                 {"ROLLUP.STANDARD.Main.NUM_ROLLUP", "3"},
                 {"ROLLUP.STANDARD.Main.ROLLUP_1", "1"},
                 {"ROLLUP.STANDARD.Main.ROLLUP_2", "5"},
                 {"ROLLUP.STANDARD.Main.TERM_OFFSET", "0"},
                 {"ROLLUP.STANDARD.CELEBRATION.CAP", "50"},
                 {"ROLLUP.STANDARD.CELEBRATION.SPEED", "10"},
                 {"WINCYCLE.ZOOM.EASING_FUNCTION", "outQuad"},
                 {"WINCYCLE.ZOOM.SCALE_UP_TIMER", "0.25"},
                 {"WINCYCLE.ZOOM.SCALE_DOWN_TIMER", "0.25"},
                 {"WINCYCLE.ZOOM.SCALE_PERCENTAGE", "0.15"},
                 {"WINCYCLE.WINBOX_WIDTH", "256"},
                 {"WINCYCLE.WINBOX_HEIGHT", "256"},
             })
            layout.Set(path, Tree(value));
    }

    host::Host host;
    NoAssets assets;
    Tree layout = Tree::Table("layout");
    double now = 1000;
    Money credits = 100000, bet = 100;
    // The result of the next spin, written when the request is answered; a faulty server answers with none.
    std::optional<host::StageResult> result;
    std::vector<std::string> printed;
    Game* game = nullptr;

    // One frame: the spin request made in the frame before is answered first, as a server would between frames.
    void Frame() {
        if (requested_) {
            requested_ = false;
            if (result) {
                credits += result->win - bet;
                game->GameResults["Main"] = *result;
            }
            game->WAIT_FOR_SERVER_RESPONSE = false;
            game->SPIN_RESPONSE_RECEIVED = true;
        }
        host::Frame(*game);
        spacePressed = false;
        now += 1.0 / 60;
    }
    bool spacePressed = false;

    // Before the first spin the reels rest at stop 0; from then on the game's spinner moves them.
    void Started(Game& loaded) {
        game = &loaded;
        VisibleSymbolGrid& visible = loaded.MainUtility->VisibleSymbols;
        for (int reel = 1; reel <= 5; ++reel) {
            List<int>& column = visible.push_back({});
            for (int row = 1; row <= 3; ++row) column.push_back(GetSymbolFromReel("Main", reel, row));
            visible.Above.push_back({GetSymbolFromReel("Main", reel, 0)});
            visible.Below.push_back({GetSymbolFromReel("Main", reel, 4)});
        }
    }

    // Scenes: an item is a dotted path in the layout; what is missing reads 0, "" or false.
    Tree GetTagAsTable(std::string_view tag) override {
        const Tree& found = layout.Find(tag);
        return found.IsTable() ? found.Clone() : Tree::Table(tag);
    }
    std::string GetSceneString(std::string_view item, std::string_view key) override {
        const Tree& tag = layout.Find(item);
        const Tree& value = key.empty() ? tag : tag.At(key);
        return value.IsTable() ? "" : std::string(value.Text({}, ""));
    }
    double GetSceneFloat(std::string_view item, std::string_view key) override {
        return ParseNumber(GetSceneString(item, key)).value_or(0);
    }
    double GetSceneX(std::string_view item, std::string_view key) override { return GetSceneFloat(item, key.empty() ? "X" : key); }
    double GetSceneY(std::string_view item, std::string_view key) override { return GetSceneFloat(item, key.empty() ? "Y" : key); }
    double GetSceneWidth(std::string_view item, std::string_view key) override { return GetSceneFloat(item, key.empty() ? "WIDTH" : key); }
    double GetSceneHeight(std::string_view item, std::string_view key) override {
        return GetSceneFloat(item, key.empty() ? "HEIGHT" : key);
    }
    int GetSceneInt(std::string_view item, std::string_view key) override { return Floor(GetSceneFloat(item, key)); }
    bool GetSceneBool(std::string_view item, std::string_view key) override { return EqualIgnoringCase(GetSceneString(item, key), "TRUE"); }
    void SetSceneValue(std::string_view item, std::string_view key, std::string_view value) override {
        layout.Set(key.empty() ? std::string(item) : Cat(item, ".", key), Tree(value));
    }

    // Evaluator: symbol 0 is wild and 1 the scatter; the strip holds every symbol twice.
    static constexpr int Symbols = 10, Stops = 2 * Symbols;
    int GetReelCount(std::string_view) override { return 5; }
    int GetSegmentCount(std::string_view, int) override { return 3; }
    int GetStopCount(std::string_view, int) override { return Stops; }
    int GetSymbolFromReel(std::string_view, int, int position) override { return Modulo(position - 1, Symbols); }
    int GetAuxStopCount(int, int) override { return Stops; }
    int GetSymbolFromAuxReel(int, int, int position) override { return Modulo(position - 1, Symbols); }
    std::optional<int> GetReelPicture(std::string_view, int, int, int, int) override { return std::nullopt; }
    int GetSymbolCount(std::string_view) override { return Symbols; }
    std::string GetSymbolName(std::string_view, int symbol) override { return Cat("S", symbol); }
    int GetBasicSymbolType(int symbol) override { return symbol; }
    int GetSymbolQuantity(int) override { return 1; }
    int GetSymbolWildQuantity(int) override { return 1; }
    bool CheckSymbolAttr(std::string_view stage, int symbol, std::string_view attribute) override {
        return GetSymbolAttribute(stage, symbol) == attribute;
    }
    int GetSymbolAtAttributeIndex(std::string_view, std::string_view attribute, int position) override {
        if (position != 0) return -1;
        return attribute == "Wild" ? 0 : attribute == "Bonus" ? 1 : -1;
    }
    std::string GetSymbolAttribute(std::string_view, int symbol) override { return symbol == 0 ? "Wild" : symbol == 1 ? "Bonus" : ""; }
    int GetBonusSymbol(std::string_view) override { return 1; }
    std::string GetMathFlags(std::string_view) override { return ""; }
    Money GetPay(std::string_view, int, int, std::optional<int>) override { return 0; }
    List<List<int>> GetPaylines(std::string_view) override { return {{2, 2, 2, 2, 2}, {1, 1, 1, 1, 1}, {3, 3, 3, 3, 3}}; }
    bool DoGame(std::string_view stage) override {
        if (stage != "Main") return false;
        requested_ = true;
        game->WAIT_FOR_SERVER_RESPONSE = true;
        game->SPIN_RESPONSE_RECEIVED = false;
        return true;
    }
    int SpinsPlayed(std::string_view) override { return 0; }
    void SetSpinsPlayed(std::string_view, int) override {}
    int TotalSpins(std::string_view) override { return 0; }
    int SpinCap(std::string_view) override { return 0; }
    void IncrementSpin() override {}
    void DoPickProcess(int) override {}
    void RedoChoiceEvaluation(std::string_view, int) override {}
    void DoReplayProcess(int) override {}
    void AddPresentationComponent(std::string_view) override {}

    // The wallet: one bet level of three lines, no experience and no tournament.
    bool RAZ() const override { return false; }
    Money GetCredits() override { return credits; }
    std::string GetCreditsAsString() override { return credits.ToText(); }
    void AddCredits(const Money& amount) override { credits += amount; }
    void UpdateBankroll(std::string_view) override {}
    void SyncCredits() override { host::ON_CREDITS_SYNC(*game, credits); }
    Money GetBet() override { return bet; }
    Money GetBaseBet() override { return bet; }
    void SetBaseBet(const Money& value) override { bet = value; }
    double GetBetMultiplier() override { return 1; }
    void SetBetMultiplier(int) override {}
    int GetNumberOfBetOptions() override { return 1; }
    double GetBetOption(int) override { return 1; }
    int GetBetLevel() override { return 1; }
    void SetBetLevel(int) override {}
    int GetNumberOfBetLevels() override { return 1; }
    int GetLinesInBetLevel(int) override { return 3; }
    int GetActivePaylines() override { return 3; }
    void SetBetCharmedChoice(int) override {}
    Money GetPlayerXP() override { return 0; }
    Money GetLastPlayerLevelXP() override { return 0; }
    Money GetNextPlayerLevelXP() override { return 0; }
    int GetPlayerLevel() override { return 1; }
    Money GetGameXP() override { return 0; }
    Money GetLastGameLevelXP() override { return 0; }
    Money GetNextGameLevelXP() override { return 0; }
    int GetGameLevel() override { return 1; }
    std::string GetPlayerID() override { return "player"; }
    bool IsInTournament() override { return false; }
    bool IsTimeLeft() override { return true; }
    bool HasMaxSpins() override { return false; }
    Money GetTournamentBet() override { return bet; }
    double GetScoreMultiplier() override { return 1; }
    void SendEndOfActPresentation() override {}
    void ExitTournament() override {}

    // Input: the space bar spins.
    bool GetKey(int key) override { return key == KEY_SPACE && spacePressed; }
    bool GetBufferedKey(int key) override { return GetKey(key); }
    bool GetMouseButton(int) override { return false; }
    bool GetBufferedMouseButton(int) override { return false; }
    bool GetMouseButtonReleased(int) override { return false; }
    host::Point GetMouseCoords() override { return {}; }

    // Control: the development platform of the standard publisher, in a window that never changes.
    std::string GetRuntimePlatform() override { return "PROTOTYPE"; }
    std::string GetGamePublisher() override { return "VRX"; }
    std::string GetSubDirectory() override { return "PROTOTYPE"; }
    void StartTransition(std::string_view) override {}
    void SwapStages() override {}
    void ForceTransition(std::string_view) override {}
    void SwitchAssets(std::string_view) override {}
    void SwitchLanguage(std::string_view) override {}
    void RefreshAssets() override {}
    void ReloadLua() override {}
    void Quit() override {}
    host::Rect GetWindowRect() override { return {0, 0, 1440, 900}; }
    std::optional<std::string> RegistryGet(std::string_view) override { return std::nullopt; }
    void RegistrySet(std::string_view, std::string_view) override {}

    // Clock and console.
    double Now() override { return now; }
    double Random() override { return 0.5; }
    void Print(std::string_view line) override { printed.emplace_back(line); }

private:
    bool requested_ = false;
};

// A win of 50 on the middle line, three of symbol 4; without the award, a spin that wins nothing.
inline host::StageResult Spin(bool wins) {
    host::Act act;
    act.stops = {3, 3, 3, 3, 3};
    if (wins) {
        act.win = 50;
        act.awards = {host::Award{.win = 50, .type = 4, .paylines = {1}, .involved = {{0, 1}, {1, 1}, {2, 1}}, .ofAKindCount = 3}};
    }
    host::StageResult result;
    result.win = act.win;
    result.acts = {act};
    return result;
}

// The states that the main stage passes through while the host plays frames, each once in a row.
inline std::vector<std::string> Play(MinimalHost& minimal, Game& game, int frames) {
    std::vector<std::string> states{game.CurrentMainState->Name};
    for (int frame = 0; frame < frames; ++frame) {
        minimal.Frame();
        const std::string state = game.CurrentMainState ? game.CurrentMainState->Name : "";
        if (states.back() != state) states.push_back(state);
    }
    return states;
}

}  // namespace rw::test
