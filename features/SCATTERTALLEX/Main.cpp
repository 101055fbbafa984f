// The value tables are made when the game launches, for the reels of the stage in play then. A game whose settings module
// places no value text has it centred on the symbol.
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/StageUtility.h"
#include "features/SCATTERTALLEX/ScatterTallex.h"

namespace rw {
namespace {

void MakeValueTables(Previous<&StageUtility::OnGameLaunch> previous, StageUtility& self) {
    previous(self);
    Game& game = self.game;
    GameStage& stage = *game.Stage;
    const int reels = stage.GetReelCount();
    const int rows = reels > 0 ? stage.GetSegmentCount(1) : 0;
    game.MainUtility->Ext<ScatterTallexStage>().scatterValues.Fill(reels, rows);
    if (game.BonusUtility) game.BonusUtility->Ext<ScatterTallexStage>().scatterValues.Fill(reels, rows);
    game.MainUtility->Ext<ScatterTallexStage>().VisibleWYSIWYG.Clear(reels);
}

void Load(Game& game) {
    Settings& settings = *game.Settings_Definition;
    if (!settings.FindExt<ScatterTallexSettings>())
        settings.Ext<ScatterTallexSettings>() = {.offsetX = settings.symbolWidth / 2, .offsetY = settings.symbolHeight / 2};
    game.MainUtility->OnGameLaunch.Wrap(MakeValueTables);
}

const Module module{"Main", Load};

}  // namespace
}  // namespace rw
