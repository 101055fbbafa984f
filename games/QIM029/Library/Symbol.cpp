// Bonus and wild movies play at the symbol scale on their cells' corners, whatever layer or oversize the caller asks; the
// others as the layers below play them. In the bonus the centre cell carries the capture overlay over any movie.
#include "common/Library/Symbol.h"

#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"

namespace rw {
namespace {

bool Animate(Previous<&Symbol::Animate> previous, Symbol& self, int reel, int segment, std::string_view movie, bool oversize,
             std::optional<int> depth, std::optional<double> scaleX, std::optional<double> scaleY, std::optional<double> x,
             std::optional<double> y) {
    Game& game = self.game;
    bool playing = false;
    if (movie.starts_with("B1") || movie.starts_with("WW")) {
        const Settings& settings = *game.Settings2;
        const CellPoint& cell = settings.Cell(reel, segment);
        playing = game.Stage->DrawMovie(movie, cell.x + x.value_or(0), cell.y + y.value_or(0), game.Layer("SymbolAnimation"),
                                        settings.horizontalSymbolScale * scaleX.value_or(1),
                                        settings.verticalSymbolScale * scaleY.value_or(1), {}, nullptr);
    } else {
        playing = previous(self, reel, segment, movie, oversize, depth, scaleX, scaleY, x, y);
    }
    if (game.StageName() == "Bonus" && reel == 3 && segment == 2)
        self.AnimateStatic(reel, segment, "WebCapture", oversize, depth, scaleX.value_or(1), scaleY.value_or(1), x.value_or(0),
                           y.value_or(0));
    return playing;
}

void Load(Game& game) {
    game.Symbol->Animate.Wrap(Animate);
}

const Module module{"Library/Symbol", Load};

}  // namespace
}  // namespace rw
