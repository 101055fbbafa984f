// The stacks pack's results: some spins land a stack of one symbol over the first reels, every visible cell of each, so that
// the symbol wins across them and the stack check finds a superstack; the act is evaluated again from its new stops.
//
// [features.STACKS]: `symbol` (the stacked symbol, "M1" by default; its strips need a run as tall as the window), `chance` (of
// a random spin landing a stack, 0.2 by default). Gaffe keys: `stack_width`, the reels that the stack covers (0: none), and
// `symbol`, the stacked symbol of its spin.
#include <algorithm>

#include "core/Numbers.h"
#include "devhost/DevHost.h"
#include "devhost/Evaluate.h"
#include "devhost/Pack.h"
#include "devhost/packs/Stacked.h"

namespace rw::dev {
namespace {

// The first stop whose window the symbol fills, or the first whose top row lacks it.
std::optional<int> StopWhere(const std::vector<int>& strip, int rows, int symbol, bool filled) {
    const int length = static_cast<int>(strip.size());
    for (int stop = 0; stop < length; ++stop) {
        bool full = true;
        for (int row = 0; row < rows; ++row) full = full && strip[Modulo(stop + row, length)] == symbol;
        if (filled ? full : strip[stop] != symbol) return stop;
    }
    return std::nullopt;
}

void Shape(PackSpin& spin) {
    LandStack(spin, StackSymbol(spin, "symbol", "M1"), StackWidth(spin, "stack_width", 0.2, 3));
}

}  // namespace

void LandStack(PackSpin& spin, int symbol, int width) {
    DevHost& host = spin.host;
    host::StageResult& result = spin.result;
    if (width <= 0 || result.acts.size() != 1 || result.acts[1].stops.empty()) return;
    const StageMaths& reels = host.Reels(spin.stage);
    const int count = static_cast<int>(reels.strips.size());
    const host::Act& before = result.acts[1];
    std::vector<int> stops(before.stops.begin(), before.stops.end());
    for (int reel = 0; reel < count && reel <= width; ++reel) {
        const std::optional<int> stop = StopWhere(reels.strips[reel], reels.rows, symbol, reel < width);
        if (stop)
            stops[reel] = *stop;
        else if (reel < width)
            Fail("reel {} of the {} stage has no run of {} as tall as the window", reel + 1, spin.stage, host.config.maths.symbols[symbol]);
    }
    host::Act act = Evaluate(host.config.maths, spin.stage, stops, host.RoundBet(), host.GetActivePaylines());
    if ((act.nextStageKey == "Bonus") != (before.nextStageKey == "Bonus")) return;
    act.nextStageKey = before.nextStageKey;
    act.nextStageSpins = before.nextStageSpins;
    result.acts[1] = std::move(act);
    result.win = result.acts[1].win;
}

int StackWidth(PackSpin& spin, std::string_view gaffeKey, double chance, int least) {
    DevHost& host = spin.host;
    const int reels = static_cast<int>(host.Reels(spin.stage).strips.size());
    if (spin.gaffe && spin.gaffe->options.Has(gaffeKey)) return std::clamp(spin.gaffe->options.Int(gaffeKey), 0, reels);
    if (spin.gaffe || host.uniform() >= spin.options.Number("chance", chance)) return 0;
    return least + std::min(reels - least, static_cast<int>(host.uniform() * (reels - least + 1)));
}

int StackSymbol(const PackSpin& spin, std::string_view key, std::string_view fallback) {
    const bool forced = spin.gaffe && spin.gaffe->options.Has(key);
    const std::string_view name = forced ? spin.gaffe->options.Text(key) : spin.options.Text(key, fallback);
    const int symbol = spin.host.config.maths.SymbolIndex(name);
    if (symbol < 0) Fail("[features] {} \"{}\" is no symbol", key, name);
    return symbol;
}

namespace {

const PackRegistration registration{{.layer = "features/STACKS", .shape = Shape}};

}  // namespace
}  // namespace rw::dev
