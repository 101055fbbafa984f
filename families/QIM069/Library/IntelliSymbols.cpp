// Bonus symbols anticipate only where they lie on an active payline: one that lies on none ends the anticipation of every
// later reel.
#include "common/Game.h"
#include "common/Library/Spinner.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

// A place that is missing or no digit can show no bonus symbol, as the framework reads it.
int Digit(const AnticipationHandler& record, int reel) {
    const std::string* const digit = record.symbolByReel.Find(reel);
    return digit && digit->size() == 1 && (*digit)[0] >= '0' && (*digit)[0] <= '9' ? (*digit)[0] - '0' : 0;
}

using BonusRows = std::map<int, std::vector<int>>;

// Whether one of the active paylines runs through one of the bonus rows of every reel so far, tried a row of each at a time.
bool OnActivePayline(const List<List<int>>& paylines, const BonusRows& rows, int active, BonusRows::const_iterator reel,
                     std::map<int, int>& chosen) {
    if (reel == rows.end()) return PaylineActive(paylines, chosen, active);
    for (const int row : reel->second) {
        chosen[reel->first] = row;
        if (OnActivePayline(paylines, rows, active, std::next(reel), chosen)) return true;
    }
    chosen.erase(reel->first);
    return false;
}

void OnActivePaylines(IntelliSymbols& self, AnticipationHandler& record) {
    Game& game = self.game;
    GameStage& stage = *game.Stage;
    const Tree& layout = game.LYT;
    const int offset = layout.Int("SPINNER.ANTICIPATION.SYMBOL.THRESHOLD_OFFSET", 1);
    const bool byReel = layout.Text("SPINNER.ANTICIPATION.SYMBOL.TYPE", "SYMBOL") == "REEL";
    const int reels = record.symbolByReel.size();
    List<int> remaining = List<int>::Filled(reels + 1, 0);
    for (int reel = reels; reel >= 1; --reel) remaining[reel] = Digit(record, reel) + (reel < reels ? remaining[reel + 1] : 0);
    bool still = true;
    int running = 0;
    // Every bonus row of each reel so far: one payline must run through one of them on each reel.
    BonusRows positions;
    for (int reel = 1; reel <= reels; ++reel) {
        const List<int>* const picture = record.ReelPicture.Find(reel);
        const int shown = picture ? self.NumOfSymOnReel(*picture, record.Symbol()) : 0;
        running += byReel ? (shown > 0 ? 1 : 0) : shown;
        if (reel < reels) {
            if (remaining[reel + 1] < record.threshold - running + offset) still = false;
            if (running >= record.threshold && still && Digit(record, reel + 1) > 0) record.antiTrigger.Grow(reel) = true;
        }
        if (!still || shown == 0) continue;
        for (int row = 1; row <= picture->size(); ++row)
            if (game.Symbol->Attr((*picture)[row], "Bonus")) positions[reel].push_back(row - 1);
        std::map<int, int> chosen;
        if (OnActivePayline(stage.GetPaylines(), positions, stage.GetActivePaylines(), positions.begin(), chosen)) {
            record.smartSound.Grow(reel) = true;
        } else {
            record.antiTrigger.Grow(reel) = false;
            still = false;
        }
    }
}

void Load(Game& game) {
    game.IntelliSymbols->ProcessBySymbol = OnActivePaylines;
}

const Module module{"Library/IntelliSymbols", Load};

}  // namespace
}  // namespace rw
