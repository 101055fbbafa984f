// The super-symbol pack's results. Reels that SUPERSYMBOLREEL groups spin as one, so they get the stop of their first reel.
// A strip marks a super symbol's top-left cell with a symbol of its own, and the cells it covers with the filler, aligned
// across the group; the act names, per marked position, the super symbol shown there (BigReelReplacement), and the awards are
// those of the picture with every covered cell showing the super symbol's own symbol.
//
// [features.SUPERSYMBOLS]
// symbols = ["M1", "M2"]     # what super symbols show, chosen by position and stop
// A gaffe's `super = "M1"` makes every super symbol of its spin show that symbol.
// On the older base, whose reels have no big reels, the act's replacement turns each mark on its reel into the super
// symbol's code itself: there each reel's marks are of one super symbol.
// rest_whole = true            # the game puts broken-up super symbols back when the win cycle ends
// marks_at_indicator = true    # strip values at or above the indicator threshold are marks too (else the game's own)
#include "features/SUPERSYMBOLS/SuperSymbols.h"

#include <map>

#include "devhost/DevHost.h"
#include "devhost/Evaluate.h"
#include "devhost/Pack.h"

namespace rw::dev {
namespace {

// A covered cell: the strip position (from 0) and reel (from 0) of its indicator, the size and the shown symbol.
struct Cover {
    int reel = 0, position = 0;
    SuperSize size;
    int symbol = 0;
};

struct Layout {
    int indicator = 10000, filler = -1;
    std::string groups;
    bool marksAtIndicator = false;
    char Digit(int reel) const { return reel < static_cast<int>(groups.size()) ? groups[reel] : '0'; }
};

Layout LayoutOf(DevHost& host) {
    return {host.GetSceneInt("SUPERSYMBOLS", "INDICATOR_INDEX"), host.GetSceneInt("SUPERSYMBOLS", "FILLER_INDEX"),
            host.GetSceneString("SUPERSYMBOLS", "SUPERSYMBOLREEL"),
            host.config.features.At("SUPERSYMBOLS").Is("marks_at_indicator", "TRUE")};
}

// Values from the threshold up are the game's own placeholders, unless the game's strips mark its super symbols with them.
bool Marks(const Layout& layout, int value) {
    return value > layout.filler && (layout.marksAtIndicator || value < layout.indicator);
}

// [reel][position] of every cell that a super symbol covers, for the stops' symbols chosen.
using Covers = std::map<std::pair<int, int>, Cover>;

int ShownSymbol(const Maths& maths, const Tree& options, const Gaffe* gaffe, int position, int stop) {
    if (gaffe && gaffe->options.Has("super")) return maths.SymbolIndex(gaffe->options.Text("super"));
    const List<Tree>& names = options.Items("symbols");
    if (names.empty()) return maths.SymbolIndex("M1");
    return maths.SymbolIndex(names[Modulo(position * 7 + stop, names.size()) + 1].Text());
}

Covers CoversOf(const Maths& maths, const StageMaths& reels, const Layout& layout, const Tree& options, const Gaffe* gaffe,
                const List<int>& stops) {
    Covers covers;
    const int count = static_cast<int>(reels.strips.size());
    for (int reel = 0; reel < count; ++reel) {
        const std::vector<int>& strip = reels.strips[reel];
        const int length = static_cast<int>(strip.size());
        for (int position = 0; position < length; ++position) {
            if (!Marks(layout, strip[position])) continue;
            SuperSize size;
            while (size.height < 9 && strip[Modulo(position + size.height, length)] == layout.filler) ++size.height;
            const char digit = layout.Digit(reel);
            while (digit != '0' && size.width < 9 && reel + size.width < count && layout.Digit(reel + size.width) == digit &&
                   reels.strips[reel + size.width][position % reels.strips[reel + size.width].size()] == layout.filler)
                ++size.width;
            const int symbol = ShownSymbol(maths, options, gaffe, position, stops[reel + 1]);
            for (int dx = 0; dx < size.width; ++dx)
                for (int dy = 0; dy < size.height; ++dy)
                    covers[{reel + dx, Modulo(position + dy, length)}] = {reel, position, size, symbol};
        }
    }
    return covers;
}

const StageMaths& ReelsOf(DevHost& host, std::string_view stage) {
    return host.Reels(stage);
}

// The codes in place of their marks, for the reels as they start and as they land.
void CodesOnStrips(host::Act& act, const StageMaths& reels, const std::map<int, std::map<int, int>>& codes) {
    host::Act::Replacement& replacement = act.replacement.emplace();
    for (std::size_t reel = 0; reel < reels.strips.size(); ++reel) replacement.reels.push_back({});
    for (const auto& [reel, positions] : codes)
        for (const auto& [position, code] : positions) replacement.reels[reel][reels.strips[reel - 1][position - 1]] = code;
    replacement.prev = replacement.reels;
}

void Shape(PackSpin& spin) {
    DevHost& host = spin.host;
    const Layout layout = LayoutOf(host);
    if (layout.indicator >= 10000) return;
    const bool older = host.config.layers.front().name == "archive";
    const Maths& maths = host.config.maths;
    const StageMaths& reels = ReelsOf(host, spin.stage);
    Money total;
    for (host::Act& act : spin.result.acts) {
        // A group spins to its first reel's stop.
        for (int reel = 2; reel <= act.stops.size(); ++reel)
            if (const char digit = layout.Digit(reel - 1); digit != '0')
                for (int first = 1; first < reel; ++first)
                    if (layout.Digit(first - 1) == digit) {
                        act.stops[reel] = act.stops[first];
                        break;
                    }
        const Covers covers = CoversOf(maths, reels, layout, spin.options, spin.gaffe, act.stops);
        auto& replacement = act.Ext<SuperSymbolAct>().BigReelReplacement.emplace();
        for (const auto& [cell, cover] : covers)
            if (cell.first == cover.reel && cell.second == cover.position)
                replacement[cover.reel + 1][cover.position + 1] = cover.size.width * 1000 + cover.size.height * 100 + cover.symbol;
        if (older) CodesOnStrips(act, reels, replacement);

        std::vector<int> stops(act.stops.begin(), act.stops.end());
        Picture picture = PictureOf(reels, stops);
        for (int reel = 0; reel < static_cast<int>(picture.size()); ++reel)
            for (int row = 0; row < static_cast<int>(picture[reel].size()); ++row) {
                const int length = static_cast<int>(reels.strips[reel].size());
                if (const auto found = covers.find({reel, Modulo(stops[reel] + row, length)}); found != covers.end())
                    picture[reel][row] = found->second.symbol;
            }
        // The scatters and their spins stay the host's: the groups' strips hold none.
        const host::Act paid = EvaluatePicture(maths, spin.stage == "Bonus" && host.config.hasBonus ? "Bonus" : "Main", picture,
                                               host.RoundBet(), host.GetActivePaylines());
        act.awards = paid.awards;
        act.win = paid.win;
        total += act.win;
    }
    spin.result.win = total;
}

// With singles in the win cycle a winning super symbol rests broken up into its own symbol, unless the act leads to the bonus,
// whose bell keeps it whole, or the game puts it back as its win cycle ends.
bool Broken(DevHost& host, const host::Act& act, const Cover& cover, int first, int last) {
    if (host.GetSceneString("SUPERSYMBOLS", "SINGLES_IN_WINCYCLE") != "TRUE" || act.nextStageKey) return false;
    if (host.config.features.At("SUPERSYMBOLS").Is("rest_whole", "TRUE")) return false;
    for (const host::Award& award : act.awards)
        for (const host::Cell& cell : award.involved)
            if (cell.reel >= cover.reel && cell.reel < cover.reel + cover.size.width && cell.segment >= first && cell.segment <= last)
                return true;
    return false;
}

// At rest the cell at the middle of a super symbol's visible part shows its art; its other cells have nothing of their own,
// unless it has been broken up. So on the older base too, whose cells hold the codes and fillers as they land beneath it.
std::optional<int> Shown(DevHost& host, std::string_view stage, const host::Act& act, int reel, int row) {
    const Layout layout = LayoutOf(host);
    if (layout.indicator >= 10000) return std::nullopt;
    const StageMaths& reels = ReelsOf(host, stage);
    const Covers covers = CoversOf(host.config.maths, reels, layout, Tree::Table(), nullptr, act.stops);
    const int length = static_cast<int>(reels.strips[reel - 1].size());
    const int position = Modulo(act.stops[reel] + row - 1, length);
    const auto found = covers.find({reel - 1, position});
    if (found == covers.end()) return std::nullopt;
    const Cover& cover = found->second;
    const SuperSymbolAct* fields = act.FindExt<SuperSymbolAct>();
    if (!fields || !fields->BigReelReplacement) return std::nullopt;
    const auto column = fields->BigReelReplacement->find(cover.reel + 1);
    if (column == fields->BigReelReplacement->end()) return std::nullopt;
    const auto shown = column->second.find(cover.position + 1);
    if (shown == column->second.end()) return std::nullopt;
    // The indicator's window row from 0, negative above the window.
    const int up = Modulo(position - cover.position, length);
    const int indicatorRow = row - 1 - up;
    const int first = std::max(indicatorRow, 0), last = std::min(indicatorRow + cover.size.height, reels.rows) - 1;
    const int middleReel = cover.reel + 1 + cover.size.width / 2, middleRow = first + (last - first + 1) / 2 + 1;
    if (Broken(host, act, cover, first, last)) return shown->second % 100;
    return reel == middleReel && row == middleRow ? shown->second % 100 : -1;
}

const PackRegistration registration{{.layer = "features/SUPERSYMBOLS", .shape = Shape, .shown = Shown}};

}  // namespace
}  // namespace rw::dev
