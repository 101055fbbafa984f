// What the steps show, in both of their forms.
#include <algorithm>

#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/Library/VisibleSymbolAttr.h"
#include "common/MainUtility/MainCommonRender.h"
#include "common/MainUtility/MainDrawSymbols.h"
#include "common/Platform.h"
#include "features/MAJORCAPTURE/MajorCapture.h"

namespace rw {
namespace {

// Presents a capture in three steps: the award's highlight, a capture movie and a closing banner.
// Each step's Start function prepares it, and its Draw function then draws one frame and returns
// true once the step may end. The highlight's two halves share the stage utility's timer, so
// nothing else may reset it in between. StartHighlight hides cells that ShowAllCells brings back,
// and EndCaptureMovie undoes the lowered underscore.
void SetUnderscoreVolume(Game& game, double volume) {
    if (const host::Voice voice = game.Utility().UnderscoreVoice) game.Stage->SetVoiceVolume(voice, volume);
}

}  // namespace

void StartHighlight(Game& game, int award) {
    // Host cells count from 0 and the grid from 1, so cell {0, 2} hides reel 1, segment 3. An
    // award that isn't found hides nothing.
    if (const host::Award* presented = game.CurrentAct().awards.Find(award))
        for (const host::Cell& cell : presented->involved) game.VisibleSymbolAttr->Hide(cell.reel + 1, cell.segment + 1);
    game.Utility().timer = game.Now();
}

bool DrawHighlight(Game& game, int award, double fadeDuration, double totalDuration) {
    StageUtility& utility = game.Utility();
    (*utility.DrawSymbols)();
    (*utility.CommonRender)();
    const double elapsed = game.Now() - utility.timer;
    // With a fade of 0.5 s, 0.2 s in gives 0.4, and from 0.5 s on it stays at 1. A zero fade dims
    // fully at once and avoids the division.
    const double alpha = fadeDuration > 0 ? std::min(elapsed / fadeDuration, 1.0) : 1.0;
    const Area& area = game.Platform->Settings->reelArea;
    const int layer = game.Layer("ReelFade");
    game.Slot->DrawSprite("common_Dim", area.x, area.y, layer, Surface::GenerateColor(alpha, 1, 1, 1), nullptr, std::ceil(area.width / 4),
                          std::ceil(area.height / 4));
    if (const host::Award* presented = game.CurrentAct().awards.Find(award)) {
        Grid<SymbolCell>& cells = utility.SymbolAttr();
        for (const host::Cell& cell : presented->involved) {
            const int reel = cell.reel + 1, segment = cell.segment + 1;
            // One layer above the dim, so the award's symbols stay bright while the rest of the
            // reels darken.
            if (const SymbolCell* shown = FindCell(cells, reel, segment))
                game.Symbol->Draw(reel, segment, shown->name, layer + 1, std::nullopt);
        }
    }
    return elapsed > totalDuration || game.Platform->Input->SpinPressed();
}

void ShowAllCells(State& self, State*) {
    self.game.VisibleSymbolAttr->ShowAll();
}

void StartCaptureMovie(Game& game, int capture) {
    game.Slot->RewindMovie(Cat("CaptureMovie", capture));
    game.Slot->PlaySound(Cat("Capture", capture));
    SetUnderscoreVolume(game, 0.2);
}

bool DrawCaptureMovie(Game& game, int capture) {
    const bool playing = game.Slot->DrawMovie(Cat("CaptureMovie", capture), 0, 0, game.Layer("SymbolAnimation") + 1, 1, 1, {}, nullptr);
    // The frame is drawn before the press is read, so the ending frame still shows the movie.
    return !playing || game.Platform->Input->SpinPressed();
}

void EndCaptureMovie(Game& game, int capture) {
    // A spin press can end the movie while its sound still plays.
    game.Slot->StopSound(Cat("Capture", capture));
    SetUnderscoreVolume(game, 1);
}

void StartBanner(Game& game) {
    SlotObject& slot = *game.Slot;
    slot.PlaySoundOnce("CompleteShrink");
    slot.RewindMovie("CompleteShrink");
}

bool DrawBanner(Game& game) {
    const bool playing = game.Slot->DrawMovie("CompleteShrink", 0, 0, game.Layer("Banners") + 2, 1, 1, {}, nullptr);
    return !playing || game.Platform->Input->SpinPressed();
}

void DrawStage(Game& game) {
    StageUtility& utility = game.Utility();
    (*utility.DrawSymbols)();
    (*utility.CommonRender)();
}

}  // namespace rw
