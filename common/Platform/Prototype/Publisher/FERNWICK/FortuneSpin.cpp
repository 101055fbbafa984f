// The fortune side game's record: the stakes, the queue of feature spins, the wheel's geometry, and the way into the
// fortune transitions.
#include "common/Library/Events.h"
#include "common/Library/Stage.h"
#include "common/Platform/Prototype/Prototype.h"
#include "common/Platform/Prototype/Publisher/FERNWICK/Fernwick.h"
#include "common/TransitionState.h"
#include "host/Host.h"

namespace rw {
namespace {

// Keeps the fortune game's queue of feature spins and arranges the passage from one feature to the
// next. Load fills the shared FortuneSpin record and binds these functions to it and to the main
// utility. AddFortuneSpins puts one entry in the queue per spin, counting down: three spins give
// entries with 3, 2 and 1, and zero gives none. UpdateQueuedSpins takes entries off as
// MainSpin:DetermineNextState fires and sets nextFeature where the name changes.
// GoToFeatureTransition prepares the transition state for a feature and clears nextFeature again.
void AddFortuneSpins(StageUtility& self, std::string_view name, int numSpins) {
    Game& game = self.game;
    FortuneSpin& fortune = game.Ext<FortuneSpin>();
    for (int i = 1; i <= numSpins; ++i) {
        fortune.queuedSpin.push_back({std::string(name), numSpins - i + 1});
        game.Print("add feature: {}", name);
    }
}

void UpdateQueuedSpins(Game& game) {
    FortuneSpin& fortune = game.Ext<FortuneSpin>();
    // On the Main stage the queue moves whatever the feature; on another stage it moves only while
    // the current feature's name contains FortuneBonus.
    if (game.StageName() != "Main" && fortune.currentFeature.find("FortuneBonus") == std::string::npos) return;
    StageUtility& stage = game.Utility();
    // A cascade goes on within the same spin.
    if (stage.tumbling && !game.CurrentAct().awards.empty()) return;
    if (fortune.queuedSpin.empty()) return;
    // The name is copied because Remove destroys the entry that it lives in.
    const std::string played = fortune.queuedSpin.front().featureName;
    fortune.queuedSpin.Remove(1);
    // With A, B, B queued, playing A sets nextFeature to B; playing the first B leaves nextFeature
    // as it was, since the same feature goes on.
    if (!fortune.queuedSpin.empty() && fortune.queuedSpin.front().featureName != played)
        Fortune(game).nextFeature = fortune.queuedSpin.front().featureName;
}

void CommonRender(Game& game) {
    SlotObject& slot = *game.Slot;
    slot.DrawSprite("FS_Background", 0, 0, 3, std::nullopt, nullptr, 1, 1);
    slot.DrawSprite("FS_BackgroundTop", 0, 0, 3, std::nullopt, nullptr, 1, 1);
    const int quistrel = game.Layer("Quistrel");
    game.Stage->DrawSprite("QuistrelBG", 0, 0, quistrel, std::nullopt, nullptr, 1, 1);
    const std::string& message = FernwickUIOf(game).QuistrelSprite;
    if (!message.empty()) slot.DrawSprite(message, 0, 0, quistrel, std::nullopt, nullptr, 1, 1);
    game.Platform->UI->Ext<PrototypeUI>().DrawMeterPanel();
}

// Undoes the choice of 0 that the fortune button sets on the way in; it runs whenever the Main
// stage starts.
void CharmedChoiceOff(Game& game) {
    if (game.host.metaGame) game.host.metaGame->SetBetCharmedChoice(-1);
}

std::string GoToFeatureTransition(StageUtility& self, std::string_view nextState, std::string_view featureName,
                                  std::optional<std::string> transition) {
    Game& game = self.game;
    // Without an explicit transition the current act decides, so a caller that moves to another
    // act must do so before this call.
    if (!transition) transition = game.CurrentAct().nextStageKey == "Bonus" ? "FortuneSpinIntoBonus" : "FortuneSpinFeature";
    const Ref<State> found = game.TransitionStates.Find(*transition);
    if (!found) Fail("there is no fortune transition \"{}\"", *transition);
    TransitionState& state = found->As<TransitionState>();
    // The transition state is a shared object: its next state and sprite are overwritten on each
    // call and hold until the next one.
    state.NextState = std::string(nextState);
    const auto& messages = game.Ext<FortuneTransitions>().featureTransitionMap;
    const auto message = messages.find(featureName);
    // A feature without a message leaves the sprite without an asset: it draws nothing.
    Component& sprite = state.Components[1]->Innermost();
    sprite.Asset = message != messages.end() ? Word(message->second) : Word();
    FernwickUIOf(game).SetQSMessage(Cat("QS_", featureName));
    // The request is used up here. featureName is still read below, so a caller must not pass a
    // view of nextFeature's own text.
    Fortune(game).nextFeature.reset();
    game.Event->Trigger("GoToFeatureTransition");
    game.Event->Trigger(Cat("GoToFeatureTransition:", featureName));
    return *transition;
}

// The wheel's strip positions at load: the symbol above, the five segments, the symbol below.
void SetUpWheel(Game& game, FortuneSpin& fortune) {
    fortune.segments.clear();
    // Tops lie one symbol plus one divider apart, from -1355 down: with a height of 500 and a
    // divider of 10 they would be -1355, -845, -335, 175 and 685.
    for (int i = 1; i <= 5; ++i) fortune.segments.push_back({560, -1355 + (fortune.symbolHeight + fortune.divider) * (i - 1)});
    GameStage& stage = *game.MainStage;
    fortune.aboveSymbol = {stage.GetSymbolFromAuxReel(1, 1, 1)};
    fortune.visibleSymbols.clear();
    for (int stop = 2; stop <= 6; ++stop) fortune.visibleSymbols.push_back(stage.GetSymbolFromAuxReel(1, 1, stop));
    fortune.belowSymbol = {stage.GetSymbolFromAuxReel(1, 1, 7)};
    // The mapper's name must match the renderKey with which the wheel's symbols are drawn. A
    // screen that is absent is passed over.
    for (host::Screen* const screen : {game.host.shared, game.host.Stage("Main")})
        if (screen) screen->SetWheelMapper("WHEELMAPPER", {560, 400, 594, 2000, 2, 25});
}

void Load(Game& game) {
    FortuneSpin& fortune = game.Ext<FortuneSpin>();
    fortune.bet = {1000, 2000, 3000, 4000, 5000};
    fortune.currentFeature.clear();
    fortune.queuedSpin.clear();
    fortune.fortuneSpinFeatureReelSet = {{"FortuneBaseSpin", 0}, {"FortuneBonusSpin", 0}, {"FortuneWildSpin", 1}};
    fortune.UpdateQueuedSpins = UpdateQueuedSpins;
    fortune.CommonRender = CommonRender;
    // The segments are computed from the record's symbolHeight and divider, so both must hold
    // their values by now.
    SetUpWheel(game, fortune);
    FortuneUtility& utility = Fortune(game);
    utility.inFortuneSpin = false;
    utility.AddFortuneSpins = AddFortuneSpins;
    utility.GoToFeatureTransition = GoToFeatureTransition;
    game.Event->Register("MainSpin:DetermineNextState", fortune.UpdateQueuedSpins);
    game.Event->Register("OnStageStart:Main", CharmedChoiceOff);
}

const Module module{"Platform/Prototype/Publisher/FERNWICK/FortuneSpin", Load};

}  // namespace

FortuneUtility& Fortune(Game& game) {
    // The state hangs on the main utility, so callers on any stage reach the same one.
    return game.MainUtility->Ext<FortuneUtility>();
}

int FeatureReelSet(Game& game, std::string_view featureName) {
    const auto& sets = game.Ext<FortuneSpin>().fortuneSpinFeatureReelSet;
    const auto found = sets.find(featureName);
    // A feature that is not in the table spins on reel set 0, as the base and bonus spins do.
    return found == sets.end() ? 0 : found->second;
}

}  // namespace rw
