// The block bonus's reel drawer: symbols cut at the reel window's edges, idle movies for symbols that have them, and the
// layout's offset per symbol and stage; nothing oversized, no zoom.
#include "common/Library/Reel.h"

#include "common/Library/Settings.h"
#include "common/Library/Symbol.h"
#include "features/BLOCKTALLEX/BlockTallex.h"

namespace rw {
namespace {

// DrawClipped, installed by Load as the reel's drawing routine, draws one symbol per call and
// returns where it was placed and which part of it was shown. Its measures come from this method,
// which builds them once per symbol from the active settings and keeps them in the reel, so later
// calls reuse the kept entry.
const SymbolDrawInfo& InfoOf(Reel& self, int symbol) {
    if (const SymbolDrawInfo* const kept = self.drawInfo.Find(symbol)) return *kept;
    Game& game = self.game;
    const Settings& settings = ActiveSettings(game);
    SymbolDrawInfo info{.height = settings.symbolHeight,
                        .scalex = settings.horizontalSymbolScale,
                        .scaley = settings.verticalSymbolScale,
                        .name = game.Stage->GetSymbolName(symbol),
                        .imgheight = settings.symbolImageHeight,
                        .imgwidth = settings.symbolImageWidth};
    info.scaledheight = info.imgheight * info.scaley;
    const auto [kept, made] = self.drawInfo.TryEmplace(symbol);
    if (made) kept = std::move(info);
    return kept;
}

Point LayoutOffset(Game& game, std::string_view name) {
    const Tree& entry = game.LYT.Find(Cat("SPRITE_PROPERTIES.", name));
    if (!entry.IsTable()) return {};
    // The entry of the current stage wins over the one for all stages; with neither, the offset is
    // zero.
    const Tree& own = entry.At(game.StageName());
    const Tree& table = own.IsTable() ? own : entry.At("All");
    if (!table.IsTable()) return {};
    return {table.Number("xOffset", 0), table.Number("yOffset", 0)};
}

DrawnSymbol DrawClipped(Reel& self, int symbol, int reel, int segment, double x, double y, double symbolOffset, bool) {
    Game& game = self.game;
    // This is a copy, so the modifying hook changes this one draw and not the kept entry.
    SymbolDrawInfo info = InfoOf(self, symbol);
    if (self.ModifySymbolInfo) self.ModifySymbolInfo(symbol, info);
    const Settings& settings = ActiveSettings(game);
    if (!settings.reel.Has(reel) || !settings.reel[reel].Has(segment)) return {};
    const Point offset = LayoutOffset(game, info.name);
    // The symbol offset counts in symbol heights: 0.5 at a height of 100 moves the symbol down by
    // 50.
    DrawnSymbol drawn{.x = settings.Cell(reel, segment).x + x + offset.x,
                      .y = settings.Cell(reel, segment).y + y + symbolOffset * settings.symbolHeight + offset.y};
    const double top = settings.Cell(reel, 1).y, bottom = settings.reel[reel].back().y + settings.symbolHeight;
    // A symbol wholly outside the window returns its position without being marked as drawn.
    if (!(drawn.y + info.scaledheight > top && drawn.y < bottom)) return drawn;
    if (drawn.y < top || drawn.y + info.scaledheight > bottom) {
        // The cut is measured in the unscaled image, hence the division. With the window's top at
        // 100, a symbol at 70 and a scale of 0.5, the first 60 image rows are cut.
        drawn.source = Rect{0, std::max(0.0, (top - drawn.y) / info.scaley), info.imgwidth,
                            std::min(info.imgheight, (bottom - drawn.y) / info.scaley)};
        // This must follow the cut, which needs the position from before the move.
        drawn.y = std::max(drawn.y, top);
    }
    drawn.drawn = true;
    GameStage& stage = *game.Stage;
    const Rect* source = drawn.source ? &*drawn.source : nullptr;
    if (game.Symbol->Attr(stage.GetBasicSymbolType(symbol), "Idle")) {
        const std::string movie = Cat(info.name, "Idle");
        const AssetProperties properties = game.Symbol->GetAnimationProperties(movie);
        stage.DrawMovie(movie, drawn.x, drawn.y, game.Layer("SymbolStatic"), properties.scaleX, properties.scaleY, {}, source);
        // Rewinding at the end keeps the idle movie looping.
        if (stage.MovieIsDone(movie)) stage.RewindMovie(movie);
    } else {
        stage.DrawSprite(info.name, drawn.x, drawn.y, game.Layer("SymbolStatic"), {}, source, info.scalex, info.scaley);
    }
    return drawn;
}

void Load(Game& game) {
    game.Reel->DrawSymbol = DrawClipped;
}

const Module module{"Library/Reel", Load};

}  // namespace
}  // namespace rw
