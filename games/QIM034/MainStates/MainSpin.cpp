// Each spin sounds its reels: "ReelSpin", or on a tumbling stage the drop's own "DropSymbol<n>" for the n-th drop of the
// spin. The sound trails past the state unless the layout cuts it or the spin was slammed. The bonus copy of the state
// sounds its spins the same way.
#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/Library/State.h"
#include "common/MainStates/Spin.h"
#include "common/ReelSpinSound.h"
#include "common/StageUtility.h"
#include "games/QIM034/ReelSound.h"

namespace rw {
namespace {

std::string ReelSound(Game& game) {
    const StageUtility& utility = game.Utility();
    if (utility.tumbling && utility.CurrentAct > 1) return Cat("DropSymbol", utility.CurrentAct - 1);
    return "ReelSpin";
}

// After the earlier start, which advances the act of a cascade.
void PlayReelSound(Previous<&State::OnStateStart> previous, State& self, State* before) {
    if (previous) previous(self, before);
    Game& game = self.game;
    const std::string sound = ReelSound(game);
    game.Stage->PlaySound(sound);
    game.Print("Play Reel Spin Sound: {}", sound);
}

void StopReelSound(Previous<&State::OnStateEnd> previous, State& self, State* next) {
    Game& game = self.game;
    if (LayoutScenes(game).GetSceneString("SOUND.SPIN_SOUND", "TRAIL") == "FALSE" ||
        game.StageState(&StageStates::spin)->Ext<SpinSound>().Slammed)
        game.Stage->StopSound(ReelSound(game));
    if (previous) previous(self, next);
}

}  // namespace

void SoundReelsByAct(Game& game) {
    State& spin = *game.MainStates.spin;
    spin.OnStateStart.Wrap(PlayReelSound);
    spin.OnStateEnd.Wrap(StopReelSound);
}

namespace {

void Load(Game& game) {
    SoundReelsByAct(game);
}

const Module module{"MainStates/MainSpin", Load};

}  // namespace
}  // namespace rw
