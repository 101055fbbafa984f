// The collection award of the free games of QIM090: the free spin whose collection symbols complete the spelling meter (every
// element lit since the bonus began or since the last retrigger, which empties the meter) pays `award` bets as an award of no
// symbol (type -1), beside its other awards. [features.QIM090] or a gaffe gives `award`, 10 by default.
#include <set>

#include "core/Text.h"
#include "devhost/DevHost.h"
#include "devhost/Evaluate.h"
#include "devhost/Pack.h"

namespace rw::dev {
namespace {

int LayoutInt(DevHost& host, std::string_view path) {
    return static_cast<int>(host.config.layout.Find(Cat("GAME_FEATURE.COLLECTION.", path)).Number({}, 0));
}

// The elements that the act's collection symbols light.
void Light(DevHost& host, const host::Act& act, int first, std::set<int>& lit) {
    for (const std::vector<int>& column : PictureOf(host.Reels("Bonus"), act))
        for (const int symbol : column)
            if (host.CheckSymbolAttr("Bonus", symbol, "Collection")) lit.insert(symbol - first + 1);
}

bool Complete(const std::set<int>& lit, int elements) {
    for (int element = 1; element <= elements; ++element)
        if (!lit.contains(element)) return false;
    return elements > 0;
}

// Whether this act completes the meter: it is complete after the act and was not before it.
bool CompletesMeter(DevHost& host, const host::Act& current) {
    const std::string id(host.config.layout.Find("GAME_FEATURE.COLLECTION.METER_ID").Text({}, ""));
    const int elements = LayoutInt(host, Cat(id, ".NUM_ELEMENTS")), first = LayoutInt(host, "SYMBOL_INDEX_START");
    std::set<int> lit;
    for (const host::StageResult& result : host.BonusResults())
        for (const host::Act& act : result.acts) {
            Light(host, act, first, lit);
            if (act.nextStageKey == "Bonus") lit.clear();
        }
    if (Complete(lit, elements)) return false;
    Light(host, current, first, lit);
    return Complete(lit, elements);
}

void Shape(PackSpin& spin) {
    if (spin.stage != "Bonus" || spin.result.acts.empty()) return;
    DevHost& host = spin.host;
    host::Act& act = spin.result.acts[1];
    if (!CompletesMeter(host, act)) return;
    const Money paid = host.RoundBet() * Money(spin.Setting("award", 10));
    act.awards.push_back({.win = paid, .type = -1, .outcomeType = "ScatterRecord"});
    act.win += paid;
    spin.result.win += paid;
}

const PackRegistration registration{{.layer = "families/QIM090", .shape = Shape}};

}  // namespace
}  // namespace rw::dev
