// The win cycle shows every symbol under its award, plays no continuous or loop movies, and draws win animations from the
// stage alone, at the layout's win-cycle scale.
#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/Library/VisibleSymbolAttr.h"
#include "common/MainStates/WinCycle.h"
#include "common/StageUtility.h"
#include "families/QIM001/QIM001.h"

namespace rw {
namespace {

// ShowAll runs before the wrapped drawing, so any visibility that drawing sets for the award is
// not undone here.
void ShowEverySymbol(Previous<&WinCycle::DrawAward> previous, WinCycle& self, const Award& award) {
    self.game.VisibleSymbolAttr->ShowAll();
    previous(self, award);
}

bool Never(WinCycle&) {
    return false;
}

// The layout's own scale wins over the computed one, and without either flag movies keep their
// natural size. With animationsShouldScale, a 224-wide symbol on a 256-wide image gives 0.875.
host::Point BaseScale(Settings& settings) {
    if (settings.animationsLayout) {
        const Point& scale = settings.Ext<WinCycleScaleSettings>().symbolWincycleAnimationScale;
        return {scale.x, scale.y};
    }
    if (settings.animationsShouldScale) return {settings.horizontalAnimationScale, settings.verticalAnimationScale};
    return {1, 1};
}

// A movie that only the shared assets have is not drawn from them: the static animation stands in.
void DrawSymbolMovieAtPosition(WinCycle& self, int reel, int segment, std::string_view name, std::optional<int>) {
    Game& game = self.game;
    Settings& settings = *game.Settings2;
    const SymbolCell& cell = game.Utility().SymbolAttr()[reel][segment];
    Point offset;
    // The lookup goes by the cell's symbol name, not the movie's. An entry without an
    // animationOffset leaves the offset at its default.
    if (const auto found = settings.symbolOffsets.find(cell.name); found != settings.symbolOffsets.end() && found->second.animationOffset)
        offset = *found->second.animationOffset;
    const host::Point base = BaseScale(settings);
    host::Point zoom{1, 1}, shift;
    int layer = game.Layer("SymbolAnimation");
    // During a transition, or without the layout key, zoom stays 1 and the layer is
    // SymbolAnimation's own.
    if (game.LYT.IsSet("WINCYCLE.ZOOM.ZOOM") && !game.TransitionPlaying) {
        zoom = self.GetScale(name);
        shift = self.GetOffset(reel, segment, zoom.x, zoom.y, name);
        layer += 1;
    }
    GameStage& stage = *game.Stage;
    if (!stage.MovieExists(name)) {
        game.Symbol->AnimateStatic(reel, segment, name, false, layer, zoom.x, zoom.y, shift.x, shift.y);
        return;
    }
    const CellPoint& at = settings.Cell(reel, segment);
    // The scales multiply: base 0.5 with zoom 1.2 draws at 0.6.
    stage.DrawMovie(name, at.x + offset.x + shift.x, at.y + offset.y + shift.y, layer, base.x * zoom.x, base.y * zoom.y);
    if (stage.MovieIsDone(name)) self.MoviesToRewind.insert(std::string(name));
}

void Load(Game& game) {
    WinCycle& winCycle = *game.MainStates.winCycle;
    winCycle.CelebrationMovie = "MobileCelebration";
    winCycle.DrawAward.Wrap(ShowEverySymbol);
    winCycle.ShouldDoContinuousAnimation = Never;
    winCycle.UseLoopMovie = Never;
    // The family's Main module copies this hook to the return from the bonus, so this assignment
    // has to come before that copy.
    winCycle.DrawSymbolMovieAtPosition = DrawSymbolMovieAtPosition;
}

const Module module{"MainStates/MainWinCycle", Load};

}  // namespace
}  // namespace rw
