// The standard reels with the bonus symbols heard and animated only while they run unbroken from reel 1, and one
// anticipation: reel 5, once reels 1 to 4 each show a bonus symbol.
#include "common/Game.h"
#include "common/Library/AnticipationRelease.h"
#include "common/Library/Events.h"
#include "common/Library/Reel.h"
#include "common/Library/ReelLanding.h"
#include "common/Library/SmartFirstReels.h"
#include "common/Library/Spinner.h"
#include "common/Library/Stage.h"
#include "common/StageUtility.h"
#include "games/QIM071/QIM071.h"

namespace rw::QIM071 {

bool reelsMissingBonus(Game& game, int lastReel) {
    const Grid<int>& picture = game.AnticipationHandler->ReelPicture;
    const int bonus = game.Stage->GetBonusSymbol();
    for (int reel = 1; reel <= lastReel; ++reel) {
        bool shows = false;
        for (int segment = 1; segment <= game.Stage->GetSegmentCount(reel); ++segment) {
            const int* const symbol = FindCell(picture, reel, segment);
            if (symbol && *symbol == bonus) shows = true;
        }
        if (!shows) return true;
    }
    return false;
}

namespace {

constexpr std::string_view UpdateId = "QIM071.Update";
// The reel whose landing may start the anticipation, of the reel after it.
constexpr int AnticipatingReel = 4;

std::string GetSmartSound(StandardSpinner& self, int reel, std::optional<int>) {
    return reelsMissingBonus(self.game, reel) ? std::string() : Cat("BonusStop", reel);
}

bool SmartMoviesPlay(Game& game, int reel) {
    return !reelsMissingBonus(game, reel);
}

// The smart movies start before the reel is drawn over them, and only for a reel that continues the run from reel 1.
bool Update(SpinnerUpdate& self) {
    Game& game = self.game;
    const bool finished = StepReelsSmartFirst(game, SmartMoviesPlay);
    if (const host::Voice voice = game.Utility().UnderscoreVoice) game.Stage->SetVoiceVolume(voice, SpinDuckingVolume(game, finished));
    return finished;
}

// The layout's anticipation switch and flags play no part: a reel that lands at the anticipation speed is the anticipated one.
void AnticipateLastReel(SpinRecord& self) {
    Game& game = self.game;
    const int reel = self.reelIndex;
    if (reel == AnticipatingReel && reel < game.SpinnerState.size() && !reelsMissingBonus(game, reel) && !self.slammed) {
        AnticipateReelAfter(game, self, "Anticipation");
    } else if (self.speed == game.AnticipationHandler->speed) {
        CancelHeldReels(game, self);
    }
}

void InstallLandings(SpinnerInit& self, int numReels) {
    InstallOnEveryReel(self.game, numReels, &SpinRecord::OnSpinDone, AnticipateLastReel);
}

void Load(Game& game) {
    StandardSpinner& spinner = *game.StandardSpinner;
    spinner.Update = extendWithId(spinner.Update, UpdateId);
    spinner.Update->exec = Update;
    spinner.GetSmartSound = GetSmartSound;
    spinner.start().Init->OnSpinDone = InstallLandings;
}

const Module module{"ReelSpinner", Load};

}  // namespace
}  // namespace rw::QIM071
