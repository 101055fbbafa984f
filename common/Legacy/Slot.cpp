// The credits, experience, transitions and stage swaps of `Slot`, over the meta-game service and the host's control.
#include "common/Game.h"
#include "common/HostSwap.h"
#include "common/Library/Helper.h"
#include "common/Library/Stage.h"
#include "common/StageUtility.h"
#include "host/Host.h"

namespace rw {
namespace {

host::MetaGame& Service(SlotObject& self) {
    return Require(self.game.host.metaGame, "the host's meta-game service");
}

host::Control& Control(SlotObject& self) {
    return Require(self.game.host.control, "the host's control");
}

Rect GetWindowRect(SlotObject& self) {
    return Control(self).GetWindowRect();
}
Money GetCredits(SlotObject& self) {
    return Service(self).GetCredits();
}
void AddCredits(SlotObject& self, const Money& amount) {
    Service(self).AddCredits(amount);
}
void UpdateBankroll(SlotObject& self, std::string_view credits) {
    Service(self).UpdateBankroll(credits);
}
std::string GetCreditsAsString(SlotObject& self) {
    return Service(self).GetCreditsAsString();
}
int GetNumberOfBetOptions(SlotObject& self) {
    return Service(self).GetNumberOfBetOptions();
}
double GetBetOption(SlotObject& self, int option) {
    // The same service answers the stage's query of this name, so the slot and an unchanged stage
    // agree on an option's value.
    return Service(self).GetBetOption(option);
}

// The experience getters of the same names.
template <auto Getter>
auto Experience(SlotObject& self) {
    // The return type is deduced from the getter, so one template serves the levels and the
    // experience amounts alike without converting them.
    return (Service(self).*Getter)();
}

void StartTransition(SlotObject& self, std::string_view target) {
    Control(self).StartTransition(target);
}

void SwitchStageLanguage(SlotObject& self, std::string_view stage) {
    Control(self).SwitchStageLanguage(stage);
}

void SwitchSlotLanguage(SlotObject& self) {
    Control(self).SwitchSlotLanguage();
}

void ToggleFeature(SlotObject& self, bool on) {
    Control(self).ToggleFeature(on);
}

void SetBusyState(SlotObject& self, bool busy) {
    Control(self).SetBusyState(busy);
}

void SetInBonus(SlotObject& self, bool inBonus) {
    // Only tells the host. Game::InBonus goes by the name of the current stage and does not change
    // through this call.
    Control(self).SetInBonus(inBonus);
}

void EnableNavBar(SlotObject& self, bool enabled) {
    Control(self).EnableNavBar(enabled);
}

void ShowWidget(SlotObject& self, std::string_view widget, bool shown) {
    Control(self).ShowWidget(widget, shown);
}

void EnableWidget(SlotObject& self, std::string_view widget, bool enabled) {
    Control(self).EnableWidget(widget, enabled);
}

void LogAnalyticsEvent(SlotObject& self, std::string_view event) {
    Control(self).LogAnalyticsEvent(event);
}

void OpenCoinStore(SlotObject& self) {
    Control(self).OpenCoinStore();
}

void ImplicitShare(SlotObject& self, const Money& bet, std::string_view stage) {
    Control(self).ImplicitShare(bet, stage);
}

bool ShouldWeRate(SlotObject& self) {
    return Control(self).ShouldWeRate();
}

void RateMyApp(SlotObject& self) {
    Control(self).RateMyApp();
}

void ShowUIBars(SlotObject& self, bool shown) {
    Control(self).ShowUIBars(shown);
}

void ProcessTransitionTriggers(SlotObject& self) {
    Control(self).ProcessTransitionTriggers();
}

// Leaving the bonus for the main stage ends the bonus for the presentation bridge, before the host swaps. The host's swap is
// whole when its call returns: a stage made current and not prepared would run on without the state it enters. A swap left
// unanswered is noted; the frame that then finds the game in no state names it.
void SwapStages(SlotObject& self) {
    Game& game = self.game;
    // This has to come before the host's swap: afterwards the game may already stand in the main
    // stage, and InBonus would no longer tell that the bonus was left.
    if (game.host.bridge && game.InBonus()) {
        const Act* const act = game.FindCurrentAct("Bonus");
        const std::optional<std::string> next = act ? act->nextStageKey : std::nullopt;
        // No act, no next stage, an empty key and "Main" all count as leaving the bonus. A key
        // such as "Bonus" leads on into another bonus, and no end is reported.
        if (!next || next->empty() || *next == "Main") Quillon(game, "OnBonusEnd");
    }
    HostSwap& swap = game.Ext<HostSwap>();
    // Copied before the call, because `swap` is a reference and its count moves while the host
    // prepares a stage.
    const int prepared = swap.prepared;
    // StageName returns only a view, and the swap may change the stage behind it, so the name is
    // copied into a string of its own.
    const std::string before(game.StageName());
    Control(self).SwapStages();
    // A moved count means that a stage was prepared, and the swap is answered whatever the stage
    // is now called. This also covers a swap into a stage of the same name.
    if (swap.prepared != prepared) return;
    // The count stood still but the name changed, say from "Main" to "Bonus" with `prepared` at 4
    // before and after: the host did half of the swap, and the error names "Bonus".
    if (game.StageName() != before)
        Fail(
            "the host's SwapStages made the stage \"{}\" current and did not prepare it: a host answers the swap with "
            "host::SwapToStage(game, \"{}\"), which also runs the stage's PrepStage",
            game.StageName(), game.StageName());
    // Neither the count nor the name moved, so the host has done nothing yet. This is no error
    // here; the stage that was to be left is kept for the later message.
    swap.unanswered = before;
}

Money PreciseOp(SlotObject& self, const Money& a, std::string_view operation, const Money& b) {
    // Both amounts travel to the host as text and the result comes back as text, so no step here
    // rounds them through a double.
    return Money::Parse(Control(self).PreciseOp(a.ToText(), operation, b.ToText()));
}

bool PreciseCompare(SlotObject& self, const Money& a, std::string_view comparison, const Money& b) {
    return Control(self).PreciseCompare(a.ToText(), comparison, b.ToText());
}

void Load(Game& game) {
    // A Slot that is already there is kept, with whatever else it holds and for whoever refers to
    // it; only its hooks below are set again.
    if (!game.Slot) game.Slot = game.Make<SlotObject>(nullptr);
    SlotObject& slot = *game.Slot;
    using host::MetaGame;
    slot.GetWindowRect = GetWindowRect;
    slot.GetCredits = GetCredits;
    slot.AddCredits = AddCredits;
    slot.UpdateBankroll = UpdateBankroll;
    slot.GetCreditsAsString = GetCreditsAsString;
    // The eight level and experience hooks differ only in the getter named here, four for the
    // player and four for the game.
    slot.GetPlayerLevel = Experience<&MetaGame::GetPlayerLevel>;
    slot.GetPlayerXP = Experience<&MetaGame::GetPlayerXP>;
    slot.GetLastPlayerLevelXP = Experience<&MetaGame::GetLastPlayerLevelXP>;
    slot.GetNextPlayerLevelXP = Experience<&MetaGame::GetNextPlayerLevelXP>;
    slot.GetGameLevel = Experience<&MetaGame::GetGameLevel>;
    slot.GetGameXP = Experience<&MetaGame::GetGameXP>;
    slot.GetLastGameLevelXP = Experience<&MetaGame::GetLastGameLevelXP>;
    slot.GetNextGameLevelXP = Experience<&MetaGame::GetNextGameLevelXP>;
    slot.GetNumberOfBetOptions = GetNumberOfBetOptions;
    slot.GetBetOption = GetBetOption;
    slot.StartTransition = StartTransition;
    slot.SwitchStageLanguage = SwitchStageLanguage;
    slot.SwitchSlotLanguage = SwitchSlotLanguage;
    slot.SwapStages = SwapStages;
    slot.ToggleFeature = ToggleFeature;
    slot.SetBusyState = SetBusyState;
    slot.SetInBonus = SetInBonus;
    slot.EnableNavBar = EnableNavBar;
    slot.ShowWidget = ShowWidget;
    slot.EnableWidget = EnableWidget;
    slot.LogAnalyticsEvent = LogAnalyticsEvent;
    slot.OpenCoinStore = OpenCoinStore;
    slot.ImplicitShare = ImplicitShare;
    slot.ShouldWeRate = ShouldWeRate;
    slot.RateMyApp = RateMyApp;
    slot.ShowUIBars = ShowUIBars;
    slot.ProcessTransitionTriggers = ProcessTransitionTriggers;
    slot.PreciseOp = PreciseOp;
    slot.PreciseCompare = PreciseCompare;
}

const Module module{"Legacy/Slot", Load};

}  // namespace
}  // namespace rw
