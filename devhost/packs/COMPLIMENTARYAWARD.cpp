// The complimentary award's results: the free spin that ends the bonus pays, in its last act, an award of type -1 worth one
// bet for each explode of the bonus: each act, without another stage to lead to, whose awards the game presents. On a
// publisher with experience that act also carries the experience that the award would bring.
#include "devhost/DevHost.h"
#include "devhost/Pack.h"

namespace rw::dev {
namespace {

int Explodes(const host::StageResult& result) {
    int explodes = 0;
    for (const host::Act& act : result.acts) explodes += !act.nextStageKey && !act.awards.empty();
    return explodes;
}

void Shape(PackSpin& spin) {
    if (spin.stage != "Bonus" || (spin.gaffe && spin.gaffe->result)) return;
    DevHost& host = spin.host;
    host::StageResult& result = spin.result;
    host::Act& last = result.acts[result.acts.size()];
    if (last.nextStageKey != "Main") return;
    int explodes = Explodes(result);
    if (!host.spins().empty())
        for (const host::StageResult& earlier : host.spins().back().bonus) explodes += Explodes(earlier);
    host::Award award;
    award.type = -1;
    award.win = host.RoundBet() * Money(explodes);
    last.awards.push_back(award);
    last.win += award.win;
    result.win += award.win;
    if (!host.RAZ()) {
        last.playerXP = host.GetPlayerXP() + award.win;
        last.gameXP = host.GetGameXP() + award.win;
    }
}

const PackRegistration registration{{.layer = "features/COMPLIMENTARYAWARD", .shape = Shape}};

}  // namespace
}  // namespace rw::dev
