// The family's break-up: only filler and indicator cells are looked at, bonus super symbols stay whole, and each broken super
// symbol is reported once with the part of it that shows; a partly visible super symbol is never broken for that alone.
#include "common/Library/Settings.h"
#include "common/Library/Symbol.h"
#include "common/Library/VisibleSymbolAttr.h"
#include "common/StageUtility.h"
#include "families/QIM162/QIM162.h"

namespace rw {

bool FlippedInBonus(Game& game, int symbol) {
    return game.LYT.IsSet("PRESENTATION.FLIP_SYMBOLS_IN_BONUS") && game.StageName() == "Bonus" && game.Symbol->Attr(symbol, "Major");
}

bool FlippedSuperInBonus(Game& game, std::string_view art) {
    return game.LYT.IsSet("PRESENTATION.FLIP_SYMBOLS_IN_BONUS") && game.StageName() == "Bonus" && art.find("WD") == std::string_view::npos;
}

bool HasBreakUp(Game& game) {
    const auto* stacks = game.VisibleSymbolAttr->StacksOfStage();
    if (!stacks) return false;
    const auto saved = stacks->find(&CellFieldOf<&SymbolCell::index>());
    return saved != stacks->end() && !saved->second.empty();
}

double SuperWidth(Game& game, SuperSize size) {
    const Settings& settings = ActiveSettings(game);
    return size.width * settings.symbolWidth + (size.width - 1) * settings.dividerWidth;
}

namespace {

SuperSymbolInfo GetSuperSymbolByIndex(Previous<&SuperSymbols::GetSuperSymbolByIndex> previous, Game& game, int value) {
    game.Print("Attempting to convert to a Super Symbol: {}", value);
    return previous(game, value);
}

bool OverRideSuperSymboltoSymbol(Game&, int, SuperSize) {
    return false;
}

// Bonus super symbols stay whole: their own movie plays in the win cycle.
bool KeepsBonusWhole(Game& game, const SuperSymbolInfo& info) {
    return game.Stage->CheckSymbolAttr(info.symbol, "Bonus");
}

BrokenSuperSymbols ReplaceSuperSymbols(Game& game, bool override) {
    return BreakUpSuperSymbols(game, override, KeepsBonusWhole);
}

// The pack's drawing, mirrored in the bonus stage.
void DrawSuper(Symbol& self, int reel, int row, std::string_view art, SuperSize size) {
    Game& game = self.game;
    const SuperSourceRect rect = Supers(game).GetSuperSymbolSourceRect(reel, row, size);
    if (!rect.position) return;
    const double bridge = XBridgeScale(game);
    const double flip = FlippedSuperInBonus(game, art) ? -1 : 1;
    const int layer = game.Layer("SymbolStatic");
    const double x = rect.position->x + (flip < 0 ? SuperWidth(game, size) : 0);
    game.Stage->DrawSprite(art, x, rect.position->y, layer, {}, rect.source ? &*rect.source : nullptr, flip * rect.scale.x * bridge,
                           rect.scale.y * bridge);
    if (rect.pan != 0) Supers(game).DrawPanningMask(reel, row, size, layer, false);
}

bool AnimateSuper(Symbol& self, int reel, int row, std::string_view movie, SuperSize size, std::optional<double> alpha,
                  std::optional<int> layer) {
    Game& game = self.game;
    const SuperSourceRect rect = Supers(game).GetSuperSymbolSourceRect(reel, row, size);
    if (!rect.position) return false;
    const double bridge = XBridgeScale(game);
    Point at = *rect.position;
    double flip = 1;
    if (FlippedSuperInBonus(game, movie)) {
        const AssetProperties properties = self.GetAnimationProperties(movie);
        flip = -1;
        at.x += properties.x + SuperWidth(game, size);
        at.y += properties.y;
    }
    const int animation = game.Layer("SymbolAnimation");
    GameStage& stage = *game.Stage;
    // An alpha past the movie's end falls below 0; the host takes 0 to 1.
    stage.DrawMovie(movie, at.x, at.y, layer.value_or(animation), flip * rect.scale.x * bridge, rect.scale.y * bridge,
                    Surface::GenerateColor(std::clamp(alpha.value_or(1), 0.0, 1.0), 1, 1, 1), rect.source ? &*rect.source : nullptr);
    if (rect.pan != 0) Supers(game).DrawPanningMask(reel, row, size, animation, false);
    return !stage.MovieIsDone(movie);
}

void Load(Game& game) {
    SuperSymbols& supers = Supers(game);
    // The reels' getters take each super symbol's art by the switch alone, and the divider of its source height from the
    // override's height.
    supers.PerSizeArtWhereSharedLacks = false;
    supers.OverrideDividerSquare = false;
    supers.GetSuperSymbolByIndex.Wrap(GetSuperSymbolByIndex);
    supers.ReplaceSuperSymbols = ReplaceSuperSymbols;
    supers.OverRideSuperSymboltoSymbol = OverRideSuperSymboltoSymbol;
    SuperDraw& super = game.Symbol->Ext<SuperDraw>();
    super.Draw = DrawSuper;
    super.Animate = AnimateSuper;
}

const Module module{"Library/SuperSymbols", Load};

}  // namespace
}  // namespace rw
