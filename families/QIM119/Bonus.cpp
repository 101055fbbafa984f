// The free games begin with the high and low pick, whose states the family adds. The stage start only names the first act and
// builds the symbol attributes: the pick's outro starts the music, and the pick screen keeps the rest of the common start out.
#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/StageUtility.h"
#include "families/QIM119/QIM119.h"

namespace rw {
namespace {

void OnStageStart(StageUtility& self) {
    Game& game = self.game;
    self.CurrentAct = 1;
    // Each bonus totals its own win: a total carried from the last bonus would show on the meter after this one.
    self.totalBonusWin = 0;
    StageUtility& current = game.Utility();
    if (!current.symbolAttr) current.BuildSymbolAttr();
}

void Load(Game& game) {
    HighLowPick& pick = HighLowPickOf(game);
    host::Scenes& scenes = LayoutScenes(game);
    pick.FirstPick = scenes.GetSceneString("PICK_BONUS", "FIRST_PICK");
    pick.SecondPick = scenes.GetSceneString("PICK_BONUS", "SECOND_PICK");
    // The pick after the first is the second only when it names the other kind: a layout that names one kind twice, or
    // neither, would pick for ever.
    if (pick.FirstPick != "Hi" && pick.FirstPick != "Lo") pick.FirstPick = pick.SecondPick == "Hi" ? "Lo" : "Hi";
    const std::string other = pick.FirstPick == "Hi" ? "Lo" : "Hi";
    if (pick.SecondPick != other) pick.SecondPick = other;
    game.BonusUtility->OnStageStart = OnStageStart;
    game.Load("BonusStates/BonusPick");
}

const Module module{"Bonus", Load};

}  // namespace

HighLowPick& HighLowPickOf(Game& game) {
    return game.Ext<HighLowPick>();
}

void TakeChosenSymbols(Game& game, host::Act& act) {
    HighLowPick& pick = HighLowPickOf(game);
    const HighLowAct& fields = act.Ext<HighLowAct>();
    if (fields.HiSymbol) pick.HiSymbol = *fields.HiSymbol;
    if (fields.LoSymbol) pick.LoSymbol = *fields.LoSymbol;
    pick.PickingState = pick.FirstPick;
}

int ChosenSymbol(GameStage& stage, int symbol) {
    if (stage.CheckSymbolAttr(symbol, "HiSymbol")) return HighLowPickOf(stage.game).HiSymbol;
    if (stage.CheckSymbolAttr(symbol, "LoSymbol")) return HighLowPickOf(stage.game).LoSymbol;
    return symbol;
}

}  // namespace rw
