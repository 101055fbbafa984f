// The standard reels with the bonus symbols heard only while they run unbroken from reel 1, each reel's sound named after
// the reel, and one anticipation: reel 5, once reels 1 to 4 each land a bonus symbol.
#include "common/Game.h"
#include "common/Library/AnticipationRelease.h"
#include "common/Library/AnticipationRun.h"
#include "common/Library/Events.h"
#include "common/Library/Reel.h"
#include "common/Library/ReelLanding.h"
#include "common/Library/SmartFirstReels.h"
#include "common/Library/Spinner.h"
#include "common/Library/Stage.h"
#include "common/StageUtility.h"
#include "games/QIM182/QIM182.h"

namespace rw::QIM182 {

bool reelsMissingBonus(Game& game, int finalReel) {
    const int bonus = game.Stage->GetBonusSymbol();
    for (int reel = 1; reel <= finalReel; ++reel) {
        const List<int>& strip = game.SpinnerState[reel]->advanceReelStrip;
        const int cells = game.Stage->GetSegmentCount(reel);
        bool shows = false;
        for (int entry = std::max(strip.size() - cells, 1); entry < strip.size(); ++entry) shows = shows || strip[entry] == bonus;
        if (!shows) return true;
    }
    return false;
}

namespace {

constexpr std::string_view UpdateId = "QIM182.Update";
// The reel whose landing may start the anticipation, of the reel after it.
constexpr int AnticipatingReel = 4;

std::string GetSmartSound(StandardSpinner& self, int reel, std::optional<int>) {
    return reelsMissingBonus(self.game, reel) ? std::string() : Cat("BonusStop", reel);
}

// A smart reel queues its bonus symbols' movies before the reel is drawn, which draws them once it rests; the underscore's
// own voice is ducked on every frame of the spin.
bool Update(SpinnerUpdate& self) {
    Game& game = self.game;
    const bool done = StepReelsSmartFirst(game);
    if (const host::Voice voice = game.Utility().UnderscoreVoice) game.Stage->SetVoiceVolume(voice, SpinDuckingVolume(game, done));
    return done;
}

int Digit(std::string_view text) {
    return text.size() == 1 && text[0] >= '0' && text[0] <= '9' ? text[0] - '0' : 0;
}

// A reel rings while the run of reels with the bonus symbol holds from reel 1: reels with a later reel able to show the
// symbol and two reels after them always, the others once the run's count passes the threshold. The run ends at the first
// reel without one.
void ProcessBySymbol(IntelliSymbols& self, AnticipationHandler& record) {
    const List<int> counts = AnticipationCounts(self, record);
    const int reels = record.symbolByReel.size();
    int running = 0;
    for (int reel = 1; reel <= reels; ++reel) {
        const int count = counts[reel];
        if (count == 0) break;
        running += count;
        int laterCapacity = 0;
        for (int later = reel + 1; later <= reels; ++later) laterCapacity += Digit(record.symbolByReel[later]);
        record.smartSound.Grow(reel) = (laterCapacity > 0 && reels - reel >= 2) || running > record.threshold;
    }
}

// The layout's anticipation switch, the next stage and the progressive symbols play no part; the anticipated reel is told
// by its speed alone.
void AnticipateLastReel(SpinRecord& self) {
    Game& game = self.game;
    const int reel = self.reelIndex;
    if (reel == AnticipatingReel && reel < game.SpinnerState.size() && !self.slammed && !reelsMissingBonus(game, reel))
        AnticipateReelAfter(game, self, "Anticipation");
    else if (self.speed == game.AnticipationHandler->speed)
        CancelHeldReels(game, self);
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
    game.IntelliSymbols->ProcessBySymbol = ProcessBySymbol;
}

const Module module{"ReelSpinner", Load};

}  // namespace
}  // namespace rw::QIM182
