// The frame over an animating chosen symbol moves sideways with the zoom of the state that draws it, so that it stays on
// the symbol as the symbol grows.
#include "common/Library/Symbol.h"

#include "common/Game.h"
#include "common/MainStates/Animate.h"
#include "common/MainStates/WinCycle.h"
#include "common/StateTable.h"
#include "families/QIM196/QIM196.h"

namespace rw {
namespace {

// Of the zooms that may run, the one set this frame: the win cycle after the bonus, the stage's win cycle, its animate state.
std::optional<double> CurrentZoom(Game& game) {
    for (const Ref<WinCycle>& cycle : {Ref<WinCycle>(game.MainStates.returnFromBonusWinCycle), Ref<WinCycle>(game.States().winCycle)})
        if (cycle && cycle->zoomScale) return cycle->zoomScale;
    const Ref<Animate> animate = game.States().animate;
    return animate ? animate->zoomScale : std::nullopt;
}

double ShiftWithZoom(Symbol& self) {
    Game& game = self.game;
    const std::optional<double> zoom = CurrentZoom(game);
    return zoom ? (*zoom - 1) * 20 * QIM196::ChoiceSettingsOf(game).zoomX : 0;
}

void Load(Game& game) {
    game.Symbol->Ext<QIM196::FeatureFrame>().Shift = ShiftWithZoom;
}

const Module module{"Library/Symbol", Load};

}  // namespace
}  // namespace rw
