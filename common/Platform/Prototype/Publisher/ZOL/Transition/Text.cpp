// A transition text shows on every display that has its font, its owner included, and may be drawn with the stage's fonts
// rather than the shared ones.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/Platform/Prototype/Publisher/ZOL/Zol.h"
#include "common/TransitionState.h"

namespace rw {
namespace {

// Draws one text on the owner and the extra displays. Text marks the component and replaces this
// step alone, so the owner is chosen here on each call, before the list that includes it. Font,
// text, place and colour are read anew each time, so changing values show at once.
void Present(TextComponent& self, double, int layer) {
    Game& game = self.game;
    Displays& displays = self.Ext<Displays>();
    displays.Object = displays.isStageObject ? Ref<Surface>(game.Stage) : Ref<Surface>(game.Slot);
    const std::string font = self.FontName.Get(game).value_or("");
    // Built at the first drawing and then kept, from the font named at that time. The owner is
    // tested like the others, and a display without the font is left out.
    if (!displays.DrawObjects) {
        List<Ref<Surface>>& surfaces = displays.DrawObjects.emplace();
        for (const Ref<Surface>& surface : {displays.Object, game.Top, game.DigitalTopper, game.Kelpad})
            if (surface->FontExists(font)) surfaces.push_back(surface);
    }
    const std::string text = self.Text.Get(game).value_or("");
    const Point place = PlaceOf(self), scale = ScaleOf(self);
    const Align alignment = AlignmentOf(self.Orientation.Get(game).value_or("center"));
    for (const Ref<Surface>& surface : *displays.DrawObjects)
        surface->DrawString(font, text, place.x, place.y, self.GetLayer(layer), alignment, ColorOf(self), scale.x, scale.y);
}

Ref<Component> Text(Previous<&Transition::Text> previous, Transition& self, Word font, Word text, Word orientation,
                    const ColorValues& color, bool stageObject) {
    // The common function gets false for the stage object, and the caller's choice is kept in
    // Displays, where Present reads it.
    const Ref<Component> component = previous(self, std::move(font), std::move(text), std::move(orientation), color, false);
    component->Ext<Displays>().isStageObject = stageObject;
    component->Present = Present;
    return component;
}

void Load(Game& game) {
    game.Transition->Text.Wrap(Text);
}

const Module module{"Platform/Prototype/Publisher/ZOL/Transition/Text", Load};

}  // namespace
}  // namespace rw
