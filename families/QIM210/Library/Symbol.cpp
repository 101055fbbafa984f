// The family's credit-value text: clipped to one reel-window height found on the first value, in the wilds' font, and moved
// outwards from the reel area's centre during a zoomed animation by the cell that is being drawn.
#include "common/Library/Symbol.h"

#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/MainStates/Animate.h"
#include "common/MainStates/WinCycle.h"
#include "families/QIM210/QIM210.h"
#include "features/SCATTERTALLEX/ScatterTallex.h"

namespace rw::QIM210 {

// Tests the prefix only, so the movie that the win cycle puts in place of a wild's own,
// WD1WinCycle, is recognised as well.
bool IsWildMovie(std::string_view movie) {
    return movie.starts_with("WD1");
}

namespace {

std::optional<Point> DrawAt(Previous<&Symbol::Draw> previous, Symbol& self, int reel, int segment, std::string_view sprite,
                            std::optional<int> depth, std::optional<double> alpha, std::optional<double> scaleX,
                            std::optional<double> scaleY, std::optional<double> x, std::optional<double> y) {
    // Noted before the earlier drawing runs, so that a value drawn from inside it already finds
    // its own cell in DrawScatterNumber, which is not told the segment.
    self.Ext<LastCell>() = {reel, segment};
    return previous(self, reel, segment, sprite, depth, alpha, scaleX, scaleY, x, y);
}

bool AnimateAt(Previous<&Symbol::Animate> previous, Symbol& self, int reel, int segment, std::string_view movie, bool oversize,
               std::optional<int> depth, std::optional<double> scaleX, std::optional<double> scaleY, std::optional<double> x,
               std::optional<double> y) {
    self.Ext<LastCell>() = {reel, segment};
    return previous(self, reel, segment, movie, oversize, depth, scaleX, scaleY, x, y);
}

// Rows are counted on reel 3, or on reel 1 if there is no reel 3, with one divider fewer than
// rows: 3 rows of 100 with dividers of 4 give 308. The result is kept with the game, so settings
// changed afterwards do not alter it.
double WindowHeight(Game& game) {
    std::optional<double>& height = game.Ext<ValueWindow>().height;
    if (!height) {
        const Settings& settings = ActiveSettings(game);
        const int rows = settings.reel.Has(3) ? settings.reel[3].size() : settings.reel.Has(1) ? settings.reel[1].size() : 0;
        height = settings.symbolHeight * rows + settings.dividerHeight * (rows - 1);
    }
    return *height;
}

// The animate state's scale wins while it has one; otherwise the win cycle's is returned, which
// may be empty too. An empty result means that DrawScatterNumber makes no zoom shift.
std::optional<double> ZoomScale(Game& game) {
    if (const Ref<Animate> animate = game.StageState(&StageStates::animate); animate && animate->zoomScale) return animate->zoomScale;
    if (const Ref<WinCycle> winCycle = game.StageState(&StageStates::winCycle)) return winCycle->zoomScale;
    return std::nullopt;
}

// -1 left of (or above) the middle, +1 from it on.
double Side(int index, double half) {
    // With 5 reels half is 2.5, so reels 1 and 2 give -1 and reels 3 to 5 give 1.
    return index - half < 0 ? -1 : 1;
}

void DrawScatterNumber(Symbol& self, std::string_view value, int, double x, double y, std::optional<int> layer,
                       std::optional<double> scaleX, std::optional<double> scaleY, std::optional<double> offsetX,
                       std::optional<double> offsetY) {
    Game& game = self.game;
    // Measured ahead of the empty check, so even an empty value fixes the window height.
    const double window = WindowHeight(game);
    if (value.empty()) return;
    // The layout's own ScatterNumber layer overrides the one passed in; the caller's layer counts
    // only when the layout has none.
    const int depth = game.LYT.Has("LAYERS.ScatterNumber") ? game.Layer("ScatterNumber") : layer ? *layer : game.Layer("SymbolStatic");
    const std::string text = ScatterValueText(game, value);

    Point scale{1, 1}, offset{0, 0};
    // The offsets passed in count only together with scaleX, and a missing scaleY follows scaleX.
    if (scaleX) scale = {*scaleX, scaleY.value_or(*scaleX)}, offset = {offsetX.value_or(0), offsetY.value_or(0)};
    const Tree& config = ScatterTallexConfig(game);
    Settings& settings = ActiveSettings(game);
    // Set as the win cycle reads it: any value but false.
    if (game.LYT.IsSet("WINCYCLE.ZOOM.OVERLAP")) {
        offset = {0, 0};
    } else if (const std::optional<double> zoom = ZoomScale(game)) {
        const LastCell& cell = self.Ext<LastCell>();
        const int reels = settings.reel.size();
        const int rows = settings.reel.Has(1) ? settings.reel[1].size() : 0;
        const double percent = config.Number("PERCENT_OFFSET", 0);
        // The shift is a share of the offset itself. With zoom 1.5, offset 10 and PERCENT_OFFSET
        // 0.2 it is 3, giving 13 on the far side of the middle and 7 on the near side.
        offset.x += *zoom * offset.x * percent * Side(cell.reel, reels / 2.0);
        offset.y += *zoom * offset.y * percent * Side(cell.segment, rows / 2.0);
        // The middle reel's x offset replaces the one just worked out, while the y offset below is
        // added to it. That one goes by row, on every reel, and only with an even number of rows:
        // with 4 rows, to rows 2 and 3.
        if (cell.reel == (reels + 1) / 2) offset.x = config.Number("MIDDLE_REEL_XOFFSET", 0);
        if (rows % 2 == 0 && (cell.segment == rows / 2 || cell.segment == rows / 2 + 1))
            offset.y += config.Number("MIDDLE_REEL_YOFFSET", 0);
    }
    const ScatterTallexSettings& own = settings.Ext<ScatterTallexSettings>();
    // Applied after the zoom, so the family's own offsets are not enlarged by it, and they also
    // hold when OVERLAP has cleared the others.
    scale.x *= own.scale, scale.y *= own.scale;
    offset.x += own.offsetX, offset.y += own.offsetY;

    const double top = settings.reelStripStart.y, at = y + offset.y;
    // A value is shown whole or not at all, judged by its y point alone, and the edges themselves
    // are outside. With top 100, window 308 and no edge offsets, 101 to 407 is drawn while 100 and
    // 408 are not.
    if (!(top + config.Number("TOP_EDGE_OFFSET", 0) < at && at < top + window + config.Number("BOTTOM_EDGE_OFFSET", 0))) return;
    game.Stage->DrawString("WildScatterNumbers", text, x + offset.x, at, depth, Align::Center, {}, scale.x, scale.y);
}

void Load(Game& game) {
    Symbol& symbol = *game.Symbol;
    symbol.Draw.Wrap(DrawAt);
    symbol.Animate.Wrap(AnimateAt);
    symbol.Ext<ScatterTallexSymbol>().DrawScatterNumber = DrawScatterNumber;
}

const Module module{"Library/Symbol", Load};

}  // namespace
}  // namespace rw::QIM210
