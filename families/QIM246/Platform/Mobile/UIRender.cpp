// The centre cell of the touch screens: the looping respin overlay while respins run, and the multiplier or the jackpot sign.
// An anticipation covers the whole screen in place of the bezel.
#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/Platform.h"
#include "common/Platform/Mobile/Mobile.h"
#include "families/QIM246/QIM246.h"
#include "features/STEPPER/Stepper.h"

namespace rw::QIM246 {
namespace {

// Two hooks paint the touch screen from shared state. The centre follows RespinState, which the
// spin, burst and bell states write, and the surround follows BezelVisible. The respin overlay and
// the anticipation loop alike: when the draw call returns false the movie is rewound, so the next
// draw starts it over.
void DrawCustomizedUI(PlatformUI& self) {
    Game& game = self.game;
    const RespinState& respin = RespinOf(game);
    if (respin.showRespinOverlay && !game.Stage->DrawMovie("RespinOverlay", 0, 0, game.Layer("RespinOverlay"), 1, 1, {}, nullptr, {}))
        game.Stage->RewindMovie("RespinOverlay");
    // RespinBurst draws "Multiplier1" itself while the multiplier is still 1, so nothing is needed
    // here.
    if (respin.multiplier == 1) return;
    // With 1 already gone, 0 gives "Jackpot" and 3 gives "Multiplier3".
    const std::string sprite = respin.multiplier == 0 ? std::string("Jackpot") : Cat("Multiplier", respin.multiplier);
    const Settings& settings = ActiveSettings(game);
    const Point at = MultiplierPoint(game, 2, 2);
    game.Slot->DrawSprite(sprite, at.x, at.y, game.Layer("MultiplierOverlay"), {}, nullptr, settings.horizontalAnimationScale,
                          settings.verticalAnimationScale, {});
}

void DrawBezel(PlatformUI& self) {
    Game& game = self.game;
    GameStage& stage = *game.Stage;
    if (game.Ext<StepperRender>().BezelVisible) {
        if (stage.MovieExists("Bezel"))
            stage.DrawMovie("Bezel", 0, 0, game.Layer("Bezel"), 1, 1, {}, nullptr, {});
        else
            stage.DrawSprite("Bezel", 0, 0, game.Layer("Bezel"), {}, nullptr, 1, 1, {});
        return;
    }
    // Asked for on each call because the name differs during respins; the draw and the rewind must
    // use the same one.
    const std::string movie = AnticipationMovie(game);
    if (!stage.DrawMovie(movie, 0, 0, game.Layer("AnticipationOverlay"), 1, 1, {}, nullptr, {})) stage.RewindMovie(movie);
}

void Load(Game& game) {
    PlatformUI& ui = *game.Platform->UI;
    ui.DrawCustomizedUI = DrawCustomizedUI;
    ui.Ext<MobileUI>().DrawBezel = DrawBezel;
}

const Module module{"Platform/Mobile/UIRender", Load};

}  // namespace
}  // namespace rw::QIM246
