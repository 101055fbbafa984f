// Scatter values over resting and animating scatters, and the value text itself.
#include "common/Library/Symbol.h"

#include "common/Library/Settings.h"
#include "common/MetaGame.h"
#include "common/StageUtility.h"
#include "features/SCATTERTALLEX/ScatterTallex.h"
#include "host/Host.h"

namespace rw {

// Both branches format the same parsed Money amount. The tournament form passes an empty second
// argument to the host's formatter.
std::string ScatterValueText(Game& game, std::string_view value) {
    const Money amount = Money::Parse(value);
    return TournamentEnabled(game) ? Require(game.host.control, "the host's control").MoneyFormat(amount.ToText(), "")
                                   : game.SOCIAL_CONCISE_FORMAT(amount, 4, true, true, false);
}

namespace {

// Null means that the active settings place no such cell; the callers then leave the symbol
// without a value. The pointer refers to the settings' own cell, so it is good only as long as
// they are.
const CellPoint* CellOf(Game& game, int reel, int segment) {
    const Settings& settings = ActiveSettings(game);
    return settings.reel.Has(reel) && settings.reel[reel].Has(segment) ? &settings.Cell(reel, segment) : nullptr;
}

// The earlier body draws first and its point is returned on every path, so the value adds to the
// symbol's drawing without changing its result. The text goes to the cell's place in the settings,
// not to the x and y passed in.
std::optional<Point> DrawWithValue(Previous<&Symbol::Draw> previous, Symbol& self, int reel, int segment, std::string_view sprite,
                                   std::optional<int> depth, std::optional<double> alpha, std::optional<double> scaleX,
                                   std::optional<double> scaleY, std::optional<double> x, std::optional<double> y) {
    const std::optional<Point> at = previous(self, reel, segment, sprite, depth, alpha, scaleX, scaleY, x, y);
    Game& game = self.game;
    const int symbol = VisibleSymbolAt(game, reel, segment);
    const CellPoint* cell = CellOf(game, reel, segment);
    if (!cell || !self.Attr(symbol, "Scatter")) return at;
    // An oversized scatter's text ignores the caller's depth. For the others an empty depth is
    // passed on as it is, and DrawScatterNumber then picks the layer itself.
    const std::optional<int> layer = self.Attr(symbol, "Oversized") ? std::optional(game.Layer("OversizedStatic")) : depth;
    self.Ext<ScatterTallexSymbol>().DrawScatterNumber(ValuesInUse(game).At(reel, segment), reel, cell->x, cell->y, layer);
    return at;
}

// An index outside the act's awards counts as no scatter award, so the list is not read there.
bool ScatterAwardShowing(Game& game) {
    const StageUtility& utility = game.Utility();
    const List<Award>& awards = game.CurrentAct().awards;
    return awards.Has(utility.CurrentAward) && awards[utility.CurrentAward].outcomeType == "ScatterTallex";
}

bool AnimateWithValue(Previous<&Symbol::Animate> previous, Symbol& self, int reel, int segment, std::string_view movie, bool oversize,
                      std::optional<int> depth, std::optional<double> scaleX, std::optional<double> scaleY, std::optional<double> x,
                      std::optional<double> y) {
    const bool playing = previous(self, reel, segment, movie, oversize, depth, scaleX, scaleY, x, y);
    Game& game = self.game;
    const CellPoint* cell = CellOf(game, reel, segment);
    if (!cell || !self.Attr(VisibleSymbolAt(game, reel, segment), "Scatter")) return playing;
    // While a different award animates, the value is left out here unless the layout asks for it.
    if (!ScatterTallexConfig(game).IsTrue("DRAW_ON_NONSCATTER_WINS") && !ScatterAwardShowing(game)) return playing;
    // Here x and y become offsets from the cell, not a position. They travel with the two scales,
    // so that the text follows a zoomed symbol.
    self.Ext<ScatterTallexSymbol>().DrawScatterNumber(ValuesInUse(game).At(reel, segment), reel, cell->x, cell->y,
                                                      depth.value_or(game.Layer("SymbolAnimation")), scaleX, scaleY, x, y);
    return playing;
}

// Drawn only while its point lies strictly inside the reel's window, widened by the layout's edge offsets.
void DrawScatterNumber(Symbol& self, std::string_view value, int reel, double x, double y, std::optional<int> layer,
                       std::optional<double> scaleX, std::optional<double> scaleY, std::optional<double> offsetX,
                       std::optional<double> offsetY) {
    if (value.empty()) return;
    Game& game = self.game;
    const Tree& config = ScatterTallexConfig(game);
    const int depth = layer ? *layer : game.LYT.Has("LAYERS.ScatterNumber") ? game.Layer("ScatterNumber") : game.Layer("SymbolStatic");
    const std::string text = ScatterValueText(game, value);

    Point scale{1, 1}, offset{0, 0};
    // The offsets count only when both scales are given: a scaleX of 1.5 without a scaleY leaves
    // scale 1, 1 and offset 0, 0.
    if (scaleX && scaleY) scale = {*scaleX, *scaleY}, offset = {offsetX.value_or(0), offsetY.value_or(0)};
    // This drops the caller's offsets but keeps its scale. It has to come before the settings' own
    // offsets are added, or the text would lose its normal place on the symbol.
    if (game.LYT.IsTrue("WINCYCLE.ZOOM.OVERLAP")) offset = {0, 0};
    const Settings& settings = ActiveSettings(game);
    const ScatterTallexSettings& own = game.Settings2->Ext<ScatterTallexSettings>();
    // Scales multiply and offsets add: a zoom of 1.5 with an own scale of 0.8 gives 1.2, before
    // the bridge scale is applied to both axes.
    scale.x *= own.scale, scale.y *= own.scale;
    offset.x += own.offsetX, offset.y += own.offsetY;
    const double bridge = XBridgeScale(game);
    scale.x *= bridge, scale.y *= bridge;

    const int rows = settings.reel.Has(reel) ? settings.reel[reel].size() : 0;
    const double top = settings.reelStripStart.y + (settings.reelOffsets.Has(reel) ? settings.reelOffsets[reel].y : 0);
    // Dividers lie only between rows: 3 rows of 100 with dividers of 10 make 320. A reel missing
    // from the settings has 0 rows and so no height to draw in.
    const double height = settings.symbolHeight * rows + settings.dividerHeight * (rows - 1);
    const double at = y + offset.y;
    // Only the anchor's height is tested, with its offset included. With top 50, height 320 and no
    // edge offsets, 50 and 370 are left out and 51 is drawn. A negative top offset widens the
    // window upward.
    if (!(top + config.Number("TOP_EDGE_OFFSET", 0) < at && at < top + height + config.Number("BOTTOM_EDGE_OFFSET", 0))) return;
    game.Stage->DrawString(config.Text("SCATTER_FONT_ASSET", ""), text, x + offset.x, at, depth, Align::Center, {}, scale.x, scale.y);
}

// The hook filled here also serves the spinning reels' drawing.
void Load(Game& game) {
    Symbol& symbol = *game.Symbol;
    symbol.Draw.Wrap(DrawWithValue);
    symbol.Animate.Wrap(AnimateWithValue);
    symbol.Ext<ScatterTallexSymbol>().DrawScatterNumber = DrawScatterNumber;
}

const Module module{"Library/Symbol", Load};

}  // namespace
}  // namespace rw
