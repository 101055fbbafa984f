// The random-wilds respin family's results: some first acts of a spin turn random cells wild (devhost/packs/RandomWildCells.h,
// read from [features.QIM172]), in both stages, and the act that starts respins tells of them by an award of type -1, which
// stands in for the respins pack's trigger award.
#include "devhost/packs/RandomWildCells.h"
#include "features/RESPINS/Respins.h"

namespace rw::dev {
namespace {

bool IsRespinTrigger(const DevHost& host, const host::Award& award) {
    const auto found = award.type ? host.config.maths.attributes.find(*award.type) : host.config.maths.attributes.end();
    return found != host.config.maths.attributes.end() && found->second == "Respin" && award.outcomeType == "ScatterRecord";
}

// The trigger award as this host reports it, keeping the respins pack's win; one of no win where a gaffe forced the respins.
host::Award TakeTrigger(DevHost& host, host::Act& act) {
    host::Award trigger;
    for (int index = 1; index <= act.awards.size(); ++index)
        if (IsRespinTrigger(host, act.awards[index])) {
            trigger = act.awards.Remove(index);
            act.win -= trigger.win;
            break;
        }
    trigger.type = -1;
    return trigger;
}

void Shape(PackSpin& spin) {
    if ((spin.gaffe && spin.gaffe->result) || spin.result.acts.empty()) return;
    host::Act& first = spin.result.acts[1];
    const RespinAct* const respins = first.FindExt<RespinAct>();
    std::optional<host::Award> trigger;
    if (respins && respins->respinTriggered) trigger = TakeTrigger(spin.host, first);
    AddRandomWilds(spin, first);
    if (trigger) {
        first.win += trigger->win;
        first.awards.push_back(std::move(*trigger));
    }
    Total(spin.result);
}

const PackRegistration registration{{.layer = "families/QIM172", .shape = Shape, .shown = ShownConverted}};

}  // namespace
}  // namespace rw::dev
