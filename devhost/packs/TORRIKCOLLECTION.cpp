// The torrik collection's results: every free spin lists the torriks in view (`TorrikCollected`), each with a priority
// that groups them in pairs by symbol; when the bonus has collected every torrik, the major (the first symbol of the
// attribute "TorrikMajor") transforms in the act that completed them, with the priority of that act's last group, and the
// act gives three more free spins as a retrigger.
#include "features/TORRIKCOLLECTION/TorrikCollection.h"

#include <set>

#include "core/Numbers.h"
#include "devhost/DevHost.h"
#include "devhost/Evaluate.h"
#include "devhost/Pack.h"

namespace rw::dev {
namespace {

// What the reels show lit at rest after an act: the torriks and majors presented so far in the bonus.
struct TorrikShown {
    std::set<int> torriks, majors;
};

std::set<int> Attributed(DevHost& host, std::string_view attribute) {
    std::set<int> symbols;
    for (int symbol = 0; symbol < static_cast<int>(host.config.maths.symbols.size()); ++symbol)
        if (host.CheckSymbolAttr("Bonus", symbol, attribute)) symbols.insert(symbol);
    return symbols;
}

double Priority(int torrik, int first) {
    return 1 + (torrik - first) / 2;
}

void Shape(PackSpin& spin) {
    if (spin.stage != "Bonus" || spin.result.acts.empty()) return;
    DevHost& host = spin.host;
    host::Act& act = spin.result.acts[1];
    const std::set<int> torriks = Attributed(host, "Torriks");
    const int major = host.GetSymbolAtAttributeIndex("Bonus", "TorrikMajor", 0);
    if (torriks.empty()) return;
    const int first = *torriks.begin();

    TorrikShown before;
    if (!host.BonusResults().empty())
        if (const TorrikShown* const earlier = host.BonusResults().back().acts[1].FindExt<TorrikShown>()) before = *earlier;

    std::vector<int> stops(act.stops.begin(), act.stops.end());
    std::set<int> inView;
    for (const std::vector<int>& column : PictureOf(host.Reels("Bonus"), stops))
        for (const int symbol : column)
            if (torriks.contains(symbol)) inView.insert(symbol);
    TorrikAct& fields = act.Ext<TorrikAct>();
    fields.TorrikCollected.emplace();
    for (const int torrik : inView) {
        fields.TorrikCollected->push_back(torrik);
        fields.TorrikCollectedPriority[torrik] = Priority(torrik, first);
    }

    TorrikShown& after = act.Ext<TorrikShown>() = before;
    after.torriks.insert(inView.begin(), inView.end());
    const bool completes = after.torriks.size() == torriks.size() && before.torriks.size() < torriks.size();
    if (!completes || major < 0 || after.majors.contains(major)) return;
    double last = 0;
    for (const int torrik : inView)
        if (!before.torriks.contains(torrik)) last = std::max(last, Priority(torrik, first));
    fields.MajorTransform = List<int>{major};
    fields.MajorTransformPriority[major] = last;
    after.majors.insert(major);
    if (act.nextStageKey == "Bonus") {
        act.nextStageSpins += 3;
    } else {
        act.nextStageKey = "Bonus";
        act.nextStageSpins = 3;
    }
}

// Presented torriks show lit on every reel, a transformed major from the second reel on.
std::optional<int> Shown(DevHost& host, std::string_view stage, const host::Act& act, int reel, int row) {
    const TorrikShown* const lit = act.FindExt<TorrikShown>();
    if (stage != "Bonus" || !lit) return std::nullopt;
    const std::vector<int>& strip = host.Reels(stage).strips[reel - 1];
    const int symbol = strip[Modulo(act.stops[reel] + row - 1, static_cast<int>(strip.size()))];
    const auto twin = [&](std::string_view attribute, std::string_view paired) {
        int position = 0;
        for (int earlier = 0; earlier < symbol; ++earlier) position += host.CheckSymbolAttr(stage, earlier, attribute);
        return host.GetSymbolAtAttributeIndex(stage, paired, position);
    };
    if (lit->torriks.contains(symbol)) return twin("Torriks", "TorrikUp");
    if (reel > 1 && lit->majors.contains(symbol)) return twin("TorrikMajor", "MajorUp");
    return std::nullopt;
}

const PackRegistration registration{{.layer = "features/TORRIKCOLLECTION", .shape = Shape, .shown = Shown}};

}  // namespace
}  // namespace rw::dev
