// The major capture's results: in the free spins each symbol with the attribute "Major" that shows anywhere brings an award
// of its type on its cells, worth [features.MAJORCAPTURE.pays] bets for that symbol (0 where none is given), beside what the
// lines pay.
#include "devhost/DevHost.h"
#include "devhost/Evaluate.h"
#include "devhost/Pack.h"

namespace rw::dev {
namespace {

void Shape(PackSpin& spin) {
    if (spin.stage != "Bonus" || (spin.gaffe && spin.gaffe->result)) return;
    DevHost& host = spin.host;
    const Maths& maths = host.config.maths;
    for (host::Act& act : spin.result.acts) {
        const Picture picture = PictureOf(host.Reels(spin.stage), act);
        for (int symbol = 0; symbol < static_cast<int>(maths.symbols.size()); ++symbol) {
            if (!host.CheckSymbolAttr(spin.stage, symbol, "Major")) continue;
            host::Award award;
            for (int reel = 0; reel < static_cast<int>(picture.size()); ++reel)
                for (int row = 0; row < static_cast<int>(picture[reel].size()); ++row)
                    if (picture[reel][row] == symbol) award.involved.push_back({reel, row});
            if (award.involved.empty()) continue;
            award.type = symbol;
            award.ofAKindCount = award.involved.size();
            award.outcomeType = "ScatterRecord";
            award.win = host.RoundBet() * Money(spin.options.Int(Cat("pays.", maths.symbols[symbol]), 0));
            act.win += award.win;
            spin.result.win += award.win;
            act.awards.push_back(std::move(award));
        }
    }
}

const PackRegistration registration{{.layer = "features/MAJORCAPTURE", .shape = Shape}};

}  // namespace
}  // namespace rw::dev
