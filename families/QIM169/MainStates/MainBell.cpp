// The bell dims the reels either with one reel-fade sprite, keeping the bonus cells' looks bright above it, or with a dim
// sprite on every cell that must dim.
#include "common/Library/Helper.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/MainStates/Bell.h"
#include "common/StageUtility.h"
#include "families/QIM169/QIM169.h"
#include "host/Host.h"

namespace rw {
namespace {

// Animate returns false once the movie has ended, and the rewind then lets the next frame start it
// afresh. Both callers make sure first that the movie exists, as Animate returns false for a
// missing one too.
void LoopOn(Game& game, int reel, int segment, std::string_view movie, int layer) {
    if (!game.Symbol->Animate(reel, segment, movie, false, layer)) game.Stage->RewindMovie(movie);
}

// Lays one sprite over the reels, then draws again each cell that must stay bright, taking the
// first look that exists: the loop movie, the reel's smart movie, or the plain sprite. The fade
// has to be drawn first, since two of these looks share its layer.
void DrawReelFade(Bell& self) {
    Game& game = self.game;
    GameStage& stage = *game.Stage;
    const Settings& settings = ActiveSettings(game);
    const int fade = game.Layer("ReelFade");
    stage.DrawSprite("ReelFade", settings.reelStripStart.x, settings.reelStripStart.y, fade, std::nullopt, nullptr, 1, 1);
    ForEachCell(game.Utility().SymbolAttr(), [&](int reel, int segment, const SymbolCell& cell) {
        if (!self.SymbolShouldNotDim(reel, segment)) return;
        // Where the layout gives no suffix, this is the symbol's own name, and so its plain movie
        // if there is one.
        const std::string loop = Cat(cell.name, game.LYT.Text("SPINNER.ANTICIPATION.SMART_MOVIE.LOOP", ""));
        // The number is one less than the reel: reel 2 gives BO1Smart and reel 4 gives BO3Smart.
        const std::string smart = Cat("BO", reel - 1, "Smart");
        if (stage.MovieExists(loop)) {
            // The loop is drawn twice, just above the fade and again on the animation layer. Only
            // the second draw may rewind it, so both show the movie before it starts over.
            game.Symbol->Animate(reel, segment, loop, false, settings.reelFade.value_or(fade) + 1);
            LoopOn(game, reel, segment, loop, game.Layer("SymbolAnimation"));
        } else if (stage.MovieExists(smart)) {
            LoopOn(game, reel, segment, smart, fade);
        } else {
            game.Symbol->Draw(reel, segment, Cat("BO", reel - 1), fade);
        }
    });
}

void DrawDim(Bell& self) {
    Game& game = self.game;
    if (LayoutScenes(game).GetSceneString("PRESENTATION", "DIM_BY_REEL_FADE") == "TRUE") return DrawReelFade(self);
    // Worked out once from the time since the stage's timer, so all the cells dimmed in this frame
    // share one colour.
    const host::Color color = self.GetDimColor(game.Now() - game.Utility().timer);
    const Settings& settings = ActiveSettings(game);
    ForEachCell(game.Utility().SymbolAttr(), [&](int reel, int segment, const SymbolCell&) {
        if (!self.SymbolShouldDim(reel, segment)) return;
        const CellPoint& cell = settings.Cell(reel, segment);
        // The sprite is stretched to the cell, whose own height, when set, goes before the common
        // symbol height.
        game.Slot->DrawSprite("Dim", cell.x, cell.y, game.Layer("WinBox"), color, nullptr, settings.symbolWidth,
                              cell.height.value_or(settings.symbolHeight));
    });
}

void Load(Game& game) {
    game.MainStates.bell->DrawDim = DrawDim;
}

const Module module{"MainStates/MainBell", Load};

}  // namespace
}  // namespace rw
