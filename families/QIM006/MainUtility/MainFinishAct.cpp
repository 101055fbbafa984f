// An act does not end while the bonus symbol's win sound "B1" plays; the earlier finish act runs once it has fallen silent.
#include "common/MainUtility/MainFinishAct.h"

#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

constexpr std::string_view Id = "QIM006.finishAct";
constexpr std::string_view WinSound = "B1";

// When the hold began to wait for the sound's end, and when it gives up.
struct WinSoundHold {
    std::optional<double> until;
};

// A roll-up is not slammed while the sound holds the act, even at the player's request. A sound that loops is waited for
// to the end of the play under way, not for ever.
std::string WaitForWinSound(FinishAct& self, bool userInitiated) {
    Game& game = self.game;
    WinSoundHold& hold = self.Ext<WinSoundHold>();
    if (game.Stage->IsSoundPlaying(WinSound)) {
        const double now = game.Now();
        const double left = game.Stage->GetSoundDuration(WinSound) - game.Stage->GetSoundPosition(WinSound) / 1000;
        if (!hold.until) hold.until = now + std::max(left, 0.0);
        if (now < *hold.until) return "invalid";
    }
    hold.until.reset();
    return self.Parent(Id).CallFor(self, userInitiated);
}

void Load(Game& game) {
    const Ref<FinishAct> finishAct = extendWithId(game.MainUtility->finishAct, Id);
    finishAct->exec = WaitForWinSound;
    game.MainUtility->finishAct = finishAct;
}

const Module module{"MainUtility/MainFinishAct", Load};

}  // namespace
}  // namespace rw
