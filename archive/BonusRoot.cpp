// The older generation's bonus root: the bonus stage's record and its states and steps, which are copies of the main ones
// or its own, then the entry point of the bonus stage's start. It has no bonus spin or preShow of its own: those names
// resolve to the main stage's states.
#include "common/BonusRoot.h"

#include "archive/Archive.h"
#include "common/Library/Events.h"
#include "common/Library/Stage.h"
#include "common/Root.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

// The underscore, looped, at the bonus loop points where the layout's general loop points are given with a start above 0;
// without both bonus points the loop is the sound's own.
void StartUnderscore(Game& game) {
    StageUtility& bonus = *game.BonusUtility;
    if (bonus.UnderscoreVoice) return;
    GameStage& stage = *game.Stage;
    bonus.UnderscoreVoice = stage.PlaySound("Underscore", "loop");
    const Tree& lyt = game.LYT;
    const std::optional<double> loopStart = lyt.FindNumber("SOUND.UNDERSCORE_LOOP_START");
    if (!loopStart || *loopStart <= 0 || !lyt.FindNumber("SOUND.UNDERSCORE_LOOP_END")) return;
    const std::optional<double> start = lyt.FindNumber("SOUND.BONUS_UNDERSCORE_LOOP_START");
    const std::optional<double> end = lyt.FindNumber("SOUND.BONUS_UNDERSCORE_LOOP_END");
    if (start && end) stage.SetSoundLoopPoints(bonus.UnderscoreVoice, *start, *end);
}

void OnStageStart(StageUtility& self) {
    Game& game = self.game;
    StartUnderscore(game);
    self.CurrentAct = 1;
    StageUtility& current = game.Utility();
    if (!current.symbolAttr) current.BuildSymbolAttr();
}

void Load(Game& game) {
    game.BonusUtility = game.Make<StageUtility>();
    game.Load({"BonusStates/BonusFreeSpinMeterRollup", "BonusStates/BonusIdle", "BonusStates/BonusAnimate", "BonusStates/BonusWinCycle",
               "BonusStates/BonusBell", "BonusStates/BonusHold", "BonusStates/BonusExplode"});
    game.Load({"BonusUtility/BonusCommonRender", "BonusUtility/BonusDrawSymbols", "BonusUtility/BonusParseAwards",
               "BonusUtility/BonusFinishAct", "BonusUtility/BonusNewBet", "BonusUtility/BonusPrepStage", "BonusUtility/BonusGoToWinCycle",
               "BonusUtility/BonusDescribeAward", "BonusUtility/BonusPrintAwardList"});
    game.Print("Bonus scripts loaded");
    StageUtility& bonus = *game.BonusUtility;
    const StageUtility& main = *game.MainUtility;
    SetBonusUtilityDefaults(bonus);
    ShareMainMembers(bonus, main);
    bonus.LYTOverride = root::LYTOverride;
    bonus.OnStageStart = OnStageStart;
    bonus.BuildSymbolAttr = main.BuildSymbolAttr;

    // The bonus start-up of the family and game.
    game.Load("Bonus");
}

const Module module{"BonusRoot", Load};
const Module bonus{"Bonus"};
// A tumbling stage's "explode" resolves to the main stage's, unless a later layer gives the bonus one.
const Module bonusExplode{"BonusStates/BonusExplode"};

}  // namespace
}  // namespace rw
