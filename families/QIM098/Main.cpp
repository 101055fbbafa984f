// The family's start-up: awards announce a bonus choice, and the spin's end tells games of it, shows the spin's wild
// multipliers on their banner and rewinds the bonus symbol's loop after a main spin that awards no free games.
#include "common/Game.h"
#include "common/Library/Banners.h"
#include "common/Library/Events.h"
#include "common/Library/Stage.h"
#include "common/MainStates/Spin.h"
#include "common/ReelSpinSound.h"
#include "common/StageUtility.h"
#include "features/WILDMULTIPLIERS/WildMultipliers.h"

namespace rw {
namespace {

// The spin sound stops here unless it trails, or a slam fades it.
void StopSpinSound(Spin& self) {
    Game& game = self.game;
    const SpinSound& sound = self.Ext<SpinSound>();
    const bool trails = game.LYT.Text("SOUND.SPIN_SOUND.TRAIL", "") != "FALSE";
    if (trails && !(sound.Slammed && !game.LYT.IsSet("SOUND.SPIN_SOUND.FADE_ON_SLAM"))) return;
    if (sound.SpinSoundIndex)
        game.Stage->StopSound(Cat("ReelSpin", *sound.SpinSoundIndex));
    else if (sound.SpinSoundName)
        game.Stage->StopSound(*sound.SpinSoundName);
}

void ShowWildMultipliers(Game& game, const host::Act& act, const State* next) {
    const WildMultiplierAct* const fields = act.FindExt<WildMultiplierAct>();
    if (!fields || !fields->WILD_MULTIPLIER_VALUES || (next && next->Name == "idle")) return;
    int sum = 0;
    for (const int value : *fields->WILD_MULTIPLIER_VALUES) sum += value;
    BannerManager& banners = *game.BannerManager;
    banners.WIN_BANNER_QTY = sum;
    banners.GoTo("MultiplierBanner", true);
}

void EndSpin(Spin& self, State* next) {
    Game& game = self.game;
    StopSpinSound(self);
    game.Event->Trigger("SpinStateEndCalled");
    if (const host::Act* act = game.FindCurrentAct()) {
        ShowWildMultipliers(game, *act, next);
        if (act->nextStageSpins == 0 && game.StageName() == "Main") game.Stage->RewindMovie("B1Loop");
    }
    game.Event->Trigger("SpinStateEnded");
}

void Load(Game& game) {
    game.MainUtility->bonusSelect = true;
    game.MainStates.Slot<Spin>("spin")->OnStateEnd = EndSpin;
}

const Module module{"Main", Load};

}  // namespace
}  // namespace rw
