#include "devhost/Pack.h"

#include <deque>

namespace rw::dev {
namespace {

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
    for (const Layer& layer : config.layers)
        for (const PackMaker& maker : Makers())
            if (maker.layer == layer.name && layer.only.empty()) found.push_back(&maker);
    for (const PackMaker& maker : Makers())
        if (!maker.component.empty()) found.push_back(&maker);
    return found;
}

}  // namespace rw::dev
