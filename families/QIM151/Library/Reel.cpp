// One symbol on a spinning reel: cut at the window's top and bottom, the oversized symbols from their own image size, and an
// "Idle" symbol always as its looping movie on the HP1 layer. One drawer for every game of the family, which a layout refresh
// leaves in place.
#include "common/Library/Reel.h"

#include <cmath>

#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Library/Spinner.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/StageUtility.h"
#include "core/Maybe.h"
#include "families/QIM151/QIM151.h"

namespace rw::QIM151 {
namespace {

struct Placed {
    double y = 0;
    Maybe<Rect> source;
};

// The source rectangle and the point, for a symbol whose top is at y, against the window [top, bottom).
Placed CutAtWindow(Game& game, std::string_view name, double y, double top, double bottom, Point offset) {
    Settings& settings = ActiveSettings(game);
    const double height = settings.symbolHeight, dT = top - y, dB = bottom - y;
    const PickSettings& pick = settings.Ext<PickSettings>();
    const auto oversized = pick.symbolSize.find(name);
    const bool big = oversized != pick.symbolSize.end();
    const double bridge = XBridgeScale(game);
    if (dT > 0 && dT < height) {
        // The oversized image reaches its offset above the cell: what lies above the window is that much and the cut.
        if (big) return {top - offset.y, Rect{0, std::abs(offset.y) + dT, oversized->second.width, oversized->second.height}};
        return {top - offset.y,
                Rect{0, std::floor(settings.symbolImageHeight * dT / height), settings.symbolImageWidth, settings.symbolImageHeight}};
    }
    if (dB > 0 && dB < height) {
        if (big) {
            const double hp1 = LayoutScenes(game).GetSceneFloat("HP1_OFFSET", "Y");
            return {y,
                    Rect{0, 0, oversized->second.width / bridge, std::floor(dB / height * (oversized->second.height / bridge - 2 * hp1))}};
        }
        return {y, Rect{0, 0, settings.symbolImageWidth, std::floor(dB * settings.symbolImageHeight / height)}};
    }
    if (dB <= 0 || dT >= height) return {y, Rect{}};
    return {y, std::nullopt};
}

bool HiddenStatic(Game& game, int symbol, int reel) {
    const SpinRecord* const record = game.SpinnerState.Has(reel) ? game.SpinnerState[reel].get() : nullptr;
    return game.Symbol->Attr(symbol, "Bonus") && record && record->smartReel && record->state == "Done" &&
           game.LYT.IsSet("SPINNER.ANTICIPATION.SMART_MOVIE.HIDE_STATICS");
}

DrawnSymbol DrawSymbol(Reel& self, int symbol, int reel, int segment, double xOffset, double yOffset, double symbolOffset, bool) {
    Game& game = self.game;
    Settings& settings = ActiveSettings(game);
    GameStage& stage = *game.Stage;
    const std::string name = self.GetSymbolSpriteAtPosition(symbol, reel, segment);
    const List<CellPoint>& cells = settings.reel[reel];
    const double x = cells[1].x + xOffset;
    const double y = settings.Cell(reel, segment).y + yOffset + symbolOffset * settings.symbolHeight;
    Point offset;
    if (const auto found = settings.symbolOffsets.find(name); found != settings.symbolOffsets.end() && found->second.offset)
        offset = *found->second.offset;
    const Placed placed = CutAtWindow(game, name, y, cells[1].y, cells[cells.size()].y + settings.symbolHeight, offset);
    const Rect* const source = placed.source ? &*placed.source : nullptr;
    const double bridge = XBridgeScale(game);
    if (game.Symbol->Attr(stage.GetBasicSymbolType(symbol), "Idle")) {
        host::Scenes& scenes = LayoutScenes(game);
        const std::string movie = Cat(name, "Idle");
        Point scale =
            settings.animationsShouldScale ? Point{settings.horizontalAnimationScale, settings.verticalAnimationScale} : Point{1, 1};
        if (settings.animationsLayout) scale = settings.symbolAnimationScale;
        stage.DrawMovie(movie, offset.x + settings.symbolAnimationOffset.x + x + scenes.GetSceneFloat("HP1_OFFSET", "X"),
                        offset.y + settings.symbolAnimationOffset.y + placed.y + scenes.GetSceneFloat("HP1_OFFSET", "Y"), game.Layer("HP1"),
                        scale.x * bridge, scale.y * bridge, {}, source);
        if (stage.MovieIsDone(movie)) stage.RewindMovie(movie);
        return {x, placed.y, placed.source, true};
    }
    if (HiddenStatic(game, symbol, reel)) return {x, placed.y, placed.source, false};
    stage.DrawSprite(name, x + offset.x, placed.y + offset.y, game.Layer("SymbolStatic"), {}, source,
                     settings.horizontalSymbolScale * bridge, settings.verticalSymbolScale * bridge);
    return {x, placed.y, placed.source, true};
}

void KeepFamilyDrawer(Previous<&Reel::Configure> previous, Reel& self) {
    previous(self);
    self.DrawSymbol = DrawSymbol;
}

void Load(Game& game) {
    Reel& reel = *game.Reel;
    reel.Configure.Wrap(KeepFamilyDrawer);
    reel.DrawSymbol = DrawSymbol;
}

const Module module{"Library/Reel", Load};

}  // namespace
}  // namespace rw::QIM151
