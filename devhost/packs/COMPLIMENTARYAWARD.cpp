// The complimentary award's results: the free spin that ends the bonus pays, in its last act, an award of type -1 worth one
// bet for each explode of the bonus: each act, without another stage to lead to, whose awards the game presents. On a
// publisher with experience the free spins' acts with awards carry the player's experience, and that last act also the
// experience that the award would bring.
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
    if (!host.RAZ())
        for (host::Act& act : result.acts)
            if (!act.awards.empty()) {
                act.playerXP = host.GetPlayerXP();
                act.gameXP = host.GetGameXP();
            }
    host::Act& last = result.acts[result.acts.size()];
    // The free spins of this round so far; the award comes with the last that the bonus has.
    const List<host::StageResult>& earlier = host.BonusResults();
    if (last.nextStageKey != "Main" || earlier.size() + 1 < host.TotalSpins("Bonus")) return;
    int explodes = Explodes(result);
    for (const host::StageResult& played : earlier) explodes += Explodes(played);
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
