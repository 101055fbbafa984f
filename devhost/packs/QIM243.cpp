// The wheel family's results: the bonus symbols' scatter record that pays a tier of the wheel carries, as its count, the
// tier's index in the layout (GAME_FEATURE.PROGRESSIVES.<tier> INDEX) plus one, whatever the number of symbols that
// landed; the wheel stops on the wedge of that index. A scatter pay that matches no tier keeps the symbols' count. A gaffe's
// whole result is the host's answer as it stands, its counts included: the wheel may show another tier than it pays.
#include <array>
#include <string_view>

#include "devhost/DevHost.h"
#include "devhost/Pack.h"

namespace rw::dev {
namespace {

// The tiers that a scatter record can pay, by their layout tags.
constexpr std::array<std::string_view, 3> CreditTiers = {"MINOR", "MAJOR", "GRAND"};

void Shape(PackSpin& spin) {
    if (spin.stage != "Main" || (spin.gaffe && spin.gaffe->result)) return;
    DevHost& host = spin.host;
    const Money bet = host.GetBet();
    for (host::Act& act : spin.result.acts)
        for (host::Award& award : act.awards) {
            if (award.type != host.config.maths.scatter || award.outcomeType != "ScatterRecord") continue;
            for (const std::string_view tier : CreditTiers) {
                const std::string tag = Cat("GAME_FEATURE.PROGRESSIVES.", tier);
                if (award.win != bet * Money(host.GetSceneInt(tag, "VALUE"))) continue;
                award.ofAKindCount = host.GetSceneInt(tag, "INDEX") + 1;
                break;
            }
        }
}

const PackRegistration registration{{.layer = "families/QIM243", .shape = Shape}};

}  // namespace
}  // namespace rw::dev
