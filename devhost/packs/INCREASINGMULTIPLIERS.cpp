// The increasing-multipliers pack's results: each free spin pays its awards times the bonus total as it stands once the
// spin's own multiplier symbols have joined it, the total starting at the layout's STARTING_MULTIPLIER with the round's
// bonus. A multiplier symbol counts the digit that is the second character of its name (10 without one), or 1 on an edge
// reel where the layout's TYPE is "SINGLE".
#include "devhost/DevHost.h"
#include "devhost/Evaluate.h"
#include "devhost/Pack.h"

namespace rw::dev {
namespace {

constexpr std::string_view Config = "GAME_FEATURE.INCREASING_MULTIPLIER_CONFIG";

int Multipliers(const DevHost& host, const host::StageResult& result) {
    const bool single = host.config.layout.Is(Cat(Config, ".TYPE"), "SINGLE");
    int sum = 0;
    for (const host::Act& act : result.acts) {
        const Picture picture = PictureOf(host.Reels("Bonus"), act);
        for (std::size_t reel = 0; reel < picture.size(); ++reel)
            for (const int symbol : picture[reel]) {
                const auto attribute = host.config.maths.attributes.find(symbol);
                if (attribute == host.config.maths.attributes.end() || attribute->second != "Multiplier") continue;
                const std::string& name = host.config.maths.symbols[symbol];
                sum += single ? 1 : name.size() > 1 && std::isdigit(static_cast<unsigned char>(name[1])) ? name[1] - '0' : 10;
            }
    }
    return sum;
}

void Shape(PackSpin& spin) {
    DevHost& host = spin.host;
    if (spin.stage != "Bonus" || (spin.gaffe && spin.gaffe->result) || !host.config.layout.Is(Cat(Config, ".BONUS"), "TRUE")) return;
    int total = host.config.layout.Int(Cat(Config, ".STARTING_MULTIPLIER")) + Multipliers(host, spin.result);
    for (const host::StageResult& earlier : host.BonusResults()) total += Multipliers(host, earlier);
    for (host::Act& act : spin.result.acts)
        for (host::Award& award : act.awards) MultiplyAward(award, total);
    SumWins(spin.result);
}

const PackRegistration registration{{.layer = "features/INCREASINGMULTIPLIERS", .shape = Shape}};

}  // namespace
}  // namespace rw::dev
