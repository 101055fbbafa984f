// The bonus stage's root: its states and steps, most of them copies or the very objects of the main stage's, then the
// values of its utility record and the entry points that the host calls on it.
#include "common/BonusRoot.h"

#include "common/Game.h"
#include "common/Library/Events.h"
#include "common/Library/Stage.h"
#include "common/Root.h"
#include "common/StageUtility.h"

namespace rw {

void StartBonusUnderscore(Game& game, std::string_view name) {
    StageUtility& bonus = *game.BonusUtility;
    GameStage& stage = *game.BonusStage;
    if (bonus.UnderscoreVoice || !stage.SoundExists(name)) return;
    bonus.UnderscoreVoice = stage.PlaySound(name, "loop");
    const std::optional<double> start = game.LYT.FindNumber("SOUND.BONUS_UNDERSCORE_LOOP_START");
    const std::optional<double> end = game.LYT.FindNumber("SOUND.BONUS_UNDERSCORE_LOOP_END");
    if (start && end && *start > 0) stage.SetSoundLoopPoints(bonus.UnderscoreVoice, *start, *end);
}

namespace {

// The music, where asked, comes third, before the act and the grid.
void StartStage(StageUtility& self, bool music) {
    Game& game = self.game;
    game.Event->Trigger("OnStageStart:Bonus");
    self.totalBonusWin = 0;
    if (music) StartBonusUnderscore(game);
    self.CurrentAct = 1;
    StageUtility& current = game.Utility();
    if (!current.symbolAttr) current.BuildSymbolAttr();
    // The main stage's start puts its own section back, taken before this one takes its place.
    if (game.LYT.Has("SPINNER_BONUS.SPEED")) {
        MainSpinner(game);
        game.LYT.SetAt("SPINNER", game.LYT.At("SPINNER_BONUS"));
    }
    self.messages.CurrentGaffe = game.MainUtility->messages.CurrentGaffe;
}

void OnStageStart(StageUtility& self) {
    StartStage(self, true);
}

}  // namespace

void BeginBonusStage(StageUtility& self) {
    StartStage(self, false);
}

namespace {}  // namespace

void SetBonusUtilityDefaults(StageUtility& bonus) {
    // A placeholder until the first entry from the main stage brings the main credits.
    bonus.credits = 10000;
    bonus.winMeter = 0;
    bonus.timer = 0;
    bonus.allAwardsShown = false;
    bonus.justRetriggered = false;
    bonus.ReelSpinner = nullptr;
    bonus.isRespin = false;
    bonus.flags = {};
    bonus.messages = {};
    bonus.CurrentAct = bonus.CurrentAward = bonus.CurrentLine = 1;
    bonus.totalFreeSpinsMeter = 0;
    bonus.totalBonusWin = 0;
    bonus.UnderscoreVoice = {};
}

void ShareMainMembers(StageUtility& bonus, const StageUtility& main) {
    bonus.GetCurrentAct = main.GetCurrentAct;
    bonus.ClearAnimateMatrix = main.ClearAnimateMatrix;
    bonus.SetMessage = main.SetMessage;
    bonus.formBetMessage = main.formBetMessage;
    bonus.GetNumberOfLines = main.GetNumberOfLines;
    bonus.GetBet = main.GetBet;
    bonus.OnBetLevelChange = main.OnBetLevelChange;
    bonus.OnBetMultiplierChange = main.OnBetMultiplierChange;
}

namespace {

void Load(Game& game) {
    game.Load({"BonusStates/BonusFreeSpinMeterRollup", "BonusStates/BonusIdle", "BonusStates/BonusSpin", "BonusStates/BonusPreshow",
               "BonusStates/BonusAnimate", "BonusStates/BonusWinCycle", "BonusStates/BonusBell", "BonusStates/BonusHold"});
    game.Load({"BonusUtility/BonusCommonRender", "BonusUtility/BonusDrawSymbols", "BonusUtility/BonusParseAwards",
               "BonusUtility/BonusFinishAct", "BonusUtility/BonusNewBet", "BonusUtility/BonusPrepStage", "BonusUtility/BonusGotoWinCycle",
               "BonusUtility/BonusDescribeAward", "BonusUtility/BonusPrintAwardList"});
    game.Print("Bonus scripts loaded");
    StageUtility& bonus = *game.BonusUtility;
    const StageUtility& main = *game.MainUtility;
    SetBonusUtilityDefaults(bonus);
    bonus.messages.CurrentGaffe = main.messages.CurrentGaffe;
    ShareMainMembers(bonus, main);
    bonus.BuildSymbolAttr = main.BuildSymbolAttr;
    bonus.OnStageStart = OnStageStart;
    bonus.LYTOverride = root::LYTOverride;

    // The bonus start-up of the packs, family and game.
    game.Load("Bonus");
}

const Module module{"BonusRoot", Load};
const Module bonus{"Bonus"};

}  // namespace
}  // namespace rw
