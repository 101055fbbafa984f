// The main stage's start begins the music, paused at boot until the music player starts it, and ends a bonus music that
// still plays; the framework's own steps (its events, the spinner section, the boot's layout checks) run between. The spin
// state sounds the drops itself, so the family's drop sounds are off.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/Library/UnderscoreLoop.h"
#include "common/StageUtility.h"
#include "families/QIM047/QIM047.h"

namespace rw {
namespace {

void StartMusic(Previous<&StageUtility::OnStageStart> previous, StageUtility& self) {
    Game& game = self.game;
    if (!self.UnderscoreVoice) {
        GameStage& stage = *game.Stage;
        self.UnderscoreVoice = PlayLoopedUnderscore(game, stage, "BASE");
        if (stage.PauseSound && self.justBootedUp) stage.PauseSound(self.UnderscoreVoice, true);
    }
    previous(self);
    StageUtility& bonus = *game.BonusUtility;
    if (bonus.UnderscoreVoice) {
        game.BonusStage->StopSound("Underscore");
        game.BonusStage->PlaySound("UnderscoreTerm");
        bonus.UnderscoreVoice = {};
    }
}

void Load(Game& game) {
    game.Load("Slot");
    game.MainUtility->OnStageStart.Wrap(StartMusic);
    game.Event->Unregister("Mainspin:Start", PlayDropSymbolSound);
    game.Event->Unregister("SpinStateEnded", HandleSpinStateEnd);
}

const Module module{"Main", Load};

}  // namespace
}  // namespace rw
