// The spin start is the game's own: no replay seek, respin step, beat wait or timed fade of the numbered sound. The main
// stage's loop carries on from the last spin; where the stage has no loop the numbered sound plays once.
#include "common/Game.h"
#include "common/Library/Events.h"
#include "common/Library/ExtendedReelSpin.h"
#include "common/Library/Settings.h"
#include "common/Library/Spinner.h"
#include "common/Library/Stage.h"
#include "common/MainStates/Spin.h"
#include "common/Platform.h"
#include "common/ReelSpinSound.h"
#include "common/StageUtility.h"
#include "host/Scenes.h"

namespace rw {
namespace {

void StartSpin(State& self, State*) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    utility._printAwardList();
    game.Platform->Input->Enable(false);
    SpinSound& sound = self.Ext<SpinSound>();
    sound.Slammed = false;
    // The common spin-sound handler steps the main spin's index again as the spin starts, so there it skips a number.
    std::optional<int>& last = sound.SpinSoundIndex;
    host::Scenes& scenes = LayoutScenes(game);
    const int count = scenes.GetSceneInt("SOUND.SPIN_SOUND", "COUNTER");
    // A single number is taken as it stands, with no redraw for a different one.
    const int index = NextNumber(game, scenes.GetSceneString("SOUND.SPIN_SOUND", "TYPE"), last.value_or(count), count);
    last = index;
    if (ExtendedReelSpin* const loop = ExtendedReelSpinOf(game)) {
        loop->startReelSpinSound(game);
    } else {
        game.Print("Play Reel Spin Sound: {}", index);
        game.Stage->PlaySound(Cat("ReelSpin", index));
    }
    (*utility.ReelSpinner->Start)();
    utility.ClearAnimateMatrix();
    game.Event->Trigger("SpinStateStarted");
}

void Load(Game& game) {
    game.MainStates.spin->OnStateStart = StartSpin;
}

const Module module{"MainStates/MainSpin", Load};

}  // namespace
}  // namespace rw
