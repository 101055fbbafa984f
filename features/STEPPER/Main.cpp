// The main start-up of the stepper pack: its anticipation overlay, top payline and multi-win cycle, and a layout override
// that keeps every zoom off, after each layout load, since stepper symbols are drawn at their cells only.
#include "common/Library/Debug.h"
#include "common/Library/VisibleSymbolAttr.h"
#include "common/StageUtility.h"
#include "features/STEPPER/Stepper.h"

namespace rw {

void StepperZoomOff(StageUtility& self) {
    for (const std::string_view path : {"SPINNER.ANTICIPATION.ZOOM.ZOOM", "PRESENTATION.ANIMATE.ZOOM.ZOOM", "WINCYCLE.ZOOM.ZOOM"})
        self.game.LYT.Set(path, false);
}

namespace {

// The attributes may have been built before the stage had its spinner, and so without the stepper's windows.
void OnStageStart(Previous<&StageUtility::OnStageStart> previous, StageUtility& self) {
    previous(self);
    const VisibleSymbolGrid& window = self.VisibleSymbols;
    for (int reel = 1; reel <= window.size(); ++reel)
        if (window.Above.ValueOr(reel).size() != 2) return self.game.VisibleSymbolAttr->Init();
}

void Load(Game& game) {
    game.Load({"AnticipationOverlay", "TopPayline", "MultiWinCycle"});
    game.MainUtility->OnStageStart.Wrap(OnStageStart);
    game.MainUtility->LYTOverride = StepperZoomOff;
    game.Debug->Flags.SuppressAssetWarnings = true;
}

const Module module{"Main", Load};

}  // namespace
}  // namespace rw
