// The spin state of a tumbling stage: each act starts a tumble, fresh or from the previous act's pops; a slam needs the
// layout's leave; and an act without awards that another act follows starts that act's tumble at once.
#include <cmath>
#include <limits>

#include "common/Game.h"
#include "common/Library/DirectInputKeys.h"
#include "common/Library/Settings.h"
#include "common/Library/Spinner.h"
#include "common/Library/Stage.h"
#include "common/MainStates/Spin.h"
#include "common/Platform.h"
#include "common/StageUtility.h"
#include "features/TUMBLING/Tumbling.h"
#include "host/Host.h"

namespace rw {
namespace {

bool WasSlammed(Spin& self) {
    Game& game = self.game;
    const bool pressed = PressedSpin(game) || game.Input->GetMouseButtonReleased(MOUSE_LEFT) || game.ShouldSlamEverything;
    return pressed && (!Tumbling(game) || game.LYT.IsTrue("TUMBLER.CAN_SLAM"));
}

void SpinBegin(Spin& self) {
    StageUtility& utility = self.game.Utility();
    (*utility.ReelSpinner->Start)(PreviousPops(self.game));
    self.HandleSpinFadeSound();
    // Award parsing marks the cells that it finds, and the explosion needs every winner marked: the marks take the window's shape.
    Grid<bool>& marks = utility.AnimateMatrix;
    for (int reel = 1; reel <= utility.VisibleSymbols.size(); ++reel)
        if (const int rows = utility.VisibleSymbols[reel].size(); rows > 0) marks.Grow(reel).Grow(rows);
    utility.ClearAnimateMatrix();
}

// The fall of the symbol that lands last, roughly: a fresh tumble's top symbol of the last reel, or a re-tumble's first
// moving symbol of the last reel that has one.
double GetSpinDuration(Previous<&Spin::GetSpinDuration> previous, Spin& self) {
    Game& game = self.game;
    if (!Tumbling(game)) return previous(self);
    TumblerState& state = game.Ext<TumblerState>();
    if (state.reels.empty()) return 0;
    const FallingSymbol* measured = state.Reel(state.reels.size()).symbols.Find(1);
    const auto firstMoving = [&state]() -> const FallingSymbol* {
        for (int reel = state.reels.size(); reel >= 1; --reel)
            for (const FallingSymbol& symbol : state.Reel(reel).symbols)
                if (symbol.delay != 0) return &symbol;
        return nullptr;
    };
    if (state.retumble)
        if (const FallingSymbol* moving = firstMoving()) measured = moving;
    if (!measured) return 0;
    const int gravity = LayoutScenes(game).GetSceneInt("TUMBLER", "GRAVITY");
    if (gravity == 0) return std::numeric_limits<double>::infinity();
    return std::sqrt(measured->howFarAwayItIsNow / gravity / 24) + measured->delay;
}

void Load(Game& game) {
    Spin& spin = *game.MainStates.spin;
    spin.WasSlammed = WasSlammed;
    spin.SpinBegin = SpinBegin;
    spin.ReplayCheck = [](Spin&) { return false; };
    spin.GetSpinDuration.Wrap(GetSpinDuration);
    // Finish act names "spin" for the next act, which is no change of state: the start runs again in place.
    spin.ReturnToSpin.Wrap(ReturnToSpinInPlace);
    spin.Ext<TumblingSpin>().ReSpinSoundIndex = LayoutScenes(game).GetSceneInt("SOUND.SPIN_SOUND", "RE_TUMBLE_COUNTER");
}

const Module module{"MainStates/MainSpin", Load};

}  // namespace
}  // namespace rw
