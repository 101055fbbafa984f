// The family's start-up: the mystery win and the drawing of revealed values, one movie per character.
#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "families/QIM117/QIM117.h"
#include "features/TUMBLING/Tumbling.h"

namespace rw {
namespace {

double Unit(const RevealSettings& reveal) {
    return reveal.mysterySymbolWidth / 65;
}

double GetNumberMovieWidth(StageUtility& self, std::string_view text) {
    const RevealSettings& reveal = self.game.Settings2->Ext<RevealSettings>();
    double width = text.size() * reveal.mysterySymbolWidth + 15;
    for (const char c : text)
        if (c == ',' || c == '.') width -= 15 * Unit(reveal);
    return width;
}

Point GetNumberMovieScale(StageUtility& self, std::string_view text) {
    Settings& settings = *self.game.Settings2;
    const double width = self.Ext<MysteryDrawing>().GetNumberMovieWidth(text), most = 0.75 * settings.symbolWidth;
    return {width > most ? most / width : 1, settings.Ext<RevealSettings>().mysterySymbolHeightScale};
}

void DrawNumberMovie(StageUtility& self, const Money& amount, double x, double y, int layer) {
    Game& game = self.game;
    const RevealSettings& reveal = game.Settings2->Ext<RevealSettings>();
    const std::string text = game.SHORTNUM_FORMAT(amount);
    const Point scale = self.Ext<MysteryDrawing>().GetNumberMovieScale(text);
    const double u = Unit(reveal), shift = reveal.mysterySymbolOffset * u;
    double pen = x;
    for (const char c : text) {
        double advance = reveal.mysterySymbolWidth, at = pen;
        std::string suffix(1, c);
        if (c == ',' || c == '.') {
            advance = c == ',' ? 25 * u : 15 * u;
            suffix = c == ',' ? "COMMA" : "PERIOD";
            at = pen - shift;
        } else if (c == 'K' || c == 'M') {
            advance = 40 * u;
        }
        const std::string movie = Cat("Number_", suffix);
        game.Stage->DrawMovie(movie, at, y + 80, layer, scale.x, scale.y);
        if (game.Stage->MovieIsDone(movie)) game.Stage->RewindMovie(movie);
        pen += advance * scale.x;
    }
}

void DrawMysteryTallex(StageUtility& self, int reel, int segment) {
    Game& game = self.game;
    Settings& settings = *game.Settings2;
    const RevealSettings& reveal = settings.Ext<RevealSettings>();
    MysteryDrawing& drawing = self.Ext<MysteryDrawing>();
    const Money v = RevealValue(game, reel, segment).Ceil();
    const CellPoint& cell = settings.reel[reel][segment];
    double x = cell.x + reveal.revealNumOffset.x;
    const double y = cell.y + reveal.revealNumOffset.y;
    const int layer = game.Layer("MysteryTallex");
    if (LayoutScenes(game).GetSceneBool("MYSTERY_TALLEX", "ANIMATED")) {
        const std::string text = game.SHORTNUM_FORMAT(v);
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
    Mystery(main).MysteryWin = 0;
    MysteryDrawing& drawing = main.Ext<MysteryDrawing>();
    drawing.GetNumberMovieWidth = GetNumberMovieWidth;
    drawing.GetNumberMovieScale = GetNumberMovieScale;
    drawing.DrawNumberMovie = DrawNumberMovie;
    drawing.DrawMysteryTallex = DrawMysteryTallex;
    drawing.MysteryTallexFormat = MysteryTallexFormat;
}

const Module module{"Main", Load};

}  // namespace
}  // namespace rw
