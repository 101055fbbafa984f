// The older development platform's meters count up to the win of the act in play, and it can hold the music back until a
// coin is in; on a stage whose cells spin alone the stop list has an entry for every cell.
#include "archive/Platform/Prototype/OlderPrototype.h"
#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/Platform/StopOverlay.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

Money GetWin(PlatformUI& self) {
    Game& game = self.game;
    const bool postRollUp = self.Ext<PrototypeUI>().postRollUp.Of([&] { return game.LYT.Is("PRESENTATION.POST_ROLL_UP", "TRUE"); });
    if (postRollUp && game.MainUtility->returnFromBonus) return game.BonusUtility->winMeter;
    return game.Utility().ActInPlay().win;
}

void CheckToPlayUnderscore(PlatformUI& self) {
    Game& game = self.game;
    StageUtility& main = *game.MainUtility;
    GameStage& stage = *game.Stage;
    if (self.Ext<OlderPrototypeUI>().postponeUnderscore != "TRUE" || !main.UnderscoreVoice || !stage.GetPauseSound ||
        !stage.GetPauseSound(main.UnderscoreVoice))
        return;
    if (main.coinIsIn && !CoinObject(game).IsSoundPlaying("CoinIn")) stage.PauseSound(main.UnderscoreVoice, false);
}

void Load(Game& game) {
    PlatformUI& ui = *game.Platform->UI;
    ui.Ext<PrototypeUI>().GetWin = GetWin;
    OlderPrototypeUI& older = ui.Ext<OlderPrototypeUI>();
    older.postponeUnderscore = LayoutScenes(game).GetSceneString("SOUND", "POSTPONE_BASE_UNDERSCORE");
    older.CheckToPlayUnderscore = CheckToPlayUnderscore;
    LoadIndependentStopList<PrototypeUI, IndependentPrototypeUI>(game);
}

const Module module{"Platform/Prototype/UIUpdate", Load};

}  // namespace
}  // namespace rw
