// The family's start-up: the mystery win and the drawing of revealed values, one movie per character.
#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "families/QIM117/QIM117.h"
#include "features/TUMBLING/Tumbling.h"

namespace rw {
namespace {

// A separator is drawn the layout's offset to the left of its place.
void DrawNumberMovie(StageUtility& self, const Money& amount, double x, double y, int layer) {
    Game& game = self.game;
    const RevealSettings& reveal = game.Settings2->Ext<RevealSettings>();
    // DrawMysteryTallex measures this same formatted text to centre it, so a change of format here
    // must be made there too.
    const std::string text = game.SHORTNUM_FORMAT(amount);
    const Point scale = self.Ext<MysteryDrawing>().GetNumberMovieScale(text);
    // An offset of 13 with a width of 130 gives a shift of 26. The text's scale plays no part in
    // it.
    const double shift = reveal.mysterySymbolOffset * reveal.mysterySymbolWidth / 65;
    double pen = x;
    for (const char c : text) {
        const DigitMovie digit = DigitMovieOf(reveal, c);
        // Only the drawing moves left for a separator. The pen stays put, so the next character
        // keeps its normal place.
        DrawDigitMovie(game, digit.movie, digit.separator ? pen - shift : pen, y, layer, scale);
        pen += digit.advance * scale.x;
    }
}

void DrawMysteryTallex(StageUtility& self, int reel, int segment) {
    Game& game = self.game;
    Settings& settings = *game.Settings2;
    const RevealSettings& reveal = settings.Ext<RevealSettings>();
    MysteryDrawing& drawing = self.Ext<MysteryDrawing>();
    // Rounded up before either way of drawing, so movies and string show the same whole amount.
    const Money v = RevealValue(game, reel, segment).Ceil();
    const CellPoint& cell = settings.reel[reel][segment];
    double x = cell.x + reveal.revealNumOffset.x;
    const double y = cell.y + reveal.revealNumOffset.y;
    const int layer = game.Layer("MysteryTallex");
    if (LayoutScenes(game).GetSceneBool("MYSTERY_TALLEX", "ANIMATED")) {
        const std::string text = game.SHORTNUM_FORMAT(v);
        // Half the scaled width to the left, which centres the movies on the point: a width of 200
        // at scale 0.5 moves x by 50. The string below starts at the point itself.
        x -= drawing.GetNumberMovieScale(text).x * drawing.GetNumberMovieWidth(text) / 2;
        drawing.DrawNumberMovie(v, x, y, layer);
        return;
    }
    game.Slot->DrawString("MysteryTallex", drawing.MysteryTallexFormat(v), x, y, layer, Align::Left, {});
}

std::string MysteryTallexFormat(StageUtility& self, const Money& amount) {
    return self.game.SHORTNUM_FORMAT(amount);
}

void Load(Game& game) {
    StageUtility& main = *game.MainUtility;
    // With no win, the reveal has nothing to pay and shows no total.
    Mystery(main).MysteryWin = 0;
    // Set on the main stage's utility alone. The reveal draws its numbers through that one even
    // during the free games.
    MysteryDrawing& drawing = main.Ext<MysteryDrawing>();
    drawing.GetNumberMovieWidth = NumberMovieWidth;
    drawing.GetNumberMovieScale = NumberMovieScale;
    drawing.DrawNumberMovie = DrawNumberMovie;
    drawing.DrawMysteryTallex = DrawMysteryTallex;
    drawing.MysteryTallexFormat = MysteryTallexFormat;
}

const Module module{"Main", Load};

}  // namespace
}  // namespace rw
