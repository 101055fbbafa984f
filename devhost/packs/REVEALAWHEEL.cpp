// The reveal-a-wheel results: each feature symbol in the picture wins a wheel over its reel, an award without paylines whose
// type is the reel from 0 and whose win is the bet times a multiplier of [features.REVEALAWHEEL] `multipliers`, at random.
//
// Gaffe keys: `multipliers` gives the wheels' multipliers in turn; `stray_wheel = [type, multiplier]` adds a wheel award whose
// type names no reel, as a host may send.
#include "devhost/DevHost.h"
#include "devhost/Evaluate.h"
#include "devhost/Pack.h"

namespace rw::dev {
namespace {

bool IsFeature(const DevHost& host, int symbol) {
    return host.config.maths.Carries(symbol, "Feature");
}

const List<Tree>* Listed(const PackSpin& spin, std::string_view key) {
    if (spin.gaffe && spin.gaffe->options.Has(key)) return &spin.gaffe->options.Items(key);
    return spin.options.Has(key) ? &spin.options.Items(key) : nullptr;
}

void AddWheel(host::Act& act, int type, const Money& win, std::vector<host::Cell> cells) {
    host::Award& award = act.awards.push_back({});
    award.type = type;
    award.win = win;
    for (const host::Cell& cell : cells) award.involved.push_back(cell);
    award.ofAKindCount = static_cast<int>(cells.size());
    award.outcomeType = "ScatterRecord";
    act.win += win;
}

void Shape(PackSpin& spin) {
    DevHost& host = spin.host;
    const StageMaths& reels = host.Reels(spin.stage);
    const List<Tree>* const multipliers = Listed(spin, "multipliers");
    if (!multipliers || multipliers->empty()) Fail("[features.REVEALAWHEEL] needs `multipliers`, the wheels' multipliers");
    const bool forced = spin.gaffe && spin.gaffe->options.Has("multipliers");
    int wheels = 0;
    for (host::Act& act : spin.result.acts) {
        if (act.stops.empty()) continue;
        const Picture picture = PictureOf(reels, act);
        for (std::size_t reel = 0; reel < picture.size(); ++reel)
            for (std::size_t row = 0; row < picture[reel].size(); ++row) {
                if (!IsFeature(host, picture[reel][row])) continue;
                const int pick =
                    forced ? std::min(wheels, multipliers->size() - 1) : static_cast<int>(host.uniform() * multipliers->size());
                ++wheels;
                const Money win = host.RoundBet() * Money((*multipliers)[pick + 1].Int());
                AddWheel(act, static_cast<int>(reel), win, {{.reel = static_cast<int>(reel), .segment = static_cast<int>(row)}});
            }
        if (spin.gaffe && spin.gaffe->options.Has("stray_wheel") && spin.stage == "Main") {
            const List<Tree>& stray = spin.gaffe->options.Items("stray_wheel");
            AddWheel(act, stray[1].Int(), host.RoundBet() * Money(stray[2].Int()), {});
        }
    }
    Total(spin.result);
}

const PackRegistration registration{{.layer = "features/REVEALAWHEEL", .shape = Shape}};

}  // namespace
}  // namespace rw::dev
