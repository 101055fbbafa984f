// The dim over the reels that the free games leave standing, and the bezel effect around the superstack's reels.
#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Library/Spinner.h"
#include "common/Library/Stage.h"
#include "common/TransitionState.h"
#include "families/QIM192/QIM192.h"

namespace rw {

void DrawReelDim(Game& game, int reel, double opacity) {
    const Settings& settings = ActiveSettings(game);
    const List<CellPoint>* const cells = settings.reel.Find(reel);
    if (!cells) return;
    // The last reel has no divider after it: of five reels, 1 to 4 are dimmed symbolWidth +
    // dividerWidth wide, reel 5 symbolWidth alone.
    const bool last = reel == settings.reel.size();
    const double width = settings.symbolWidth + (last ? 0 : settings.dividerWidth);
    const host::Tint white = Surface::GenerateColor(opacity, 1, 1, 1);
    for (const CellPoint& cell : *cells)
        game.Slot->DrawSprite("common_Dim", cell.x, cell.y, game.Layer("WinBox"), white, nullptr, width, settings.symbolHeight, {});
}

void DrawDimAndBezel(Game& game) {
    const ReelDim& dim = DimOf(game);
    // While a transition fades the dim itself, drawing here too would darken the reels twice. The
    // intro's fade ends at this same 0.6, so the hand-over shows no jump.
    if (dim.showDim && !dim.transitionDimming)
        for (const Ref<SpinRecord>& record : game.SpinnerState)
            if (record && record->isDisabled) DrawReelDim(game, record->reelIndex, 0.6);

    // Read from the main stage even during the free games, whose own superstacks go to the bonus
    // utility's list. Without a stack only the bezel is skipped; the dim is already drawn.
    const std::optional<List<SuperStack>>& stacks = game.MainUtility->stackMovies;
    if (!stacks || stacks->empty()) return;
    const SuperStack& stack = stacks->front();
    const CellPoint* const top = FindCell(ActiveSettings(game).reel, stack.startReel, 1);
    if (!top) return;
    host::Scenes& scenes = LayoutScenes(game);
    const std::string scene = Cat("BEZELFX_", stack.width), movie = Cat("Bezel", stack.width);
    // One layer above the intro movie, which would otherwise cover the bezel.
    const int layer = game.TransitionPlaying ? TransitionLayer(game, "TransitionIntoBonus") + 1 : 5;
    game.Slot->DrawMovie(movie, top->x + scenes.GetSceneX(scene, "XOFFSET"), top->y + scenes.GetSceneY(scene, "YOFFSET"), layer, 1, 1, {},
                         nullptr, {});
    // Rewinding a finished movie makes it loop on the following frames.
    if (game.Slot->MovieIsDone(movie)) game.Slot->RewindMovie(movie);
}

}  // namespace rw
