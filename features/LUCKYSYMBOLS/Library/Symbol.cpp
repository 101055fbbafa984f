// A lucky symbol's movie carries the multiplier number and the lucky win movie, wherever it is drawn, in both stages.
#include "common/Library/Symbol.h"

#include "features/LUCKYSYMBOLS/LuckySymbols.h"

namespace rw {
namespace {

// The intro plays once, then the loop, which starts again whenever it ends.
void DrawIntroThenLoop(GameStage& stage, std::string_view intro, std::string_view loop, double x, double y, int depth, Point scale) {
    if (stage.MovieIsDone(loop)) stage.RewindMovie(loop);
    stage.DrawMovie(stage.MovieIsDone(intro) ? loop : intro, x, y, depth, scale.x, scale.y, {}, nullptr);
}

bool Animate(Previous<&Symbol::Animate> previous, Symbol& self, int reel, int segment, std::string_view movie, bool oversize,
             std::optional<int> depth, std::optional<double> scaleX, std::optional<double> scaleY, std::optional<double> x,
             std::optional<double> y) {
    const bool playing = previous(self, reel, segment, movie, oversize, depth, scaleX, scaleY, x, y);
    Game& game = self.game;
    if (!IsLucky(game, reel, segment)) return playing;
    const double popX = scaleX.value_or(1), popY = scaleY.value_or(1), addX = x.value_or(0), addY = y.value_or(0);
    const CellPoint& cell = ActiveSettings(game).Cell(reel, segment);
    const LuckySettings& settings = LuckySettingsOf(game);
    const Point lucky = LuckyScale(game);
    const Point scale{lucky.x * popX, lucky.y * popY};
    const std::string m = MultiplierText(game);
    GameStage& stage = *game.Stage;
    // Above every caller's depth.
    DrawIntroThenLoop(stage, Cat(m, "xMultIntro"), Cat(m, "xMultLoop"), cell.x + settings.multiplierNumOffset.x * popX + addX,
                      cell.y + settings.multiplierNumOffset.y * popY + addY, 7, scale);
    DrawIntroThenLoop(stage, "LuckyWinIntro", "LuckyWinLoop", cell.x + settings.multiplierAnimOffset.x * popX + addX,
                      cell.y + settings.multiplierAnimOffset.y * popY + addY, 6, scale);
    return playing;
}

void Load(Game& game) {
    game.Symbol->Animate.Wrap(Animate);
}

const Module module{"Library/Symbol", Load};

}  // namespace
}  // namespace rw
