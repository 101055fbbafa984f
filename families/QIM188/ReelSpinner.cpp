// A "Special" symbol coming to the capture reel holds that reel back: from the landing of the reel before it, it runs on at
// its own speed under a looping frame, and its landing sounds tell whether the symbol rests on the capture cell.
#include "common/Game.h"
#include "common/Library/Helper.h"
#include "common/Library/ReelLanding.h"
#include "common/Library/Spinner.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/StageUtility.h"
#include "families/QIM188/QIM188.h"
#include "features/RESPINS/Respins.h"

namespace rw::QIM188 {

namespace {

struct CaptureAnticipation {
    // Set at each spin start when a "Special" symbol is coming, and used up when the anticipation
    // begins.
    bool anticipateRS = false;
    // True from the start of the anticipation until the spinner's update reports that it is done.
    bool AnticipatingCapture = false;
};

CaptureAnticipation& CaptureOf(Game& game) {
    return game.Utility().Ext<CaptureAnticipation>();
}

// Negative symbol numbers are turned away before the attribute lookup.
bool Special(Game& game, int symbol) {
    return symbol >= 0 && game.Symbol->Attr(symbol, "Special");
}

// The symbols that will land on the capture reel: the act's picture in act 1, the respin strip from the stop afterwards.
bool SpecialComing(Game& game) {
    const int reel = PickSettingsOf(game).capture.reel;
    StageUtility& utility = game.Utility();
    const SpinRecord* const record = game.SpinnerState.Has(reel) ? &*game.SpinnerState[reel] : nullptr;
    if (!record) return false;
    if (!OnRespinStrips(game)) {
        Grid<int> picture;
        for (int each = 1; each <= game.Stage->GetReelCount(); ++each) picture.push_back({});
        utility.CopyReelPicture(picture, utility.CurrentAct);
        if (!picture.Has(reel)) return false;
        for (const int symbol : picture[reel])
            if (Special(game, symbol)) return true;
        return false;
    }
    const List<int>& strip = RespinStrip(game, reel);
    // An empty strip must leave here, since the index below divides by its size.
    if (strip.empty()) return false;
    // The stop counts from 0 and the strip from 1, wrapping at the end: stop 29 on a strip of 30
    // with three segments reads places 30, 1 and 2.
    for (int s = 1; s <= record->segCount; ++s)
        if (Special(game, strip[(record->targetStop + s - 1) % strip.size() + 1])) return true;
    return false;
}

// The flag is worked out after the earlier start, from the spin records as that leaves them, and
// it overwrites one left unused by the last spin.
void Start(Previous<&SpinnerStartStep::exec> previous, SpinnerStartStep& self, const Grid<bool>* pops) {
    previous(self, pops);
    Game& game = self.game;
    CaptureOf(game).anticipateRS = SpecialComing(game);
}

// The counter starts again at the layout's skip; a window past the landing advance gains whole strips, so the reel still
// lands on its act's stop.
void Anticipate(Game& game, SpinRecord& capture) {
    const PickSettings& settings = PickSettingsOf(game);
    // With a strip of 30, a count of 20 and a skip of 60, the count gains 30 * (40 / 30 + 1) = 60
    // and becomes 80. The integer division plus one puts the count past the skip even when the two
    // were equal.
    const int skip = settings.capAnti.symbolsToSkip, strip = capture.advanceReelStrip.size();
    if (strip > 0 && skip >= capture.currentAdvanceCount)
        capture.currentAdvanceCount += strip * ((skip - capture.currentAdvanceCount) / strip + 1);
    capture.speed = settings.capAnti.speed;
    capture.advances = skip;
    capture.state = "Advance";
    capture.splineIndex = 1;
    CaptureAnticipation& state = CaptureOf(game);
    state.AnticipatingCapture = true;
    // Cleared so that the next update does not start the anticipation a second time in the same
    // spin.
    state.anticipateRS = false;
    game.Stage->RewindMovie("CaptureFrameAnti");
    game.Stage->RewindMovie("CaptureFrame");
    game.Stage->PlaySound(game.Utility().CurrentAct > 1 ? "RSCaptureFrameAnti" : "CaptureFrameAnti");
}

bool Update(Previous<&SpinnerUpdate::exec> previous, SpinnerUpdate& self) {
    Game& game = self.game;
    const PickSettings& settings = PickSettingsOf(game);
    const int reel = settings.capture.reel;
    CaptureAnticipation& state = CaptureOf(game);
    // The reel before the capture reel is read below, so a capture cell on reel 1 gets no
    // anticipation.
    if (reel > 1 && game.SpinnerState.Has(reel)) {
        const SpinRecord& before = *game.SpinnerState[reel - 1];
        // This comes before the earlier update, which then already moves the capture reel with the
        // new speed and count. A slammed reel before it starts no anticipation.
        if (state.anticipateRS && before.state == "BounceDown" && !before.slammed) Anticipate(game, *game.SpinnerState[reel]);
        if (state.AnticipatingCapture) {
            game.Stage->DrawMovie("CaptureFrameAnti", settings.capture.offsetX, settings.capture.offsetY, game.Layer("SymbolAnimation"), 1,
                                  1, {}, nullptr, {});
            RewindMovieCheck(*game.Stage, "CaptureFrameAnti");
        }
    }
    const bool done = previous(self);
    // Landing reads this flag to choose its sound, so it stays set until the earlier update
    // reports the whole spin done.
    if (done) state.AnticipatingCapture = false;
    return done;
}

// The anticipation looks for the symbol anywhere in the reel's landing window, but this asks only
// about the capture cell. A symbol that stops beside the cell therefore ends the anticipation with
// the terminating sound.
void Landing(Previous<&SpinRecord::OnSpinDone> previous, SpinRecord& self) {
    previous(self);
    Game& game = self.game;
    const PickSettings& settings = PickSettingsOf(game);
    if (self.reelIndex != settings.capture.reel) return;
    const bool special = PickStageOf(game).CheckSF();
    const std::string& phase = Respins(game).RespinState;
    if (CaptureOf(game).AnticipatingCapture && !special)
        game.Stage->PlaySound(phase != "inactive" ? "RSCaptureFrameAntiTerm" : "CaptureFrameAntiTerm");
    if (!special) return;
    const std::string name = game.Stage->GetSymbolName(game.Utility().VisibleSymbols[settings.capture.reel][settings.capture.segment]);
    // For a symbol named "Sym" the sound is "SymSmart" outside respins and "RSSymSmart" in their
    // loop; in the other phases its landing is silent.
    if (phase == "inactive")
        game.Stage->PlaySound(Cat(name, "Smart"));
    else if (phase == "loop")
        game.Stage->PlaySound(Cat("RS", name, "Smart"));
}

// Landing is put on every reel's record and itself passes over all but the capture reel.
void OnSpinDone(Previous<&SpinnerInit::OnSpinDone> previous, SpinnerInit& self, int numReels) {
    previous(self, numReels);
    WrapOnEveryReel(self.game, numReels, &SpinRecord::OnSpinDone, Landing);
}

void Load(Game& game) {
    StandardSpinner& spinner = *game.StandardSpinner;
    spinner.Start->exec.Wrap(Start);
    spinner.Update->exec.Wrap(Update);
    spinner.Start->Init->OnSpinDone.Wrap(OnSpinDone);
}

const Module module{"ReelSpinner", Load};

}  // namespace
}  // namespace rw::QIM188
