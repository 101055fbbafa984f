// Bonus symbols anticipate only where they lie on an active payline: one that lies on none ends the anticipation of every
// later reel.
#include "common/Game.h"
#include "common/Library/Spinner.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

int Digit(const AnticipationHandler& record, int reel) {
    const std::string* const digit = record.symbolByReel.Find(reel);
    return digit && !digit->empty() ? std::stoi(*digit) : 0;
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
    // The topmost bonus row of each reel so far, which one payline must run through.
    std::map<int, int> positions;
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
            if (game.Symbol->Attr((*picture)[row], "Bonus")) {
                positions.emplace(reel, row - 1);
                break;
            }
        if (PaylineActive(stage.GetPaylines(), positions, stage.GetActivePaylines())) {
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
