/*
 * Keeps the numbers of the capture meters and gives the capture states their shared steps. A
 * roll-up works each shown value out from the old one and the fraction passed; setting the meters
 * at the end makes the new value both shown and old, ready for the next capture.
 */
#include "common/BonusStates/WebCapture.h"

#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/Library/VisibleSymbolAttr.h"
#include "common/StageUtility.h"

namespace rw {

Money& CaptureMeters::Shown(int meter) {
    // Meters count from 1 and the array from 0, so meter 4 is element 3; other numbers fail before
    // the array is touched.
    if (meter < 1 || meter > 4) Fail("there is no capture meter {}", meter);
    return captureMeters[meter - 1];
}

Money& CaptureMeters::Old(int meter) {
    if (meter < 1 || meter > 4) Fail("there is no capture meter {}", meter);
    return oldCaptureMeters[meter - 1];
}

CaptureMeters& CaptureMetersOf(Game& game) {
    return game.BonusUtility->Ext<CaptureMeters>();
}

void RollCaptureMeters(Game& game, const List<int>& meters, const std::map<int, Money>& next, double fraction) {
    CaptureMeters& capture = CaptureMetersOf(game);
    for (const int meter : meters)
        if (const auto found = next.find(meter); found != next.end()) {
            const Money rise = found->second - capture.Old(meter);
            // Worked out from the old value each time, so frames do not add up: from 10 to 30, a
            // fraction of 0.25 shows 15.
            if (rise > 0) capture.Shown(meter) = capture.Old(meter) + rise.Scaled(fraction);
        }
}

void SetCaptureMeters(Game& game, const List<int>& meters, const std::map<int, Money>& next) {
    CaptureMeters& capture = CaptureMetersOf(game);
    for (const int meter : meters)
        if (const auto found = next.find(meter); found != next.end()) capture.Old(meter) = capture.Shown(meter) = found->second;
}

WebCaptureRollUp& WebCaptureRollUpOf(Game& game) {
    const Ref<State> state = game.BonusStates.Find("webCaptureRollUp");
    if (!state) Fail("the bonus stage has no \"webCaptureRollUp\" state");
    return state->As<WebCaptureRollUp>();
}

int CaptureType(Game& game) {
    return game.CurrentAct().captureType;
}

std::string CaptureIntro(int type) {
    return Cat("CaptureM", type, "Intro");
}

std::string CaptureLoop(int type) {
    return Cat("CaptureM", type, "Loop");
}

void StartCaptureIntro(WebCapture& self, State*) {
    Game& game = self.game;
    const int type = CaptureType(game);
    game.Stage->PlaySound(self.GetSoundForCapture(type));
    // A point on the game clock, not a length: at 50 s with 2 s until the roll-up it is 52.
    self.CaptureTime = game.Now() + self.GetTimeUntilRollup(type);
    game.VisibleSymbolAttr->ShowAll();
}

void StopCapture(Game& game, std::string_view intro, std::string_view introSound, std::string_view loop, std::string_view loopSound) {
    GameStage& stage = *game.Stage;
    stage.RewindMovie(intro);
    stage.StopSound(introSound);
    stage.RewindMovie(loop);
    stage.StopSound(loopSound);
}

}  // namespace rw
