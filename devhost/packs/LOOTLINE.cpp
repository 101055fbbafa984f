// The loot line's results. Symbols with the layout's LOOT_LINE_SYMBOL_ATTR are loot forms: the loot form of symbol b is
// b + LL_SYMBOL_OFFSET, and it pays on the lines as b. Each act lists its loot symbols, reel by reel and top to bottom
// (`LootLine`). The line is the chain of entries from the first that hold its base symbol; the loot form of symbol 0 stands
// for any, and a chain that it leads takes the next symbol's. A chain of `least` or more pays the base symbol's pay for its length, in bet
// units, times `multiplier` (`LootLineWin`), as an award without cells whose ofAKindCount is the chain's length.
//
// [features.LOOTLINE]: `least` (3 by default), `multiplier` (1 by default).
#include "features/LOOTLINE/LootLine.h"

#include "devhost/DevHost.h"
#include "devhost/Evaluate.h"
#include "devhost/Pack.h"

namespace rw::dev {
namespace {

const Tree& Config(const DevHost& host) {
    return host.config.layout.At("GAME_FEATURE").At("LOOT_LINE_CONFIG");
}

long long PayOf(const Maths& maths, int symbol, int count) {
    const auto found = maths.pays.find(symbol);
    if (found == maths.pays.end() || found->second.empty()) return 0;
    return found->second[std::min<std::size_t>(count, found->second.size()) - 1];
}

void Shape(PackSpin& spin) {
    if (spin.gaffe && spin.gaffe->result) return;
    DevHost& host = spin.host;
    const Maths& maths = host.config.maths;
    const StageMaths& reels = host.Reels(spin.stage);
    const std::string attribute(Config(host).Text("LOOT_LINE_SYMBOL_ATTR"));
    const int offset = static_cast<int>(Config(host).Number("LL_SYMBOL_OFFSET"));
    const int least = spin.options.Int("least", 3), multiplier = spin.options.Int("multiplier", 1);
    spin.result.win = 0;
    for (host::Act& act : spin.result.acts) {
        Picture picture = PictureOf(reels, act);
        List<LootEntry> line;
        for (int reel = 0; reel < static_cast<int>(picture.size()); ++reel)
            for (int row = 0; row < static_cast<int>(picture[reel].size()); ++row)
                if (host.CheckSymbolAttr(spin.stage, picture[reel][row], attribute)) {
                    picture[reel][row] -= offset;
                    line.push_back({.symbol = picture[reel][row], .position = {reel, row}});
                }
        // The lines pay the loot forms as their base symbols; the act keeps its stops.
        host::Act evaluated = EvaluatePicture(maths, spin.stage, picture, host.RoundBet(), host.GetActivePaylines());
        act.awards = std::move(evaluated.awards);
        if (spin.stage == "Main") {
            act.JackpotCreditsValue = evaluated.JackpotCreditsValue;
            act.jackpotPairs = evaluated.jackpotPairs;
        }
        act.win = evaluated.win;
        int chain = 0, symbol = -1;
        for (const LootEntry& entry : line) {
            if (chain > 0 && symbol != 0 && entry.symbol != 0 && entry.symbol != symbol) break;
            if (chain == 0 || symbol == 0) symbol = entry.symbol;
            ++chain;
        }
        LootAct& fields = act.Ext<LootAct>();
        fields.LootLine = line;
        fields.LootLineWin = Money();
        if (chain >= least) {
            host::Award& award = act.awards.push_back({});
            award.type = symbol;
            award.ofAKindCount = chain;
            award.outcomeType = "LootLine";
            award.win = host.RoundBet() / Money(reels.betUnits) * Money(PayOf(maths, symbol, chain) * multiplier);
            award.Ext<LootAward>().ChangeToDisp = true;
            fields.LootLineWin = award.win;
            act.win += award.win;
        }
        spin.result.win += act.win;
    }
}

// A loot symbol shows as its base symbol, under the overlay.
std::optional<int> Shown(DevHost& host, std::string_view stage, const host::Act& act, int reel, int row) {
    const Picture picture = PictureOf(host.Reels(stage), act);
    const int symbol = picture.at(reel - 1).at(row - 1);
    if (!host.CheckSymbolAttr(stage, symbol, Config(host).Text("LOOT_LINE_SYMBOL_ATTR"))) return std::nullopt;
    return symbol - static_cast<int>(Config(host).Number("LL_SYMBOL_OFFSET"));
}

const PackRegistration registration{{.layer = "features/LOOTLINE", .shape = Shape, .shown = Shown}};

}  // namespace
}  // namespace rw::dev
