// "WheelReveal": the stopped wheel under a dim overlay, the stop wedge's win movie and the tier's win sound, until a spin
// press or REVEAL_DURATION.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/MainStates/AddState.h"
#include "common/MainUtility/MainCommonRender.h"
#include "common/MainUtility/MainDrawSymbols.h"
#include "common/Platform.h"
#include "common/StageUtility.h"
#include "common/SystemText.h"
#include "families/QIM243/Wheel.h"

namespace rw::QIM243 {

WheelReveal& WheelRevealOf(Game& game) {
    return *game.MainStates.Slot<WheelReveal>("WheelReveal");
}

namespace {

void OnStateStart(State& state, State*) {
    Game& game = state.game;
    game.SystemText->SetMessage("", SystemText::Left, {});
    WheelProgression& wheel = WheelProgressionOf(game);
    const auto [amount, tier] = wheel.GetWin();
    game.Slot->StopSound("WheelUnderscore");
    game.Slot->PlaySound(Cat("Wheel", tier, "Win"), {});
    wheel.TotalWin = amount;
    wheel.ProgressiveEarned = tier;
    WheelRevealRollupOf(game).RewindMovies();
    WheelRevealOf(game).StartTime = game.Now();
}

void DrawDimAsset(WheelReveal& self) {
    Game& game = self.game;
    const double scale = WheelNumber(game, "SCALE_DIM") * WheelSpinOf(game).wheel_scale;
    game.Slot->DrawSprite(
        "WheelDimOverlay", WheelNumber(game, "CENTERX_END"), WheelNumber(game, "CENTERY_END"), game.Layer("WheelDim"), {}, nullptr, scale,
        scale, {.rotation = Rotation{0.0001, game.Slot->GetSpriteWidth("WheelDimOverlay") / 2, WheelNumber(game, "DIM_RADIUS")}});
}

void Render(WheelReveal& self) {
    self.DrawDimAsset();
    WheelRevealRollupOf(self.game).DrawWinAsset();
}

// A layout without a reveal time says so on every frame, and the reveal waits for the spin button, as the wheel's spin
// waits for the player.
bool ExitCondition(WheelReveal& self) {
    Game& game = self.game;
    const bool pressed = PressedSpin(game);
    const std::optional<double> duration = game.LYT.FindNumber("FEATURE.WHEEL.REVEAL_DURATION");
    if (!duration) {
        game.Print(" <!> need to define LYT.FEATURE.WHEEL.REVEAL_DURATION");
        return pressed;
    }
    return pressed || game.Now() - self.StartTime > *duration;
}

Ref<State> Exec(State& state) {
    Game& game = state.game;
    WheelReveal& self = WheelRevealOf(game);
    StageUtility& utility = game.Utility();
    utility.CommonRender();
    utility.DrawSymbols();
    WheelProgressionOf(game).CommonRender(1);
    WheelSpinOf(game).Render();
    self.Render();
    return state.DeriveNextState(self.ExitCondition() ? "WheelRevealRollup" : "WheelReveal");
}

void Load(Game& game) {
    const Ref<WheelReveal> reveal = AddMainState<WheelReveal>(game, "WheelReveal", Exec, OnStateStart);
    reveal->Render = Render;
    reveal->DrawDimAsset = DrawDimAsset;
    reveal->ExitCondition = ExitCondition;
}

const Module module{"MainStates/WheelProgression/MainWheelReveal", Load};

}  // namespace
}  // namespace rw::QIM243
