// The development platform's meters: every frame the credit and win meters count up with the roll-up, from their old
// values to the new ones that the stage records already hold. Amounts stay in cents until they are drawn.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/Platform/Prototype/Prototype.h"
#include "common/RollupPlayer.h"
#include "common/StageUtility.h"
#include "host/Host.h"

namespace rw {
namespace {

// Asked several times a frame; the layout's answer is kept until it is written to.
bool PostRollUp(Game& game, PrototypeUI& ui) {
    return ui.postRollUp.Of([&] { return game.LYT.Is("PRESENTATION.POST_ROLL_UP", "TRUE"); });
}

Money GetWin(PlatformUI& self) {
    Game& game = self.game;
    if (PostRollUp(game, self.Ext<PrototypeUI>()) && game.MainUtility->returnFromBonus) return game.BonusUtility->winMeter;
    return game.RollupPlayer->GetTargetValue();
}

// What the credit meter shows of the rolled part: under POST_ROLL_UP the bonus credits nothing until it is over, and the
// spin that triggers it only with PRE_ROLL_UP.
Money RollingCredits(Game& game, PrototypeUI& ui, const Money& rolledOff) {
    StageUtility& main = *game.MainUtility;
    if (!PostRollUp(game, ui)) return game.Utility().credits - rolledOff;
    if (game.InBonus()) return main.credits;
    const bool toAnotherStage = game.CurrentAct().nextStageKey.has_value();
    if (toAnotherStage && !game.LYT.Is("PRESENTATION.PRE_ROLL_UP", "TRUE")) return main.credits;
    return main.credits - rolledOff;
}

void Update(PlatformUI& self) {
    Game& game = self.game;
    PrototypeUI& ui = self.Ext<PrototypeUI>();
    InitOnFirstUpdate(self);
    StageUtility& stage = game.Utility();
    if (game.RollupPlayer->IsRollingUp()) {
        const Money rolledOff = ui.GetWin() - game.RollupPlayer->GetCurrentValue().Floor();
        ui.Win = stage.winMeter - rolledOff;
        ui.Credits = RollingCredits(game, ui, rolledOff);
    } else {
        ui.Win = stage.winMeter;
        ui.Credits = PostRollUp(game, ui) ? game.MainUtility->credits : stage.credits;
    }
    ui.Buttons();
}

void InitStops(PlatformUI& self) {
    Game& game = self.game;
    PrototypeUI& ui = self.Ext<PrototypeUI>();
    const int reels = game.Stage->GetReelCount();
    // Only the reels of the stage in play are zeroed: entries beyond them keep what they held.
    for (const std::string_view stage : {"Main", "Bonus"}) {
        List<int>& stops = ui.Stops[std::string(stage)];
        for (int reel = 1; reel <= reels; ++reel) stops.Grow(reel) = 0;
    }
}

void Init(PlatformUI& self) {
    Game& game = self.game;
    // Through the settings' member, which a game may replace.
    game.Platform->Settings->ConfigureReelArea();
    game.PLATFORM = "PROTOTYPE";
    game.PUBLISHER = Require(game.host.control, "the host's control").GetGamePublisher();
    self.Customize();
    PrototypeUI& ui = self.Ext<PrototypeUI>();
    ui.InitStops();
    ui.InitButtons();
}

void Nothing(PlatformUI&) {}

void Load(Game& game) {
    PlatformUI& ui = *game.Platform->UI;
    ui.Update = Update;
    ui.Init = Init;
    ui.Customize = Nothing;
    PrototypeUI& prototype = ui.Ext<PrototypeUI>();
    prototype.GetWin = GetWin;
    prototype.Buttons = Nothing;
    prototype.InitStops = InitStops;
    prototype.InitButtons = Nothing;
}

const Module module{"Platform/Prototype/UIUpdate", Load};

}  // namespace
}  // namespace rw
