// A landing reel plays its stop sound panned across the reel set, then at most one landing sound for what landed on it: a
// jackpot symbol's, else a bonus symbol's, else a value symbol's, each kind at least 0.2 s after its last. A bonus symbol
// makes the reel smart, for its landing movies.
#include "common/Game.h"
#include "common/Library/Spinner.h"
#include "common/Library/Stage.h"
#include "common/StageUtility.h"
#include "games/QIM186/QIM186.h"

namespace rw {
namespace {

constexpr double LandingSpacing = 0.2;

// When each kind of landing sound last played, for both stages and every spin.
struct LandingTimes {
    double jackpot = 0, bonus = 0, value = 0;
};

// The reel count that the spinner's start gave the landings.
struct LandingReels {
    int reels = 1;
};

struct Landing {
    std::string sound;
    double* lastPlayed = nullptr;
    bool bonus = false;
};

// The first kind that the reel's cells hold; of several cells of a kind the lowest names the sound.
Landing ChooseLanding(Game& game, int reel) {
    std::string jackpot, bonus, value;
    const int blank = QIM186Of(*game.MainUtility).blankSymbolIndex;
    const List<int>* const column = game.Utility().VisibleSymbols.Find(reel);
    for (int segment = 1; column && segment <= game.Stage->GetSegmentCount(reel) && segment <= column->size(); ++segment) {
        const int symbol = (*column)[segment];
        if (symbol == blank) continue;
        if (game.Stage->CheckSymbolAttr(symbol, "Bonus")) {
            bonus = game.Stage->GetSymbolName(symbol);
        } else if (game.Stage->CheckSymbolAttr(symbol, "Jackpot")) {
            jackpot = Cat("JP", reel);
        } else if (game.Stage->CheckSymbolAttr(symbol, "WYSIWYG")) {
            value = Cat("ReelWin", reel);
        }
    }
    LandingTimes& times = game.Ext<LandingTimes>();
    const bool smart = !bonus.empty();
    if (!jackpot.empty()) return {jackpot, &times.jackpot, smart};
    if (smart) return {bonus, &times.bonus, smart};
    if (!value.empty()) return {value, &times.value, smart};
    return {};
}

void Land(SpinRecord& self) {
    Game& game = self.game;
    const int reel = self.reelIndex, reels = self.Ext<LandingReels>().reels;
    const double pan = game.LYT.IsSet("SOUND.PAN_REEL_STOP") && reels > 1 ? -1 + 2.0 * (reel - 1) / (reels - 1) : 0;
    game.Stage->PlaySound(game.StandardSpinner->GetReelStopSound(reel, std::nullopt), Cat("pan=", NumberText(pan)));
    if (game.AnticipationHandler && game.AnticipationHandler->smartSound.ValueOr(reel)) self.smartReel = true;
    const Landing landing = ChooseLanding(game, reel);
    if (landing.bonus) self.smartReel = true;
    if (!landing.lastPlayed || reel > QIM186Of(game.Utility()).numActiveReels) return;
    // A sound held back by the spacing is dropped, and no lower kind plays in its place.
    if (game.Now() - *landing.lastPlayed <= LandingSpacing) return;
    *landing.lastPlayed = game.Now();
    game.Stage->PlaySound(landing.sound);
}

void InstallLandings(SpinnerInit& self, int numReels) {
    for (int reel = 1; reel <= numReels; ++reel)
        if (const Ref<SpinRecord> record = self.game.SpinnerState.ValueOr(reel)) {
            record->OnReelLand = Land;
            record->Ext<LandingReels>().reels = numReels;
        }
}

void Load(Game& game) {
    game.StandardSpinner->start().Init->OnReelLand = InstallLandings;
}

const Module module{"ReelSpinner", Load};

}  // namespace
}  // namespace rw
