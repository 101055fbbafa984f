// The value drawing of the reveal: every value in the short money form, tournaments included, and every digit at the
// layout's horizontal scale, however long the value.
#include "common/Game.h"
#include "common/Library/Settings.h"
#include "families/QIM049/QIM049.h"
#include "families/QIM117/QIM117.h"

namespace rw {
namespace {

// Read at every use: the layout may change between frames.
double DigitScaleX(Game& game) {
    return LayoutScenes(game).GetSceneFloat("GAME_MTALLEX", "XSCALE");
}

Point getNumberMovieScale(StageUtility& self, std::string_view) {
    Game& game = self.game;
    return {DigitScaleX(game), game.Settings2->Ext<RevealSettings>().mysterySymbolHeightScale};
}

// An estimate for centring only: a digit counts 50 of its 65 units and a comma 15 fewer; periods and letters count as
// digits.
double getNumberMovieWidth(StageUtility& self, std::string_view text) {
    const double unit = self.game.Settings2->Ext<RevealSettings>().mysterySymbolWidth / 65;
    return 15 + 50 * unit * static_cast<double>(text.size()) - 15 * unit * static_cast<double>(std::ranges::count(text, ','));
}

void drawNumberMovie(StageUtility& self, const Money& amount, double x, double y, int layer) {
    DrawDigitText(self, self.game.SHORTNUM_FORMAT(amount), x, y, layer);
}

void Load(Game& game) {
    MysteryDrawing& drawing = game.MainUtility->Ext<MysteryDrawing>();
    drawing.GetNumberMovieScale = getNumberMovieScale;
    drawing.GetNumberMovieWidth = getNumberMovieWidth;
    drawing.DrawNumberMovie = drawNumberMovie;
}

const Module module{"Main", Load};

}  // namespace
}  // namespace rw
