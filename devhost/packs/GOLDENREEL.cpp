// The golden reel's results: in the free spins a reel may turn golden, and stays so until the bonus ends; every act maps
// symbol 1 to the split symbol (the first with the attribute "Split") on each golden reel, and pays what the picture shows
// once those cells have turned.
//
// [features.GOLDENREEL]: `chance` (that a free spin turns one more reel golden, 0.25 by default). Gaffe key: `golden`, for
// each free spin in turn, the reels from 1 that turn golden in it.
#include "common/Game.h"
#include "devhost/DevHost.h"
#include "devhost/Evaluate.h"
#include "devhost/Pack.h"

namespace rw::dev {
namespace {

int SplitSymbol(DevHost& host) {
    for (const auto& [symbol, attributes] : host.config.maths.attributes)
        if (host.CheckSymbolAttr("Bonus", symbol, "Split")) return symbol;
    Fail("[maths.attributes] gives no symbol the attribute \"Split\", which the golden reel needs");
}

// The reels, from 0, that the bonus's earlier spins turned golden.
std::vector<bool> GoldenSoFar(DevHost& host, int reels, int split) {
    std::vector<bool> golden(reels, false);
    if (!host.game()) return golden;
    for (const host::StageResult& spin : host.game()->StoredBonusSpins)
        for (const host::Act& act : spin.acts) {
            if (!act.replacement) continue;
            for (int reel = 1; reel <= std::min(reels, act.replacement->reels.size()); ++reel) {
                const auto found = act.replacement->reels[reel].find(1);
                if (found != act.replacement->reels[reel].end() && found->second == split) golden[reel - 1] = true;
            }
        }
    return golden;
}

void Shape(PackSpin& spin) {
    if (spin.stage != "Bonus") return;
    DevHost& host = spin.host;
    host::StageResult& result = spin.result;
    if (result.acts.size() != 1 || result.acts[1].stops.empty()) return;
    const StageMaths& reels = host.Reels(spin.stage);
    const int count = static_cast<int>(reels.strips.size());
    const int split = SplitSymbol(host);
    std::vector<bool> golden = GoldenSoFar(host, count, split);
    const int played = host.game() ? host.game()->StoredBonusSpins.size() + 1 : 1;

    if (spin.gaffe && spin.gaffe->options.Has("golden")) {
        const List<Tree>& turns = spin.gaffe->options.Items("golden");
        if (turns.Has(played))
            for (const Tree& reel : turns[played].Items())
                if (reel.Int() >= 1 && reel.Int() <= count) golden[reel.Int() - 1] = true;
    } else if (!spin.gaffe && host.uniform() < spin.options.Number("chance", 0.25)) {
        golden[std::min(count - 1, static_cast<int>(host.uniform() * count))] = true;
    }

    host::Act& before = result.acts[1];
    std::vector<int> stops(before.stops.begin(), before.stops.end());
    Picture picture = PictureOf(reels, stops);
    host::Act::Replacement replacement;
    for (int reel = 0; reel < count; ++reel) {
        std::map<int, int>& map = replacement.reels.push_back({});
        replacement.prev.push_back({});
        if (!golden[reel]) continue;
        map[1] = split;
        for (int& symbol : picture[reel])
            if (symbol == 1) symbol = split;
    }
    host::Act act = EvaluatePicture(host.config.maths, spin.stage, picture, host.RoundBet(), host.GetActivePaylines());
    for (const int stop : stops) act.stops.push_back(stop);
    act.nextStageKey = before.nextStageKey;
    act.nextStageSpins = before.nextStageSpins;
    act.replacement = std::move(replacement);
    result.acts[1] = std::move(act);
    result.win = result.acts[1].win;
}

const PackRegistration registration{{.layer = "features/GOLDENREEL", .shape = Shape}};

}  // namespace
}  // namespace rw::dev
