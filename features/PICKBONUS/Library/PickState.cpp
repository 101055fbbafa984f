// The frame shared by every state of the pick: input, drawing, logic; and the pick screen behind the objects.
#include "common/Library/Stage.h"
#include "common/Platform.h"
#include "common/Platform/Mobile/Mobile.h"
#include "features/PICKBONUS/PickBonus.h"

namespace rw {

// One frame of a pick state. Input comes first so that drawing and logic work with fresh input,
// and the state that Update returns is handed on as the result.
Ref<rw::State> execFunction(PickState& state) {
    state.Input();
    state.Render();
    return state.Update();
}

namespace {

void DefaultInput(PickState& state) {
    PlatformInput& input = *state.game.Platform->Input;
    // A platform may leave its input update unset.
    if (input.Update) input.Update();
}

Ref<rw::State> DefaultUpdate(PickState& state) {
    return state.DeriveNextState(state.Name);
}

void DefaultRender(PickState&) {}

}  // namespace

// Gives a state a working frame that draws nothing. A state sets its own functions after this
// call, or they would be overwritten.
void MakePickStateDefaults(PickState& state) {
    state.exec = [](rw::State& self) { return execFunction(self.As<PickState>()); };
    state.Input = DefaultInput;
    state.Update = DefaultUpdate;
    state.Render = DefaultRender;
}

void DrawPickBackgroundFor(PickState& state, int tier) {
    const PickBonus& pick = PickBonusOf(state.game);
    // Level names win over tier numbers. Tier 2 of 3 gives "PickBackground2"; a single tier gives
    // plain "PickBackground".
    const std::string suffix = pick.UsesMultipleLoopMovies ? pick.PickLevel.value_or("") : pick.NumTiers > 1 ? Cat(tier) : "";
    DrawPickBackgroundNamed(state, Cat("PickBackground", suffix));
}

void DrawPickBackgroundNamed(PickState& state, std::string_view background) {
    Game& game = state.game;
    const PickBonus& pick = PickBonusOf(game);
    Surface& surface = PickSurface(game);
    const int layer = game.Layer("PickBackground");
    if (surface.MovieExists(background)) {
        surface.DrawMovie(background, 0, 0, layer, 1, 1, {}, nullptr);
        if (surface.MovieIsDone(background)) surface.RewindMovie(background);
    } else {
        surface.DrawSprite(background, 0, 0, layer, {}, nullptr, 1, 1);
    }
    // The state's own drawing comes after the background and before the meter panel.
    if (state.CustomUI) state.CustomUI();
    if (pick.DrawMeterPanel) DrawPickMeterPanel(game);
}

void DrawPickMeterPanel(Game& game) {
    PlatformUI& ui = *game.Platform->UI;
    // The mobile interface draws its spin button separately; other platforms draw all through one
    // call.
    if (MobileUI* const mobile = ui.FindExt<MobileUI>()) {
        mobile->DrawSpinButton();
        mobile->DrawUserInterfaceDefault(game.OnPhone() ? "PHONE" : "");
    } else {
        ui.Render(std::nullopt);
    }
}

void RenderTier(Game& game, int tier) {
    for (const Ref<PickObject>& object : TierObjects(game, tier)) object->Render();
}

void UpdateTier(Game& game, int tier) {
    for (const Ref<PickObject>& object : TierObjects(game, tier)) object->Update();
}

namespace {

// Nothing to set up, but Main loads this module by name.
const Module module{"Library/PickState", [](Game&) {}};

}  // namespace
}  // namespace rw
