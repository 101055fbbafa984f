// The touch screens' meter of the bonus: each captured major's picture with its glow, and the completion picture once all are.
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/Platform.h"
#include "features/MAJORCAPTURE/MajorCapture.h"

namespace rw {
namespace {

void DrawCustomizedUI(Previous<&PlatformUI::DrawCustomizedUI> previous, PlatformUI& self) {
    if (previous) previous(self);
    Game& game = self.game;
    const MajorCapture& record = MajorCaptureOf(game);
    if (game.StageName() != "Bonus" || !record.ShouldRender) return;
    const int layer = game.Layer("Banners");
    if (record.allCaptured) {
        game.Slot->DrawSprite("CompleteShrink", 0, 0, layer, {}, nullptr, 1, 1, {});
        return;
    }
    const List<Point>& glows = ActiveSettings(game).Ext<CaptureGlow>().captureGlow;
    GameStage& stage = *game.Stage;
    for (const int capture : record.captures) {
        stage.DrawSprite(Cat("Capture", capture), 0, 0, layer, {}, nullptr, 1, 1, {});
        // A game without a glow point for the major shows its picture alone.
        const Point* const glow = glows.Find(capture);
        if (glow && !stage.DrawMovie("CapturedGlow", glow->x, glow->y, layer + 1, 1, 1, {}, nullptr)) stage.RewindMovie("CapturedGlow");
    }
}

void Load(Game& game) {
    game.Platform->UI->DrawCustomizedUI.Wrap(DrawCustomizedUI);
}

const Module module{"Platform/Mobile/UIRender", Load};

}  // namespace
}  // namespace rw
