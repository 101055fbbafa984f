// The queries of `MainStage`, over the services that own the answers.
#include <cmath>

#include "common/Game.h"
#include "common/Legacy/StageQueries.h"
#include "common/Library/HostAnswers.h"
#include "common/Library/Stage.h"
#include "common/StageUtility.h"
#include "host/Host.h"

namespace rw {
namespace {

// Fetched from the host at every query instead of being kept in the stage, so a query sees
// whatever service the host holds at that moment.
host::MetaGame& Service(GameStage& self) {
    return Require(self.game.host.metaGame, "the host's meta-game service");
}

host::Evaluator& Evaluator(GameStage& self) {
    return Require(self.game.host.evaluator, "the host's evaluator");
}

double GetBetMultiplier(GameStage& self) {
    return Service(self).GetBetMultiplier();
}
void SetBetMultiplier(GameStage& self, int option) {
    Service(self).SetBetMultiplier(option);
}
double GetBetOption(GameStage& self, int index) {
    return Service(self).GetBetOption(index);
}
int GetNumberOfBetOptions(GameStage& self) {
    return Service(self).GetNumberOfBetOptions();
}
// The host keeps the multiplier, not its option; compared exactly so that 0.1 finds its option.
int GetCurrentBetOption(GameStage& self) {
    host::MetaGame& service = Service(self);
    // Both sides go through Money::FromNumber, so the multiplier and the option are converted in
    // the same way before they are compared.
    const Money multiplier = Money::FromNumber(service.GetBetMultiplier());
    // Options count from 1, and the first match wins. With options 0.1, 0.5 and 1 and a multiplier
    // of 0.5, the loop answers 2; of two equal options it answers the lower.
    for (int option = 1; option <= service.GetNumberOfBetOptions(); ++option)
        if (Money::FromNumber(service.GetBetOption(option)) == multiplier) return option;
    // Reached when no option equals the multiplier, or when there are no options. The caller
    // cannot tell this 1 from a real match with the first option.
    return 1;
}
void SetBetMultiplierLevel(GameStage& self, int level) {
    host::MetaGame& service = Service(self);
    // A service that cannot set the level on its own takes the number as a bet option instead, by
    // the same call that SetBetMultiplier makes.
    if (service.CanSetBetMultiplierLevel())
        service.SetBetMultiplierLevel(level);
    else
        service.SetBetMultiplier(level);
}
Money GetBet(GameStage& self) {
    return Service(self).GetBet();
}
Money GetBaseBet(GameStage& self) {
    return Service(self).GetBaseBet();
}
int GetBetLevel(GameStage& self) {
    return Service(self).GetBetLevel();
}
void SetBaseBet(GameStage& self, const Money& bet) {
    Service(self).SetBaseBet(bet);
}
int GetActivePaylines(GameStage& self) {
    return Service(self).GetActivePaylines();
}
int GetNumberOfBetLevels(GameStage& self) {
    return Service(self).GetNumberOfBetLevels();
}
int GetLinesInBetLevel(GameStage& self, int level) {
    return Service(self).GetLinesInBetLevel(level);
}
void SetBetLevel(GameStage& self, int level) {
    Service(self).SetBetLevel(level);
}

// Passing `self.name` is what lets one set of functions serve both stages: the main and the bonus
// stage hold the same function, and the evaluator picks the strips by name.
int GetReelCount(GameStage& self) {
    return Evaluator(self).GetReelCount(self.name);
}
int GetSegmentCount(GameStage& self, int reel) {
    return Evaluator(self).GetSegmentCount(self.name, reel);
}
int GetStopCount(GameStage& self, int reel) {
    return Evaluator(self).GetStopCount(self.name, reel);
}
// The auxiliary strips are asked for by strip number and without the stage's name, so both stages
// get the same answer for the same strip and reel. GetSymbolFromAuxReel does likewise.
int GetAuxStopCount(GameStage& self, int strip, int reel) {
    return Evaluator(self).GetAuxStopCount(strip, reel);
}
int GetSymbolFromReel(GameStage& self, int reel, int stop) {
    return Evaluator(self).GetSymbolFromReel(self.name, reel, stop);
}
int GetSymbolFromAuxReel(GameStage& self, int strip, int reel, int stop) {
    return Evaluator(self).GetSymbolFromAuxReel(strip, reel, stop);
}

// The bonus asks for the free spin in play. Where the evaluator cannot say, the stage shows the answer now.
int GetReelPicture(GameStage& self, int act, int reel, int segment) {
    Game& game = self.game;
    // The main stage always asks for spin 1. For the bonus the count is read through the hook of
    // the stage in play, so a layer that replaces spinsPlayed is followed here too.
    const int spin = self.name == "Bonus" ? game.Stage->spinsPlayed() : 1;
    // The test is for an answer being there and not for its value, so a symbol numbered 0 is
    // returned like the others.
    if (const std::optional<int> symbol = Evaluator(self).GetReelPicture(self.name, spin, act, reel, segment)) return *symbol;
    // The utility is chosen by this stage's own name, not by the stage in play. `act` plays no
    // part in this answer: it is the symbol visible now, whichever act was asked for.
    return game.Utility(self.name).VisibleSymbols[reel][segment];
}

int GetBasicSymbolType(GameStage& self, int symbol) {
    return Evaluator(self).GetBasicSymbolType(symbol);
}
int GetSymbolQuantity(GameStage& self, int symbol) {
    return Evaluator(self).GetSymbolQuantity(symbol);
}
int GetWildMultiple(GameStage& self, int symbol) {
    return Evaluator(self).GetSymbolWildQuantity(symbol);
}
std::string GetSymbolName(GameStage& self, int symbol) {
    return Evaluator(self).GetSymbolName(self.name, symbol);
}
bool CheckSymbolAttr(GameStage& self, int symbol, std::string_view attribute) {
    return Evaluator(self).CheckSymbolAttr(self.name, symbol, attribute);
}
int GetSymbolAtAttr(GameStage& self, std::string_view attribute, std::optional<int> position) {
    // Callers count positions from 1 and the evaluator from 0: position 3 becomes index 2. No
    // position means index 0, the same as position 1.
    return Evaluator(self).GetSymbolAtAttributeIndex(self.name, attribute, position ? *position - 1 : 0);
}
std::string GetSymbolAttr(GameStage& self, int symbol) {
    return Evaluator(self).GetSymbolAttribute(self.name, symbol);
}
int GetBonusSymbol(GameStage& self) {
    return Evaluator(self).GetBonusSymbol(self.name);
}
// Both stages pay from the main stage's table.
Money GetPay(GameStage& self, int symbol, int count, std::optional<int> payline) {
    return Evaluator(self).GetPay("Main", symbol, count, payline);
}
void RedoChoiceEvaluation(GameStage& self, int act) {
    Evaluator(self).RedoChoiceEvaluation(self.name, act);
}
std::string GetMathFlags(GameStage& self) {
    return Evaluator(self).GetMathFlags(self.name);
}
List<List<int>> GetPaylines(GameStage& self) {
    return Evaluator(self).GetPaylines(self.name);
}
void DrawPayline(GameStage& self, int payline) {
    // A stage may have no screen. The drawing, event and pick-asset calls then do nothing, and the
    // queries that must return something give a stand-alone default.
    if (self.screen) self.screen->DrawPayline(payline);
}
Color GetPaylineColor(GameStage& self, int index) {
    return self.screen ? self.screen->GetPaylineColor(index) : Color();
}
void ThrowEvent(GameStage& self, std::string_view kind, std::string_view name, int count, std::string_view sound) {
    if (self.screen) self.screen->ThrowEvent(kind, name, count, sound);
}
void PlayEventSound(GameStage& self) {
    if (self.screen) self.screen->PlayEventSound();
}
void SetPaylineDepth(GameStage& self, int layer) {
    if (self.screen) self.screen->SetPaylineDepth(layer);
}
void LoadPickAssets(GameStage& self) {
    if (self.screen) self.screen->LoadPickAssets();
}
void UnloadPickAssets(GameStage& self) {
    if (self.screen) self.screen->UnloadPickAssets();
}
void SwitchLanguage(GameStage& self) {
    // The language goes through the host's control and needs no screen, unlike the calls around
    // it. Only this stage is named to the host.
    Require(self.game.host.control, "the host's control").SwitchStageLanguage(self.name);
}
Point GetPaylineHead(GameStage& self, int index, double position) {
    // Without a screen there is no such point, and NaN says so where (0, 0) would pass for a real
    // place. NaN equals nothing, itself included, so a caller has to test for it with std::isnan
    // and not with ==.
    return self.screen ? self.screen->GetPaylineHead(index, position) : Point{std::nan(""), std::nan("")};
}
void DrawPaylineWithProps(GameStage& self, int payline, std::string_view renderKey) {
    if (self.screen) self.screen->DrawPaylineWithProps(payline, renderKey);
}
int GetStartingRegionIndex(GameStage& self) {
    return Evaluator(self).GetStartingRegionIndex(self.name);
}
host::StageEvaluator* GetEvaluator(GameStage& self) {
    return Evaluator(self).GetEvaluator(self.name);
}

bool DoGame(GameStage& self) {
    // The stage stores no spin counts itself. This call and the counters below read and write them
    // in the evaluator under the stage's name, so a value set here is seen by whoever asks the
    // evaluator directly.
    return Evaluator(self).DoGame(self.name);
}
int SpinsPlayed(GameStage& self) {
    return Evaluator(self).SpinsPlayed(self.name);
}
void SetSpinsPlayed(GameStage& self, int spins) {
    Evaluator(self).SetSpinsPlayed(self.name, spins);
}
int TotalSpins(GameStage& self) {
    return Evaluator(self).TotalSpins(self.name);
}
int SpinCap(GameStage& self) {
    return Evaluator(self).SpinCap(self.name);
}
void SetTotalSpins(GameStage& self, int spins) {
    Evaluator(self).SetTotalSpins(self.name, spins);
}

void Load(Game& game) {
    // MainStage has to exist before this module loads. The bonus module, by contrast, returns
    // quietly when its stage is absent, since a game may have no bonus.
    InstallStageQueries(Require(game.MainStage.get(), "MainStage"));
}

const Module module{"Legacy/MainStage", Load};

}  // namespace

// The AsksEvaluator checks tell whether hooks still hold the functions of this file, which is why
// they are defined here, where those functions can be named. This one needs the name, attribute,
// wild and bonus-symbol hooks all unreplaced; a single one taken over by a layer makes it false.
bool AsksEvaluatorForSymbols(const GameStage& stage) {
    return AsksEvaluatorForNames(stage) && AsksEvaluatorForAttributes(stage) && stage.GetWildMultiple.IsPlain(&GetWildMultiple) &&
           stage.GetBonusSymbol.IsPlain(&GetBonusSymbol);
}

bool AsksEvaluatorForAttributes(const GameStage& stage) {
    return stage.CheckSymbolAttr.IsPlain(&CheckSymbolAttr);
}

bool AsksEvaluatorForNames(const GameStage& stage) {
    return stage.GetSymbolName.IsPlain(&GetSymbolName);
}

bool AsksEvaluatorForSymbolTypes(const GameStage& stage) {
    // The bonus symbol is checked along with the type, so a layer that replaces either hook turns
    // the answer to false.
    return stage.GetBasicSymbolType.IsPlain(&GetBasicSymbolType) && stage.GetBonusSymbol.IsPlain(&GetBonusSymbol);
}

// Assigns over whatever the hooks held, so a stage's own exceptions must be set after this call,
// as the bonus module does with its bet setters. Run later, it would undo them. The functions are
// assigned bare and not wrapped in lambdas, because the checks above compare against these very
// functions.
void InstallStageQueries(GameStage& stage) {
    stage.GetBetMultiplier = GetBetMultiplier;
    stage.SetBetMultiplier = SetBetMultiplier;
    stage.GetBetOption = GetBetOption;
    stage.GetCurrentBetOption = GetCurrentBetOption;
    stage.GetNumberOfBetOptions = GetNumberOfBetOptions;
    stage.SetBetMultiplierLevel = SetBetMultiplierLevel;
    stage.GetBet = GetBet;
    stage.GetBaseBet = GetBaseBet;
    stage.GetBetLevel = GetBetLevel;
    stage.SetBaseBet = SetBaseBet;
    stage.GetActivePaylines = GetActivePaylines;
    // Setting the group pay and setting the base bet are one and the same operation here.
    stage.SetBetGroupPay = SetBaseBet;
    stage.GetNumberOfBetLevels = GetNumberOfBetLevels;
    stage.GetLinesInBetLevel = GetLinesInBetLevel;
    stage.SetBetLevel = SetBetLevel;

    stage.GetReelCount = GetReelCount;
    stage.GetSegmentCount = GetSegmentCount;
    stage.GetStopCount = GetStopCount;
    stage.GetAuxStopCount = GetAuxStopCount;
    stage.GetSymbolFromReel = GetSymbolFromReel;
    stage.GetSymbolFromAuxReel = GetSymbolFromAuxReel;
    stage.GetReelPicture = GetReelPicture;
    stage.GetBasicSymbolType = GetBasicSymbolType;
    stage.GetSymbolQuantity = GetSymbolQuantity;
    stage.GetWildMultiple = GetWildMultiple;
    stage.GetSymbolName = GetSymbolName;
    stage.CheckSymbolAttr = CheckSymbolAttr;
    stage.GetSymbolAtAttr = GetSymbolAtAttr;
    stage.GetSymbolAttr = GetSymbolAttr;
    stage.GetBonusSymbol = GetBonusSymbol;
    stage.GetPay = GetPay;
    stage.RedoChoiceEvaluation = RedoChoiceEvaluation;
    stage.GetMathFlags = GetMathFlags;
    stage.GetPaylines = GetPaylines;
    stage.DrawPayline = DrawPayline;
    stage.GetPaylineColor = GetPaylineColor;
    stage.ThrowEvent = ThrowEvent;
    stage.PlayEventSound = PlayEventSound;
    stage.SetPaylineDepth = SetPaylineDepth;
    stage.LoadPickAssets = LoadPickAssets;
    stage.UnloadPickAssets = UnloadPickAssets;
    stage.SwitchLanguage = SwitchLanguage;
    stage.GetPaylineHead = GetPaylineHead;
    stage.DrawPaylineWithProps = DrawPaylineWithProps;
    stage.GetStartingRegionIndex = GetStartingRegionIndex;
    stage.GetEvaluator = GetEvaluator;

    stage.DoGame = DoGame;
    // GetReelPicture reads this hook for the bonus, so replacing it also changes which free spin's
    // symbols are asked for.
    stage.spinsPlayed = SpinsPlayed;
    stage.SetSpinsPlayed = SetSpinsPlayed;
    stage.totalSpins = TotalSpins;
    stage.spinCap = SpinCap;
    stage.SetTotalSpins = SetTotalSpins;
}

}  // namespace rw
