// A host of its own, linked to the framework and its common layer through their CMake targets alone: no development host,
// no window, no configuration files, and of the framework's headers only host/ and the key codes. The layout is built in
// code and every spin has the same result. It is the smallest host that plays the standard game, and the example for
// writing one: the do-nothing bases answer what it does not offer.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/Library/DirectInputKeys.h"
#include "examples/host/Layout.h"
#include "host/Basic.h"
#include "host/Entry.h"
#include "host/Exchange.h"
#include "host/Stages.h"

namespace rw::test {

// Five reels of three rows, one strip for all of them, and a wallet; a spin request is answered on the next frame.
class MinimalHost final : public host::BasicHost {
public:
    MinimalHost() { FillStandardLayout(layout); }

    double now = 1000;
    Money credits = 100000, bet = 100;
    // The result of the next spin, written when the request is answered; a faulty server answers with none.
    std::optional<host::StageResult> result;
    std::vector<std::string> printed;
    Game* game = nullptr;

    // What the host does between frames of its own accord, before the answer to a request.
    std::function<void()> betweenFrames;

    // One frame: the spin request made in the frame before is answered first, as a server would between frames.
    void Frame() {
        if (betweenFrames) betweenFrames();
        if (requested_) {
            requested_ = false;
            host::Exchange& exchange = host::ExchangeOf(*game);
            if (host::CurrentStageName(*game) == "Bonus") {
                const host::StageResult& freeSpin = exchange.StoredBonusSpins[bonusPlayed];
                credits += freeSpin.win;
                exchange.GameResults["Bonus"] = freeSpin;
            } else if (result) {
                credits += result->win - bet;
                exchange.GameResults["Main"] = *result;
                exchange.StoredBonusSpins = bonus;
            }
            exchange.WAIT_FOR_SERVER_RESPONSE = false;
            exchange.SPIN_RESPONSE_RECEIVED = true;
        }
        host::Frame(*game);
        spacePressed = false;
        keyHeld = 0;
        now += 1.0 / 60;
    }
    bool spacePressed = false;
    // Another key, held for the next frame as the space bar is.
    int keyHeld = 0;

    // Before the first spin the reels rest at stop 0; from then on the game's spinner moves them.
    void Started(Game& loaded) {
        game = &loaded;
        Grid<int> visible, above, below;
        for (int reel = 1; reel <= 5; ++reel) {
            List<int>& column = visible.push_back({});
            for (int row = 1; row <= 3; ++row) column.push_back(GetSymbolFromReel("Main", reel, row));
            above.push_back({GetSymbolFromReel("Main", reel, 0)});
            below.push_back({GetSymbolFromReel("Main", reel, 4)});
        }
        host::RestReels(loaded, visible, above, below);
        if (restsBonus) host::RestReels(loaded, "Bonus", visible, above, below);
    }
    bool restsBonus = true;

    // The free spins that the next spin's answer stores, when it triggers them: DoGame("Bonus") answers each in turn while
    // one is left.
    List<host::StageResult> bonus;
    int bonusPlayed = 0;
    int SpinsPlayed(std::string_view stage) override { return stage == "Bonus" ? bonusPlayed : 0; }
    void SetSpinsPlayed(std::string_view stage, int spins) override {
        if (stage == "Bonus") bonusPlayed = spins;
    }
    // The swap, answered as every host must: to where the current act leads, back to the main stage once the free spins
    // are played. A test gives another answer here.
    std::function<void()> swap;
    std::vector<std::string> swaps;
    void SwapStages() override {
        swaps.emplace_back(host::CurrentStageName(*game));
        if (swap) return swap();
        const host::StageResult& current = host::ExchangeOf(*game).GameResults[std::string(host::CurrentStageName(*game))];
        host::SwapToStage(*game, current.acts[current.acts.size()].nextStageKey.value_or("Main"));
    }

    // Evaluator: symbol 0 is wild and 1 the scatter; the strip holds every symbol twice.
    static constexpr int Symbols = 10, Stops = 2 * Symbols;
    int GetReelCount(std::string_view) override { return 5; }
    int GetSegmentCount(std::string_view, int) override { return 3; }
    int GetStopCount(std::string_view, int) override { return Stops; }
    int GetSymbolFromReel(std::string_view, int, int position) override { return Modulo(position - 1, Symbols); }
    int GetAuxStopCount(int, int) override { return Stops; }
    int GetSymbolFromAuxReel(int, int, int position) override { return Modulo(position - 1, Symbols); }
    int GetSymbolCount(std::string_view) override { return Symbols; }
    std::string GetSymbolName(std::string_view, int symbol) override { return Cat("S", symbol); }
    bool CheckSymbolAttr(std::string_view stage, int symbol, std::string_view attribute) override {
        return GetSymbolAttribute(stage, symbol) == attribute;
    }
    int GetSymbolAtAttributeIndex(std::string_view, std::string_view attribute, int position) override {
        if (position != 0) return -1;
        return attribute == "Wild" ? 0 : attribute == "Bonus" ? 1 : -1;
    }
    std::string GetSymbolAttribute(std::string_view, int symbol) override { return symbol == 0 ? "Wild" : symbol == 1 ? "Bonus" : ""; }
    int GetBonusSymbol(std::string_view) override { return 1; }
    List<List<int>> GetPaylines(std::string_view) override { return {{2, 2, 2, 2, 2}, {1, 1, 1, 1, 1}, {3, 3, 3, 3, 3}}; }
    bool DoGame(std::string_view stage) override {
        if (stage == "Bonus" && bonusPlayed >= host::ExchangeOf(*game).StoredBonusSpins.size()) return false;
        if (stage == "Bonus") ++bonusPlayed;
        requested_ = true;
        host::Exchange& exchange = host::ExchangeOf(*game);
        exchange.WAIT_FOR_SERVER_RESPONSE = true;
        exchange.SPIN_RESPONSE_RECEIVED = false;
        return true;
    }

    // The wallet: one bet level of three lines.
    Money GetCredits() override { return credits; }
    void AddCredits(const Money& amount) override { credits += amount; }
    void SyncCredits() override { host::ON_CREDITS_SYNC(*game, credits); }
    Money GetBaseBet() override { return bet; }
    void SetBaseBet(const Money& value) override { bet = value; }
    int GetActivePaylines() override { return 3; }
    std::string GetPlayerID() override { return "player"; }

    // Input: the space bar spins.
    bool GetKey(int key) override { return (key == KEY_SPACE && spacePressed) || (keyHeld != 0 && key == keyHeld); }

    // Control: the development platform of the standard publisher, in a window that never changes.
    std::string GetRuntimePlatform() override { return "PROTOTYPE"; }
    std::string GetGamePublisher() override { return "VRX"; }
    std::string GetSubDirectory() override { return "PROTOTYPE"; }
    host::Rect GetWindowRect() override { return {0, 0, 1440, 900}; }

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

// Five scatters that award free spins, which win nothing and lead back from the last.
inline host::StageResult Trigger(int spins) {
    host::StageResult result = Spin(false);
    host::Act& act = result.acts[1];
    act.stops = {1, 1, 1, 1, 1};
    act.awards = {
        host::Award{.type = 1, .involved = {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}, .ofAKindCount = 5, .outcomeType = "ScatterRecord"}};
    act.nextStageKey = "Bonus";
    act.nextStageSpins = spins;
    return result;
}
inline List<host::StageResult> FreeSpins(int spins) {
    List<host::StageResult> stored;
    for (int spin = 1; spin <= spins; ++spin) stored.push_back(Spin(false));
    stored[spins].acts[1].nextStageKey = "Main";
    return stored;
}

// The states that the current stage passes through while the host plays frames, each once in a row.
inline std::vector<std::string> Play(MinimalHost& minimal, Game& game, int frames) {
    std::vector<std::string> states{std::string(host::CurrentStateName(game))};
    for (int frame = 0; frame < frames; ++frame) {
        minimal.Frame();
        const std::string_view state = host::CurrentStateName(game);
        if (states.back() != state) states.emplace_back(state);
    }
    return states;
}

}  // namespace rw::test
