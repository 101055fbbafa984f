/*
 * Keeps the program's registry of feature pack makers and picks from it those that a configuration
 * gets. Makers enter through PackRegistration, and PackMakersOf returns pointers into the
 * registry. The win helpers bring the totals back in step after a maker has changed awards or
 * acts.
 */
#include "devhost/Pack.h"

#include <algorithm>
#include <deque>

#include "core/Text.h"

namespace rw::dev {
namespace {

// Built on first use, so that a registration in another file's static initialisation finds it
// ready. A deque keeps its elements in place as it grows, so pointers to makers stay valid.
std::deque<PackMaker>& Makers() {
    static std::deque<PackMaker> makers;
    return makers;
}

}  // namespace

int PackSpin::Setting(std::string_view key, int fallback) const {
    if (gaffe && gaffe->options.Has(key)) return gaffe->options.Int(key);
    return options.Int(key, fallback);
}

PackRegistration::PackRegistration(PackMaker maker) {
    Makers().push_back(maker);
}

void MultiplyAward(host::Award& award, int factor) {
    award.win = award.win * Money(factor);
}

void SumWins(host::StageResult& result) {
    for (host::Act& act : result.acts) {
        act.win = 0;
        for (const host::Award& award : act.awards) act.win += award.win;
    }
    Total(result);
}

void Total(host::StageResult& result) {
    result.win = 0;
    for (const host::Act& act : result.acts) result.win += act.win;
}

std::vector<const PackMaker*> PackMakersOf(const Config& config) {
    std::vector<const PackMaker*> found;
    const auto add = [&found](const PackMaker& maker) {
        // A maker that is reached by several routes, or by the flags of several stages, is listed
        // once, at its first place.
        if (std::find(found.begin(), found.end(), &maker) == found.end()) found.push_back(&maker);
    };
    // The outer loop runs over the layers, so their order decides, not that of registration.
    for (const Layer& layer : config.layers)
        for (const PackMaker& maker : Makers())
            if (maker.layer == layer.name && layer.only.empty()) add(maker);
    if (config.layers.front().name == "archive")
        for (const PackMaker& maker : Makers())
            for (const auto& [stage, maths] : config.maths.stages)
                if (!maker.mathsFlag.empty() && maths.flags.find(maker.mathsFlag) != std::string::npos) add(maker);
    for (std::size_t i = 0; i < config.makers.size(); ++i) {
        const std::string layer = "features/" + config.makers[i];
        const auto maker = std::find_if(Makers().begin(), Makers().end(), [&](const PackMaker& m) { return m.layer == layer; });
        if (maker == Makers().end())
            throw ConfigError(config.file, Cat("makers[", static_cast<int>(i), "]"),
                              Cat("the host has no maker for the pack \"", config.makers[i], "\""));
        add(*maker);
    }
    for (const PackMaker& maker : Makers())
        if (!maker.component.empty()) found.push_back(&maker);
    return found;
}

}  // namespace rw::dev
