// The rows' meters on the touch screens, with the free spins' overlay loop, under the stepper's centre win value.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/Platform.h"
#include "common/StageUtility.h"
#include "families/QIM244/QIM244.h"

namespace rw::QIM244 {
namespace {

void DrawCustomizedUI(Previous<&PlatformUI::DrawCustomizedUI> previous, PlatformUI& self) {
    Game& game = self.game;
    GameStage& stage = *game.Stage;
    const Tree& settings = game.LYT.Find("FEATURE.STEPPER_CONFIG.MULTIPLIER");
    const double scaleX = settings.Number("MULTIPLIER_METER_SCALE.X", 1), scaleY = settings.Number("MULTIPLIER_METER_SCALE.Y", 1);
    // The current stage's name picks the list, so the free spins show the meters that the fly-up
    // raises and the main stage shows its own.
    const List<int>& rows = MultipliersOf(game, game.StageName());
    for (int row = 1; row <= rows.size(); ++row) {
        const Tree& at = settings.Find(Cat("MULTIPLIER_METER_", row));
        // Row 2 at a multiplier of 4 is drawn as "x4" at the point under MULTIPLIER_METER_2. A
        // missing coordinate falls back to 0.
        stage.DrawString("MultiplierValue", Cat("x", rows[row]), at.Number("X", 0), at.Number("Y", 0), game.Layer("MultiplierMeter"),
                         Align::Center, {}, scaleX, scaleY, {});
    }
    // A false return from the draw is taken as the end of the movie, and the rewind makes it loop
    // for as long as the bonus lasts.
    if (game.InBonus() && !stage.DrawMovie("OverlayLoop", 0, 0, game.Layer("OverlayLoop"), 1, 1, {}, nullptr, {}))
        stage.RewindMovie("OverlayLoop");
    previous(self);
}

void Load(Game& game) {
    game.Platform->UI->DrawCustomizedUI.Wrap(DrawCustomizedUI);
}

const Module module{"Platform/Mobile/UIRender", Load};

}  // namespace
}  // namespace rw::QIM244
