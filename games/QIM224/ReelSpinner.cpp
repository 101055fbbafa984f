// Anticipation is told by the reel records, not by the anticipation sound, and in the bonus stage the underscore ducks to a
// level of its own while reels anticipate.
#include "common/Game.h"
#include "common/Library/Spinner.h"
#include "common/StageUtility.h"
#include "common/UnderscoreMusic.h"

namespace rw {
namespace {

constexpr std::string_view UpdateId = "QIM224.Update";

// A reel keeps its mark after it lands, so this holds from the first anticipation of the spin until the last reel is done.
bool IsAnticipating(StandardSpinner& self, bool allDone) {
    Game& game = self.game;
    if (allDone) return false;
    const int reels = game.Utility().SymbolAttr().size();
    for (int reel = 1; reel <= reels; ++reel)
        if (const Ref<SpinRecord> record = game.SpinnerState.ValueOr(reel); record && record->anticipating) return true;
    return false;
}

// After the earlier update's own ducking, so that the bonus level wins in the bonus stage.
bool Update(SpinnerUpdate& self) {
    Game& game = self.game;
    const bool done = self.Parent(UpdateId).CallFor(self);
    if (game.Utility().UnderscoreVoice && game.StandardSpinner->IsAnticipating(done) && game.StageName() == "Bonus")
        game.UnderscoreMusic->SetUnderscoreVolume(game.LYT.Number("SOUND.UNDERSCORE_DUCKING_ANTICIPATION_BONUS"), std::nullopt);
    return done;
}

void Load(Game& game) {
    StandardSpinner& spinner = *game.StandardSpinner;
    spinner.IsAnticipating = IsAnticipating;
    spinner.Update = extendWithId(spinner.Update, UpdateId);
    spinner.Update->exec = Update;
}

const Module module{"ReelSpinner", Load};

}  // namespace
}  // namespace rw
