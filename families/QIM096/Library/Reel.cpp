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

DrawnSymbol DrawAnimatedSymbol(Reel& self, int symbol, int reel, int segment, double x, double y, double symbolOffset, bool noClip) {
    if (symbol != AnimatedSymbol) return self.Ext<QIM096Reel>().default_DrawSymbol(self, symbol, reel, segment, x, y, symbolOffset, noClip);
    const std::string movie = Cat(self.GetSymbolSpriteAtPosition(symbol, reel, segment), "WinCycle");
    const Point scale = ActiveSettings(self.game).symbolAnimationScale;
    const double bridge = XBridgeScale(self.game);
    return DrawSymbolMovieInWindow(self, movie, symbol, reel, segment, x, y, symbolOffset, {scale.x * bridge, scale.y * bridge});
}

void Load(Game& game) {
    Reel& reel = *game.Reel;
    reel.Ext<QIM096Reel>().default_DrawSymbol = reel.DrawSymbol.Get();
    reel.DrawSymbol = DrawAnimatedSymbol;
}

const Module module{"Library/Reel", Load};

}  // namespace
}  // namespace rw
