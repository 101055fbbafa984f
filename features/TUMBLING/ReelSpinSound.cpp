// Re-tumbles of a spin play their own spin sounds, in turn or at random, where the layout has them.
#include "common/ReelSpinSound.h"

#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/MainStates/Spin.h"
#include "common/StageUtility.h"
#include "features/TUMBLING/Tumbling.h"

namespace rw {
namespace {

// Names the spin sound of a re-tumble. From a spin's second act on, if the layout counts at least
// one such sound, the wrapped GetReelSpinSound asks the GetReTumbleSound hook; otherwise the
// previous member answers. The last index is kept on the spin state, so it carries over between
// calls.
struct ReTumbleSound : Extension<ReelSpinSound> {
    HOOK(GetReTumbleSound, std::string());
};

int ReTumbleCount(Game& game) {
    return LayoutScenes(game).GetSceneInt("SOUND.SPIN_SOUND", "RE_TUMBLE_COUNTER");
}

// RANDOM draws again until the number differs from the last one, so no sound plays twice running;
// a type other than the two leaves the index as it is.
std::string GetReTumbleSound(ReelSpinSound& self) {
    Game& game = self.game;
    int& index = game.MainStates.spin->Ext<TumblingSpin>().ReSpinSoundIndex;
    const int count = ReTumbleCount(game);
    const std::string_view type = game.LYT.Text("SOUND.SPIN_SOUND.RE_TUMBLE_TYPE", "");
    if (type == "SEQUENTIAL") {
        // With 3 sounds, index 2 moves to 3, and 3 goes back to 1.
        index = index + 1 > count ? 1 : index + 1;
    } else if (type == "RANDOM") {
        // With one sound there is no other to take.
        if (count == 1)
            index = 1;
        else
            for (int last = index; index == last;) index = game.Random(1, count);
    }
    return Cat("ReSpin", index);
}

std::string GetReelSpinSound(Previous<&ReelSpinSound::GetReelSpinSound> previous, ReelSpinSound& self) {
    Game& game = self.game;
    if (game.Utility().CurrentAct > 1 && ReTumbleCount(game) > 0) return self.Ext<ReTumbleSound>().GetReTumbleSound();
    return previous(self);
}

void Load(Game& game) {
    ReelSpinSound& sound = *game.ReelSpinSound;
    sound.Ext<ReTumbleSound>().GetReTumbleSound = GetReTumbleSound;
    sound.GetReelSpinSound.Wrap(GetReelSpinSound);
}

const Module module{"ReelSpinSound", Load};

}  // namespace
}  // namespace rw
