// The main stage's start replaces the framework's, whose events, spinner section and boot-time layout steps do not run: it
// begins the music, paused at boot until the music player starts it, builds the symbol attributes where there are none,
// and ends a bonus music that still plays. The spin state sounds the drops itself, so the family's drop sounds are off.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/Library/UnderscoreLoop.h"
#include "common/StageUtility.h"
#include "families/QIM047/QIM047.h"

namespace rw {
namespace {

void OnStageStart(StageUtility& self) {
    Game& game = self.game;
    if (!self.UnderscoreVoice) {
        GameStage& stage = *game.Stage;
        self.UnderscoreVoice = PlayLoopedUnderscore(game, stage, "BASE");
        if (stage.PauseSound && self.justBootedUp) stage.PauseSound(self.UnderscoreVoice, true);
    }
    StageUtility& current = game.Utility();
    if (!current.symbolAttr) current.BuildSymbolAttr();
    self.justBootedUp = false;
    StageUtility& bonus = *game.BonusUtility;
    if (bonus.UnderscoreVoice) {
        game.BonusStage->StopSound("Underscore");
        game.BonusStage->PlaySound("UnderscoreTerm");
        bonus.UnderscoreVoice = {};
    }
}

void Load(Game& game) {
    game.Load("Slot");
    game.MainUtility->OnStageStart = OnStageStart;
    game.Event->Unregister("Mainspin:Start", PlayDropSymbolSound);
    game.Event->Unregister("SpinStateEnded", HandleSpinStateEnd);
}

const Module module{"Main", Load};

}  // namespace
}  // namespace rw
