// Symbol 1 never shows a still on the reels: wherever they draw it, spinning or landed, its "<name>WinCycle" movie plays in
// a loop, cut to the reel window. Every cell that shows it plays the one movie, so they keep in step.
#include "common/Library/Reel.h"

#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "families/QIM096/QIM096.h"

namespace rw {
namespace {

constexpr int AnimatedSymbol = 1;

DrawnSymbol DrawAnimatedSymbol(Reel& self, int symbol, int reel, int segment, double x, double y, double symbolOffset) {
    Game& game = self.game;
    if (symbol != AnimatedSymbol) return self.Ext<QIM096Reel>().default_DrawSymbol(self, symbol, reel, segment, x, y, symbolOffset);
    const Settings& settings = ActiveSettings(game);
    GameStage& stage = *game.Stage;
    const double bridge = XBridgeScale(game);
    const double sx = settings.symbolAnimationScale.x * bridge, sy = settings.symbolAnimationScale.y * bridge;
    const double height = settings.symbolHeight;
    const Point& animationOffset = settings.symbolAnimationOffset;
    const std::string movie = Cat(self.GetSymbolSpriteAtPosition(symbol, reel, segment), "WinCycle");

    DrawnSymbol drawn{.x = settings.Cell(reel, 1).x + x, .y = settings.Cell(reel, segment).y + y + symbolOffset * height};
    Point offset;
    if (const auto entry = settings.symbolOffsets.find(stage.GetSymbolName(symbol)); entry != settings.symbolOffsets.end())
        offset = entry->second.offset.value_or(Point{});
    const double top = settings.Cell(reel, 1).y;
    const double deltaTop = top - drawn.y;
    const double deltaBottom = settings.Cell(reel, settings.reel[reel].size()).y + height - drawn.y;
    if (deltaTop > 0 && deltaTop < height) drawn.y = top;

    Rect source{.left = 0, .top = -animationOffset.y / sy, .right = settings.symbolImageWidth - animationOffset.x};
    source.bottom = source.top + height;
    if (deltaTop >= 0 && deltaTop <= height) {
        source.top += deltaTop / sy;
        drawn.source = source;
    } else if (deltaBottom > 0 && deltaBottom < height) {
        source.bottom = source.top + deltaBottom / sy;
        drawn.source = source;
    } else if (deltaTop >= height || deltaBottom <= 0) {
        return drawn;
    } else {
        offset.y += animationOffset.y;
    }
    offset.x += animationOffset.x;
    stage.DrawMovie(movie, drawn.x + offset.x, drawn.y + offset.y, game.Layer("SymbolAnimation"), sx, sy, {},
                    drawn.source ? &*drawn.source : nullptr);
    if (stage.MovieIsDone(movie)) stage.RewindMovie(movie);
    drawn.drawn = true;
    return drawn;
}

void Load(Game& game) {
    Reel& reel = *game.Reel;
    reel.Ext<QIM096Reel>().default_DrawSymbol = reel.DrawSymbol.Get();
    reel.DrawSymbol = DrawAnimatedSymbol;
}

const Module module{"Library/Reel", Load};

}  // namespace
}  // namespace rw
