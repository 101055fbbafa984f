// The mystery stacks' results: the mystery symbol (the one with the attribute "Replacement") stands, in each act, for one
// symbol that the act's replacement maps name on every reel; some reels that show it are mysterious (`bonusMajor`, a bit a
// reel), and land on the mystery symbol until the reveal. The act pays what the picture shows once replaced. A cell that an
// earlier maker turned wild stays wild, as the game's random wilds cover a mystery cell before any reveal.
//
// [features.MYSTERYSTACKS]: `symbols` (the symbols a mystery may stand for, the majors by default), `chance` (that a reel
// showing the mystery symbol is mysterious, 0.7 by default). Gaffe keys: `mystery_symbol` (what the mystery stands for),
// `mystery_reels` (the bit mask itself, 0 for none).
#include "features/MYSTERYSTACKS/MysteryStacks.h"

#include "devhost/DevHost.h"
#include "devhost/Evaluate.h"
#include "devhost/Pack.h"
#include "devhost/packs/RandomWildCells.h"

namespace rw::dev {
namespace {

// Which cells of the act are mystery cells: those that the act's stops land on the mystery symbol. What they show at rest
// is the act's converted picture.
struct MysteryShown {
    int mystery = -1;
};

int MysterySymbol(DevHost& host) {
    for (const auto& [symbol, attributes] : host.config.maths.attributes)
        if (host.CheckSymbolAttr("Main", symbol, "Replacement")) return symbol;
    Fail("[maths.attributes] gives no symbol the attribute \"Replacement\", which the mystery stacks need");
}

int Chosen(PackSpin& spin) {
    DevHost& host = spin.host;
    if (spin.gaffe && spin.gaffe->options.Has("mystery_symbol")) {
        const int symbol = host.config.maths.SymbolIndex(spin.gaffe->options.Text("mystery_symbol"));
        if (symbol < 0) Fail("the gaffe's mystery_symbol \"{}\" is no symbol", spin.gaffe->options.Text("mystery_symbol"));
        return symbol;
    }
    List<int> candidates;
    for (const Tree& name : spin.options.Items("symbols")) candidates.push_back(host.config.maths.SymbolIndex(name.Text()));
    if (candidates.empty())
        for (const std::string_view name : {"M1", "M2", "M3", "M4"}) candidates.push_back(host.config.maths.SymbolIndex(name));
    return candidates[1 + std::min(candidates.size() - 1, static_cast<int>(host.uniform() * candidates.size()))];
}

void Shape(PackSpin& spin) {
    DevHost& host = spin.host;
    host::StageResult& result = spin.result;
    if (result.acts.size() != 1 || result.acts[1].stops.empty()) return;
    const StageMaths& reels = host.Reels(spin.stage);
    const int mystery = MysterySymbol(host), hidden = Chosen(spin);
    host::Act& before = result.acts[1];
    std::vector<int> stops(before.stops.begin(), before.stops.end());
    const Picture landed = PictureOf(reels, stops);
    const ConvertedPicture* const converted = before.FindExt<ConvertedPicture>();
    Picture picture = converted ? converted->picture : landed;

    long long mask = 0;
    for (int reel = 0; reel < static_cast<int>(picture.size()); ++reel) {
        bool shows = false;
        for (std::size_t row = 0; row < picture[reel].size(); ++row) {
            if (landed[reel][row] != mystery) continue;
            shows = true;
            if (picture[reel][row] == mystery) picture[reel][row] = hidden;
        }
        if (shows && host.uniform() < spin.options.Number("chance", 0.7)) mask |= 1LL << reel;
    }
    if (spin.gaffe && spin.gaffe->options.Has("mystery_reels")) mask = spin.gaffe->options.Int("mystery_reels");

    host::Act act = EvaluatePicture(host.config.maths, spin.stage, picture, host.RoundBet(), host.GetActivePaylines());
    for (const int stop : stops) act.stops.push_back(stop);
    act.nextStageKey = before.nextStageKey;
    act.nextStageSpins = before.nextStageSpins;
    host::Act::Replacement& replacement = act.replacement.emplace();
    for (std::size_t reel = 0; reel < picture.size(); ++reel) {
        replacement.reels.push_back({{mystery, hidden}});
        replacement.prev.push_back({{mystery, hidden}});
    }
    for (const host::Award& award : before.awards)
        if (IsWildCarrier(award)) act.awards.push_back(award);
    act.Ext<MysteryStacksAct>().bonusMajor = mask;
    act.Ext<MysteryShown>() = {.mystery = mystery};
    act.Ext<ConvertedPicture>().picture = std::move(picture);
    result.acts[1] = std::move(act);
    result.win = result.acts[1].win;
}

// A mystery cell shows the hidden symbol at rest, whether it turned while spinning or in the reveal, or the wild that covers it.
std::optional<int> Shown(DevHost& host, std::string_view stage, const host::Act& act, int reel, int row) {
    const MysteryShown* const shown = act.FindExt<MysteryShown>();
    if (!shown || reel > act.stops.size()) return std::nullopt;
    if (host.GetSymbolFromReel(stage, reel, act.stops[reel] + row) != shown->mystery) return std::nullopt;
    return ShownConverted(host, stage, act, reel, row);
}

const PackRegistration registration{{.layer = "features/MYSTERYSTACKS", .shape = Shape, .shown = Shown}};

}  // namespace
}  // namespace rw::dev
