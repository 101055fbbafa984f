// The band's places are read once, off the phone; the bonus stage's stands at its own scene but keeps the main source
// size, and a layout without that size is refused. A winning cell whose top or bottom edge lies on the band gets the
// band's piece behind it again, over the background piece.
#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/MainStates/WinCycle.h"
#include "core/Error.h"
#include "games/QIM180/QIM180.h"

namespace rw::QIM180 {
namespace {

// The band's scale divides by its source size: a layout without one is refused by name, not drawn at infinite scales.
int SourceSize(host::Scenes& scenes, std::string_view key) {
    constexpr std::string_view source = "BACKGROUND_MOVIE";
    const int size = scenes.GetSceneInt(source, key);
    if (size <= 0) {
        const std::string path = Cat(source, ".", key);
        throw LayoutError(path, Cat("layout value ", path, " is absent or not above 0: the wave band is scaled by it"));
    }
    return size;
}

WaveBand ReadBand(host::Scenes& scenes, std::string_view tag) {
    return {.x = scenes.GetSceneX(tag, "X"),
            .y = scenes.GetSceneY(tag, "Y"),
            .width = scenes.GetSceneWidth(tag, "WIDTH"),
            .height = scenes.GetSceneHeight(tag, "HEIGHT"),
            .srcWidth = SourceSize(scenes, "SRC_WIDTH"),
            .srcHeight = SourceSize(scenes, "SRC_HEIGHT")};
}

void DrawBandPiece(Previous<&WinCycle::DrawBackgroundOverlay> previous, WinCycle& self, int reel, int segment) {
    previous(self, reel, segment);
    Game& game = self.game;
    const WaveBand* const band = CurrentBand(game);
    if (!band) return;
    const Settings& settings = *game.Settings2;
    const CellPoint& cell = settings.Cell(reel, segment);
    const auto onBand = [band](double y) { return y >= band->y && y <= band->y + band->height; };
    if (!onBand(cell.y) && !onBand(cell.y + settings.symbolHeight)) return;
    const double sx = band->ScaleX(), sy = band->ScaleY();
    const double left = (cell.x - band->x) / sx, top = (cell.y - band->y) / sy;
    const host::Rect source{
        .left = left, .top = top, .right = left + settings.symbolWidth / sx, .bottom = top + settings.symbolHeight / sy};
    game.Stage->DrawMovie(BandMovie, cell.x, cell.y, game.Layer("SymbolAnimation"), sx, sy, {}, &source);
}

void Load(Game& game) {
    if (!game.OnPhone()) {
        host::Scenes& scenes = LayoutScenes(game);
        game.Ext<WaveBands>().backgroundwaveAnimation = {{"Main", ReadBand(scenes, "BACKGROUND_MOVIE")},
                                                         {"Bonus", ReadBand(scenes, "BACKGROUND_MOVIE_BONUS")}};
    }
    game.MainStates.winCycle->DrawBackgroundOverlay.Wrap(DrawBandPiece);
}

const Module module{"Platform/Mobile/MainStates/MainWinCycle", Load};

}  // namespace

const WaveBand* CurrentBand(Game& game) {
    if (game.OnPhone()) return nullptr;
    const auto& bands = game.Ext<WaveBands>().backgroundwaveAnimation;
    const auto band = bands.find(game.StageName());
    return band == bands.end() ? nullptr : &band->second;
}

}  // namespace rw::QIM180
