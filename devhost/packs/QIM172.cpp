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

// The main act as this host answered it, with its awards: the game takes the carrier out of its own copy.
const host::Act* Answered(DevHost& host, std::string_view stage, const host::Act& act, bool& respinning) {
    const host::StageResult* const held = host.Result(stage);
    if (stage != "Main" || !held || host.spins().empty()) return nullptr;
    const host::StageResult& answered = host.spins().back().main;
    respinning = false;
    for (int index = 1; index <= held->acts.size() && index <= answered.acts.size(); ++index) {
        if (&held->acts[index] == &act) return &answered.acts[index];
        if (const RespinAct* const respins = answered.acts[index].FindExt<RespinAct>(); respins && respins->respinTriggered)
            respinning = true;
    }
    return nullptr;
}

// The award that the family takes as the random wilds' carrier, by its rule: the first zero-win award but the respin
// trigger (type -1) whose symbol, if it has one, lacks "Bonus", of any symbol during respins.
const host::Award* CarrierOf(DevHost& host, std::string_view stage, const host::Act& act, bool respinning) {
    for (const host::Award& award : act.awards) {
        if (award.win != 0 || award.type == -1) continue;
        if (!award.type || respinning || !host.CheckSymbolAttr(stage, *award.type, "Bonus")) return &award;
    }
    return nullptr;
}

// The act's picture with the random wilds that this host put there. A carrier that it did not make, which any zero-win
// award of a symbol without "Bonus" is to the family, turns its cells into symbol 0 all the same.
std::optional<int> ShownWithCarrier(DevHost& host, std::string_view stage, const host::Act& act, int reel, int row) {
    bool respinning = false;
    const host::Act* const answered = Answered(host, stage, act, respinning);
    const host::Award* const carrier = answered ? CarrierOf(host, stage, *answered, respinning) : nullptr;
    if (carrier && carrier->outcomeType != "ScatterTallex")
        for (const host::Cell& cell : carrier->involved)
            if (cell.reel == reel - 1 && cell.segment == row - 1) return 0;
    return ShownConverted(host, stage, act, reel, row);
}

void Shape(PackSpin& spin) {
    if ((spin.gaffe && spin.gaffe->result) || spin.result.acts.empty()) return;
    host::Act& first = spin.result.acts[1];
    const RespinAct* const respins = first.FindExt<RespinAct>();
    std::optional<host::Award> trigger;
    if (respins && respins->respinTriggered) trigger = TakeTrigger(spin.host, first);
    // The family turns every cell of the carrier wild, bonus symbols of a trigger included.
    AddRandomWilds(spin, first, KeptBonusCells::Left);
    if (trigger) {
        first.win += trigger->win;
        first.awards.push_back(std::move(*trigger));
    }
    Total(spin.result);
}

const PackRegistration registration{{.layer = "families/QIM172", .shape = Shape, .shown = ShownWithCarrier}};

}  // namespace
}  // namespace rw::dev
