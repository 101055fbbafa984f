// The superstack family's free games: the host evaluates them on the superstack's reels alone. Each free-game act gives one
// stop per superstack reel, its awards count reels from the superstack's first, and `WYSIWYGData` gives every strip
// position of those reels a credit value (every fifth position none), a multiple of the bet that the values show only.
// The other reels do not spin: they keep the trigger spin's symbols.
//
// [features.QIM192]: `values`, the multiples of the bet that the values take in turn along a strip (1, 2, 5 and 10 by default).
#include <algorithm>

#include "core/Numbers.h"
#include "devhost/DevHost.h"
#include "devhost/Evaluate.h"
#include "devhost/Pack.h"
#include "features/SCATTERTALLEX/ScatterTallex.h"

namespace rw::dev {
namespace {

constexpr int MinimumWidth = 3;

// What the host keeps of a free-game act: the strips of the superstack's reels, which its reels from 1 spin on.
struct SuperstackAct {
    std::vector<std::vector<int>> strips;
};

struct Range {
    int first = 0, width = 0;  // first from 0
};

bool IsMajor(const DevHost& host, int symbol) {
    const auto found = host.config.maths.attributes.find(symbol);
    return found != host.config.maths.attributes.end() && found->second == "Major";
}

// The last run of three or more adjacent reels each full of one major symbol in the main stage's last act, as the game's
// stack check finds it; none without one.
Range Superstack(DevHost& host) {
    const host::StageResult* const main = host.Result("Main");
    if (!main || main->acts.empty()) return {};
    const Picture picture = PictureOf(host.Reels("Main"), main->acts[main->acts.size()]);
    Range found, run;
    int running = -1;
    for (int reel = 0; reel <= static_cast<int>(picture.size()); ++reel) {
        int stack = -1;
        if (reel < static_cast<int>(picture.size()) && !picture[reel].empty()) {
            const int top = host.GetBasicSymbolType(picture[reel][0]);
            const bool full =
                std::all_of(picture[reel].begin(), picture[reel].end(), [&](int s) { return host.GetBasicSymbolType(s) == top; });
            if (full && IsMajor(host, picture[reel][0])) stack = top;
        }
        if (stack >= 0 && stack == running) {
            ++run.width;
            continue;
        }
        if (running >= 0 && run.width >= MinimumWidth) found = run;
        run = {reel, 1};
        running = stack;
    }
    return found;
}

void Shape(PackSpin& spin) {
    if (spin.stage != "Bonus") return;
    const Range range = Superstack(spin.host);
    if (range.width == 0) return;
    std::vector<int> multiples;
    if (spin.options.Has("values"))
        for (const Tree& each : spin.options.Items("values")) multiples.push_back(each.Int());
    if (multiples.empty()) multiples = {1, 2, 5, 10};
    const StageMaths& reels = spin.host.Reels("Bonus");
    for (host::Act& act : spin.result.acts) {
        if (act.stops.size() < range.first + range.width) continue;
        List<int> stops;
        for (int reel = range.first + 1; reel <= range.first + range.width; ++reel) stops.push_back(act.stops[reel]);
        act.stops = std::move(stops);
        // Only what lies on the superstack's reels pays, counted from its first reel.
        List<host::Award> awards;
        for (host::Award& award : act.awards) {
            const bool inside = std::all_of(award.involved.begin(), award.involved.end(), [&](const host::Cell& cell) {
                return cell.reel >= range.first && cell.reel < range.first + range.width;
            });
            if (!inside) continue;
            for (host::Cell& cell : award.involved) cell.reel -= range.first;
            awards.push_back(std::move(award));
        }
        act.awards = std::move(awards);
        act.win = 0;
        for (const host::Award& award : act.awards) act.win += award.win;
        act.Ext<SuperstackAct>().strips.assign(reels.strips.begin() + range.first, reels.strips.begin() + range.first + range.width);
        List<List<std::string>>& values = act.Ext<ScatterTallexAct>().WYSIWYGData.emplace();
        for (int reel = range.first; reel < range.first + range.width; ++reel) {
            List<std::string>& strip = values.push_back({});
            for (std::size_t position = 0; position < reels.strips[reel].size(); ++position)
                strip.push_back(
                    position % 5 == 4 ? "" : (spin.host.RoundBet() * Money(multiples[(position + reel) % multiples.size()])).ToText());
        }
    }
    Total(spin.result);
}

std::optional<int> StripSymbol(const host::Act& act, int reel, int position) {
    const SuperstackAct* const kept = act.FindExt<SuperstackAct>();
    if (!kept || reel < 1 || reel > static_cast<int>(kept->strips.size()) || kept->strips[reel - 1].empty()) return std::nullopt;
    const std::vector<int>& strip = kept->strips[reel - 1];
    return strip[Modulo(position - 1, static_cast<int>(strip.size()))];
}

const PackRegistration registration{{.layer = "families/QIM192", .shape = Shape, .stripSymbol = StripSymbol}};

}  // namespace
}  // namespace rw::dev
