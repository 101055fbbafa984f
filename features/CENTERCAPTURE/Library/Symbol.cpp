// The web stays on top of a symbol that animates in the capture cell of the bonus.
#include "features/CENTERCAPTURE/CenterCapture.h"

namespace rw {
namespace {

bool Animate(Symbol& self, int reel, int segment, std::string_view movie, bool oversize, std::optional<int> depth,
             std::optional<double> scaleX, std::optional<double> scaleY, std::optional<double> x, std::optional<double> y) {
    Game& game = self.game;
    const bool playing = self.Ext<CaptureSymbol>().common_Animate(reel, segment, movie, oversize, depth, scaleX, scaleY, x, y);
    if (game.StageName() == "Bonus" && reel == CaptureConfig::Reel(game) && segment == CaptureConfig::Segment(game))
        self.AnimateStatic(reel, segment, "WebCapture", oversize, depth, scaleX.value_or(1), scaleY.value_or(1), x, y);
    return playing;
}

void Load(Game& game) {
    Symbol& symbol = *game.Symbol;
    symbol.Ext<CaptureSymbol>().common_Animate = symbol.Animate.Get();
    symbol.Animate = Animate;
}

const Module module{"Library/Symbol", Load};

}  // namespace
}  // namespace rw
