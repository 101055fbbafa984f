// The expanding-wilds pack's results: in a stage whose layout enables the pack, every resting symbol with the layout's trigger
// attribute grows as its direction says (LEFT: the rightmost of its row, to reel 2; RIGHT: the leftmost of its row, to the
// last reel; VERTICAL: down its reel). Where the layout converts the covered cells, the act's line awards are those of the
// picture with the wild in them, as the reels then show it; its scatters stay those of the stops.
#include "core/Text.h"
#include "devhost/DevHost.h"
#include "devhost/Evaluate.h"
#include "devhost/Pack.h"

namespace rw::dev {
namespace {

constexpr std::string_view Tag = "GAME_FEATURE.EXPANDING_WILDS_CONFIG";

struct Rules {
    std::string direction;
    std::string trigger;
    int wild = -1;
    // CONVERT_FIRST_SEGMENT_TO_WILD: the cell at the end reel shows this symbol plus the expansion.
    std::optional<int> countedBase;
};

// The stage's rules; none where the pack does not convert there.
std::optional<Rules> RulesOf(DevHost& host, std::string_view stage) {
    const Tree& layout = host.config.layout;
    if (!layout.Is(Cat(Tag, ".", stage == "Bonus" ? "BONUS" : "MAIN"), "TRUE") || !layout.Is(Cat(Tag, ".CONVERT_SEGMENTS_TO_WILD"), "TRUE"))
        return std::nullopt;
    Rules rules;
    const std::string type(layout.Text(Cat(Tag, ".TYPE"), ""));
    rules.direction = ToUpper(layout.Text(Cat(Tag, ".", type, ".DIRECTION"), ""));
    rules.trigger = layout.Text(Cat(Tag, ".SYMBOL_ATTR_TO_TRIGGER"), "");
    rules.wild = host.GetSymbolAtAttributeIndex(stage, layout.Text(Cat(Tag, ".SYMBOL_ATTR_TO_CONVERT"), ""), 0);
    if (rules.wild < 0) Fail("{}.SYMBOL_ATTR_TO_CONVERT names an attribute that no symbol has", Tag);
    if (rules.direction != "VERTICAL" && layout.Is(Cat(Tag, ".CONVERT_FIRST_SEGMENT_TO_WILD"), "TRUE"))
        rules.countedBase = host.GetSymbolAtAttributeIndex(stage, layout.Text(Cat(Tag, ".FIRST_SYMBOL_BASE_ATTR"), ""), 0);
    return rules;
}

// The picture as the reels show it once the expansions have converted their cells.
Picture Converted(DevHost& host, std::string_view stage, const Rules& rules, Picture picture) {
    const Picture resting = picture;
    const int reels = static_cast<int>(picture.size());
    const auto triggers = [&](int reel, int row) { return host.CheckSymbolAttr(stage, resting[reel][row], rules.trigger); };
    for (int reel = 0; reel < reels; ++reel)
        for (int row = 0; row < static_cast<int>(picture[reel].size()); ++row) {
            if (!triggers(reel, row)) continue;
            if (rules.direction == "VERTICAL") {
                for (int& symbol : picture[reel]) symbol = rules.wild;
                continue;
            }
            const bool left = rules.direction == "LEFT";
            bool outgrown = false;
            for (int other = left ? reel + 1 : reel - 1; other >= 0 && other < reels; other += left ? 1 : -1)
                outgrown = outgrown || (row < static_cast<int>(resting[other].size()) && triggers(other, row));
            // A leftward trigger on the first reel has nowhere to grow.
            if (outgrown || (left && reel == 0)) continue;
            const int end = left ? 1 : reels - 1;
            for (int covered = reel; covered != end + (left ? -1 : 1); covered += left ? -1 : 1) picture[covered][row] = rules.wild;
            if (rules.countedBase && *rules.countedBase >= 0) picture[end][row] = *rules.countedBase + std::abs(end - reel);
        }
    return picture;
}

void Shape(PackSpin& spin) {
    DevHost& host = spin.host;
    const std::optional<Rules> rules = RulesOf(host, spin.stage);
    if (!rules) return;
    for (host::Act& act : spin.result.acts) {
        const Picture picture = PictureOf(host.Reels(spin.stage), act);
        const Picture shown = Converted(host, spin.stage, *rules, picture);
        if (shown == picture) continue;
        PayShownPicture(host.config.maths, spin.stage, act, shown, host.RoundBet(), host.GetActivePaylines());
    }
    Total(spin.result);
}

std::optional<int> Shown(DevHost& host, std::string_view stage, const host::Act& act, int reel, int row) {
    const std::optional<Rules> rules = RulesOf(host, stage);
    if (!rules) return std::nullopt;
    const Picture picture = PictureOf(host.Reels(stage), act);
    const Picture shown = Converted(host, stage, *rules, picture);
    if (reel < 1 || reel > static_cast<int>(shown.size()) || row < 1 || row > static_cast<int>(shown[reel - 1].size())) return std::nullopt;
    const int symbol = shown[reel - 1][row - 1];
    return symbol == picture[reel - 1][row - 1] ? std::nullopt : std::optional(symbol);
}

const PackRegistration registration{{.layer = "features/EXPANDINGWILDS", .shape = Shape, .shown = Shown}};

}  // namespace
}  // namespace rw::dev
