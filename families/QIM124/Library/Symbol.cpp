// The family's super stacks are cut from art as wide as the reel window: the part over the stack's reels, shifted by the
// layout's SUPERSTACK_OFFSET for the stage, symbol and width. A movie stack over every reel has a scale of its own.
#include "common/Library/Symbol.h"

#include <cmath>

#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Library/Spinner.h"
#include "common/Library/Stage.h"
#include "common/Platform.h"
#include "features/STACKS/Stacks.h"
#include "features/SUPERSELECT/SuperSelect.h"
#include "host/Host.h"

namespace rw {
namespace {

// Where and how an asset as wide as the reel window is cut for a stack.
struct CropWindow {
    double x = 0, y = 0, scaleX = 1, scaleY = 1;
    Rect source;
};

std::optional<CropWindow> Crop(Game& game, const SuperStack& stack, double width, double height) {
    if (width <= 0 || height <= 0) return std::nullopt;
    const Settings& settings = *game.Settings2;
    const Area& window = game.Platform->Settings->reelArea;
    const double sx = window.width / width, sy = window.height / height;
    // No reel window yet: nothing to cut.
    if (sx <= 0 || sy <= 0) return std::nullopt;
    const CellPoint& first = settings.Cell(stack.startReel, 1);
    const CellPoint& last = settings.Cell(stack.startReel + stack.width - 1, 1);
    const double length = std::floor((last.x + settings.symbolWidth - first.x) / sx + 0.5);
    const std::string key = Cat(game.InBonus() ? "BONUS_" : "MAIN_", stack.symbolName, "_", stack.width);
    const double offset = LayoutScenes(game).GetSceneFloat("SUPERSTACK_OFFSET", key);
    return CropWindow{
        .x = first.x,
        .y = settings.reelStripStart.y,
        .scaleX = sx,
        .scaleY = sy,
        .source = {.left = width / 2 - length / 2 + offset, .top = 0, .right = width / 2 + length / 2 + offset, .bottom = height}};
}

void DrawCroppedSuperStack(Symbol& self, const SuperStack& stack, std::string_view sprite) {
    Game& game = self.game;
    Surface& owner = SymbolSurface(game);
    const std::optional<CropWindow> crop = Crop(game, stack, owner.GetSpriteWidth(sprite), owner.GetSpriteHeight(sprite));
    if (!crop) return;
    owner.DrawSprite(sprite, crop->x, crop->y, game.Layer("SymbolAnimation"), {}, &crop->source, crop->scaleX, crop->scaleY, {});
}

// The offset argument is not used: the shift comes from the layout. The animate zoom does not move the layer.
bool AnimateCroppedSuperStack(Symbol& self, const SuperStack& stack, std::string_view movie, std::optional<int> layer,
                              std::optional<double>, std::optional<double> scaleX, std::optional<double> scaleY, std::optional<double> addX,
                              std::optional<double> addY) {
    Game& game = self.game;
    Surface& owner = SymbolSurface(game);
    const std::optional<CropWindow> crop = Crop(game, stack, owner.GetMovieWidth(movie), owner.GetMovieHeight(movie));
    if (!crop) return false;
    double sx = crop->scaleX, sy = crop->scaleY;
    if (stack.width == game.Stage->GetReelCount()) {
        host::Scenes& scenes = LayoutScenes(game);
        sx = scenes.GetSceneFloat("SUPERSTACK_SCALE_5", "SCALEX");
        sy = scenes.GetSceneFloat("SUPERSTACK_SCALE_5", "SCALEY");
        if (const host::XBridge* bridge = game.host.xBridge; bridge && bridge->Enabled) {
            const double extra = scenes.GetSceneFloat("SUPERSTACK_SCALE_5", "XB_ADD_SCALE") * bridge->Scale;
            sx *= extra;
            sy *= extra;
        }
    }
    const int depth = game.LayerOr("StackAnimation", layer.value_or(game.Layer("SymbolAnimation") + 1));
    return owner.DrawMovie(movie, crop->x + addX.value_or(0), crop->y + addY.value_or(0), depth, sx * scaleX.value_or(1),
                           sy * scaleY.value_or(1), {}, &crop->source);
}

void Load(Game& game) {
    game.Symbol->Ext<SuperSelectSymbol>().DrawCroppedSuperStack = DrawCroppedSuperStack;
    SuperStackDrawingOf(game).AnimateCroppedSuperStack = AnimateCroppedSuperStack;
}

const Module module{"Library/Symbol", Load};

}  // namespace
}  // namespace rw
