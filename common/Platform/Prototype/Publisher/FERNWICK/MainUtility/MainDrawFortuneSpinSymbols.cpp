// The wheel at rest: its five segments as they landed, bent by the wheel mapper.
#include "common/Library/Stage.h"
#include "common/Platform/Prototype/Publisher/FERNWICK/Fernwick.h"

namespace rw {
namespace {

// Draws the settled wheel by pairing each visible symbol with the point of the same number. Load
// puts both functions on one object, and Draw asks for its sprites through that object, so another
// lookup can be put in without touching the drawing.
std::string GetSpriteForSegment(DrawFortuneSpinSymbols& self, int symbol) {
    return self.game.Stage->GetSymbolName(symbol);
}

void Draw(DrawFortuneSpinSymbols& self) {
    Game& game = self.game;
    const FortuneSpin& fortune = game.Ext<FortuneSpin>();
    // Both lists count from 1 and the shorter one ends the loop: five symbols with four points
    // draw four sprites.
    for (int segment = 1; segment <= fortune.visibleSymbols.size() && segment <= fortune.segments.size(); ++segment) {
        const Point& at = fortune.segments[segment];
        game.Stage->DrawSprite(self.GetSpriteForSegment(fortune.visibleSymbols[segment]), at.x, at.y, 2, std::nullopt, nullptr, 1, 1,
                               {.renderKey = "WHEELMAPPER"});
    }
}

void Load(Game& game) {
    const Ref<DrawFortuneSpinSymbols> draw = game.Make<DrawFortuneSpinSymbols>();
    draw->exec = Draw;
    draw->GetSpriteForSegment = GetSpriteForSegment;
    game.MainUtility->Ext<FortuneDrawing>().DrawFortuneSpinSymbols = draw;
}

const Module module{"Platform/Prototype/Publisher/FERNWICK/MainUtility/MainDrawFortuneSpinSymbols", Load};

}  // namespace
}  // namespace rw
