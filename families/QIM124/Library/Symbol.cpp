// The family's super stacks are cut from art as wide as the reel window: the part over the stack's reels, shifted by the
// layout's SUPERSTACK_OFFSET for the stage, symbol and width.
#include "common/Library/Symbol.h"

#include <cmath>

#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Library/Spinner.h"
#include "common/Library/Stage.h"
#include "common/Platform.h"
#include "features/SUPERSELECT/SuperSelect.h"
#include "host/Host.h"

namespace rw {
namespace {

void DrawCroppedSuperStack(Symbol& self, const SuperStack& stack, std::string_view sprite) {
    Game& game = self.game;
    const Settings& settings = *game.Settings2;
    Surface& owner = SymbolSurface(game);
    const double width = owner.GetSpriteWidth(sprite), height = owner.GetSpriteHeight(sprite);
    if (width <= 0 || height <= 0) return;
    const Area& window = game.Platform->Settings->reelArea;
    const double sx = window.width / width, sy = window.height / height;
    const CellPoint& first = settings.Cell(stack.startReel, 1);
    const CellPoint& last = settings.Cell(stack.startReel + stack.width - 1, 1);
    const double length = std::floor((last.x + settings.symbolWidth - first.x) / sx + 0.5);
    const std::string key = Cat(game.InBonus() ? "BONUS_" : "MAIN_", stack.symbolName, "_", stack.width);
    const double offset = LayoutScenes(game).GetSceneFloat("SUPERSTACK_OFFSET", key);
    const Rect source{.left = width / 2 - length / 2 + offset, .top = 0, .right = width / 2 + length / 2 + offset, .bottom = height};
    owner.DrawSprite(sprite, first.x, settings.reelStripStart.y, game.Layer("SymbolAnimation"), {}, &source, sx, sy, {});
}

void Load(Game& game) {
    game.Symbol->Ext<SuperSelectSymbol>().DrawCroppedSuperStack = DrawCroppedSuperStack;
}

const Module module{"Library/Symbol", Load};

}  // namespace
}  // namespace rw
