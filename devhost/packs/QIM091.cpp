// The multiplier collection of the free spins of QIM091: each free spin's collection record carries the activators (its
// collection symbols) collected in the bonus so far, and the free spin whose symbols raise the multiplier pays a bonus
// multiplier award of `award` bets, an award of no symbol (type -1). [features.QIM091] or a gaffe gives `award`, 5 by default.
#include "devhost/DevHost.h"
#include "devhost/Evaluate.h"
#include "devhost/Pack.h"
#include "features/COLLECTION/CollectionImplementations/Implementations.h"

namespace rw::dev {
namespace {

int Activators(DevHost& host, const host::Act& act) {
    int count = 0;
    for (const std::vector<int>& column : PictureOf(host.Reels("Bonus"), act))
        for (const int symbol : column) count += host.CheckSymbolAttr("Bonus", symbol, "Collection") ? 1 : 0;
    return count;
}

double Multiplier(const host::Act& act) {
    const CollectionAct* const collection = act.FindExt<CollectionAct>();
    return collection && collection->collection && collection->collection->multiplier ? *collection->collection->multiplier : 1;
}

void Shape(PackSpin& spin) {
    if (spin.stage != "Bonus" || spin.result.acts.empty()) return;
    DevHost& host = spin.host;
    host::Act& act = spin.result.acts[1];
    int activators = Activators(host, act);
    double before = 1;
    for (const host::StageResult& result : host.BonusResults())
        for (const host::Act& played : result.acts) {
            activators += Activators(host, played);
            before = Multiplier(played);
        }
    std::optional<CollectionAct::Record>& record = act.Ext<CollectionAct>().collection;
    if (!record) record.emplace();
    record->activators = activators;
    if (!(Multiplier(act) > before)) return;
    const Money paid = host.RoundBet() * Money(spin.Setting("award", 5));
    act.awards.push_back({.win = paid, .type = -1, .outcomeType = "ScatterRecord"});
    act.win += paid;
    spin.result.win += paid;
}

const PackRegistration registration{{.layer = "families/QIM091", .shape = Shape}};

}  // namespace
}  // namespace rw::dev
