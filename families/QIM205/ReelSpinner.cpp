// The middle cells of reels 1 and 5 tease a capture: as each of those reels lands on a symbol that can still capture, a
// sound plays and a smart movie plays over the cell, and the spin does not end until those movies have played.
#include "common/Game.h"
#include "common/Library/Spinner.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "families/QIM205/QIM205.h"

namespace rw {

bool DrawCaptureSmartAnimation(Game& game, int reel) {
    return game.Symbol->Animate(reel, 2, Cat("CaptureFrameSmart", reel), true, std::nullopt, std::nullopt, std::nullopt, std::nullopt,
                                std::nullopt);
}

namespace {

constexpr std::string_view UpdateId = "QIM205.Update";

// Basic types 0 to 4 can tease; type 0 pairs with any of them, the others only with themselves.
constexpr int TEASING_TYPES = 5;

// Empty when the window has no such cell, which CaptureTeaser takes as no tease.
std::optional<int> MiddleType(Game& game, int reel) {
    const int* const symbol = FindCell(game.Utility().VisibleSymbols, reel, 2);
    if (!symbol) return {};
    return game.Stage->GetBasicSymbolType(*symbol);
}

// Sets two marks with different readers: the one on the record makes HoldForSmartMovies draw the
// movie, while `playing`, the flag of that side, keeps the capture box from being drawn under it.
void Tease(Game& game, SpinRecord& record, int type, std::string_view side, bool& playing) {
    game.Stage->PlaySound(Cat(game.Stage->GetSymbolName(type), side));
    record.Ext<CaptureReel>().CapturesmartReel = true;
    playing = true;
}

// Runs as a reel's end-of-spin step, after the step it replaced. Reel 1 teases on its own type
// alone; reel 5 needs both cells.
void CaptureTeaser(SpinRecord& self) {
    self.Ext<CaptureReel>().CommonOnSpinDone();
    Game& game = self.game;
    const std::optional<int> left = MiddleType(game, 1), right = MiddleType(game, 5);
    CaptureUtility& capture = CaptureOf(*game.MainUtility);
    if (self.reelIndex == 1 && left && *left < TEASING_TYPES) Tease(game, self, *left, "Left", capture.capSmartMovieplaying_left);
    // With left 2, a right of 2 or 0 teases and a right of 3 does not; with left 0, any right from
    // 0 to 4 does. The sound is named after the right symbol.
    if (self.reelIndex == 5 && left && right && *left < TEASING_TYPES && *right < TEASING_TYPES &&
        (*left == 0 || *right == *left || *right == 0))
        Tease(game, self, *right, "Right", capture.capSmartMovieplaying_right);
}

void WrapSpinDone(Previous<&SpinnerInit::OnSpinDone> previous, SpinnerInit& self, int numReels) {
    previous(self, numReels);
    // A record that already has the teaser is skipped: storing the teaser as its own earlier step
    // would make it call itself without end.
    for (int reel = 1; reel <= numReels; ++reel)
        if (const Ref<SpinRecord> record = self.game.SpinnerState.ValueOr(reel); record && !record->OnSpinDone.Is(CaptureTeaser)) {
            record->Ext<CaptureReel>().CommonOnSpinDone = record->OnSpinDone;
            record->OnSpinDone = CaptureTeaser;
        }
}

// Both movies go back to their start and all marks are dropped, so that a tease from the last spin
// neither draws again nor holds the new one.
void ClearCaptureMarks(Previous<&StandardStart::SpinnerStart> previous, StandardStart& self) {
    previous(self);
    Game& game = self.game;
    for (const Ref<SpinRecord>& record : game.SpinnerState)
        if (record) record->Ext<CaptureReel>().CapturesmartReel = false;
    game.Stage->RewindMovie("CaptureFrameSmart1");
    game.Stage->RewindMovie("CaptureFrameSmart5");
    CaptureUtility& capture = CaptureOf(*game.MainUtility);
    capture.capSmartMovieplaying_left = capture.capSmartMovieplaying_right = false;
}

bool HoldForSmartMovies(SpinnerUpdate& self) {
    Game& game = self.game;
    // The earlier update runs first on every call; the loop can only turn its result from done to
    // not done.
    bool done = self.Parent(UpdateId).CallFor(self);
    CaptureUtility& capture = CaptureOf(*game.MainUtility);
    for (const Ref<SpinRecord>& record : game.SpinnerState) {
        if (!record || !record->Ext<CaptureReel>().CapturesmartReel) continue;
        // The call both draws the frame and tells whether the movie still plays, so it must run on
        // each update, even when the reels are not done yet.
        if (DrawCaptureSmartAnimation(game, record->reelIndex))
            done = false;
        else
            (record->reelIndex == 1 ? capture.capSmartMovieplaying_left : capture.capSmartMovieplaying_right) = false;
    }
    return done;
}

void Load(Game& game) {
    StandardSpinner& spinner = *game.StandardSpinner;
    // HoldForSmartMovies finds the earlier update through this same id, so the two must match.
    spinner.Update = extendWithId(spinner.Update, UpdateId);
    spinner.Update->exec = HoldForSmartMovies;
    spinner.start().SpinnerStart.Wrap(ClearCaptureMarks);
    spinner.start().Init->OnSpinDone.Wrap(WrapSpinDone);
}

const Module module{"ReelSpinner", Load};

}  // namespace
}  // namespace rw
