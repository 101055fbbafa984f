// "InARowReveal": the run that a trigger cell completes is upgraded and framed, and a "+<step>" flies into the multiplier,
// which rises by the step when the fly-up lands, or when the state leaves first.
#include "common/Library/Easing.h"
#include "common/Library/Settings.h"
#include "common/Library/Spinner.h"
#include "common/Library/Stage.h"
#include "common/MainUtility/MainCommonRender.h"
#include "common/MainUtility/MainDrawSymbols.h"
#include "common/Platform.h"
#include "features/INAROWBONUS/InARowBonus.h"
#include "host/Host.h"

namespace rw {
namespace {

// On entry the state takes the next bundle of the progression, puts it among the drawn win boxes
// and upgrades its cells. RevealFrame then redraws the stage each frame, moves the fly-up and
// decides when to go back to "spin". MultiplierAdded joins the two ways of adding the step, so
// that the landing and an early exit cannot both add it. The multiplier and the bundle lists live
// in the game's InARowProgression and outlast the state.
constexpr double RevealDuration = 2.0;

std::string StepText(Game& game) {
    return Cat("+", NumberText(InARowConfig(game, "MULTIPLIER_PER_ADDITIONAL")));
}

// Both callers test MultiplierAdded first; without that, leaving after the landing would raise the
// multiplier twice.
void AddStep(InARowReveal& self) {
    Game& game = self.game;
    self.MultiplierAdded = true;
    game.Stage->PlaySound("MultInc", std::nullopt);
    InARowOf(game).Multiplier += InARowConfig(game, "MULTIPLIER_PER_ADDITIONAL");
}

void HandleFlyUp(InARowReveal& self) {
    Game& game = self.game;
    const double start = self.StartTime + InARowConfig(game, "FLYUP_DELAY"), duration = InARowConfig(game, "FLYUP_DURATION");
    const double now = game.Now();
    if (now > start + duration) {
        if (!self.MultiplierAdded) AddStep(self);
        return;
    }
    const std::string text = StepText(game);
    // Lists count from 1, so the size is the index of the last cell of the run.
    const InARowCell& last = self.Bundle.cells[self.Bundle.cells.size()];
    const Settings& settings = *game.Settings2;
    const CellPoint& cell = settings.reel[last.reel][last.segment];
    const double fromX = cell.x + settings.symbolWidth / 2, fromY = cell.y + settings.symbolHeight / 2;
    double x = fromX, y = fromY;
    if (now > start) {
        host::Scenes& scenes = LayoutScenes(game);
        const double toX = scenes.GetSceneX("MULTIPLIER_FONT", "X") + game.Stage->GetStringPixelWidth("FlyUpFont", text) / 2;
        const double toY = scenes.GetSceneY("MULTIPLIER_FONT", "Y") + game.Stage->GetStringPixelHeight("FlyUpFont", text) / 2;
        // The third argument is the distance, not the target: from 100 to 500 it is 400, and the
        // ease-out has covered three quarters of it at half time, which gives x = 400.
        x = easing::outQuad(now - start, fromX, toX - fromX, duration);
        y = easing::outQuad(now - start, fromY, toY - fromY, duration);
    }
    game.Stage->DrawString("FlyUpFont", text, x, y, game.Layer("Banners"), Align::VCenter, {}, std::nullopt, std::nullopt);
}

void UpgradeBundle(InARowReveal& self) {
    for (const InARowCell& cell : self.Bundle.cells) UpgradeSymbol(self.game, cell.reel, cell.segment);
}

void OnStateStart(InARowReveal& self, State*) {
    Game& game = self.game;
    InARowProgression& progression = InARowOf(game);
    self.StartTime = game.Now();
    game.Stage->PlaySound("MultRise", std::nullopt);
    self.MultiplierAdded = false;
    RewindWinboxes(game);
    // CurrentBundle starts at 0 and the bundles at 1, so it is raised before the lookup.
    ++progression.CurrentBundle;
    if (!progression.Bundles.Has(progression.CurrentBundle))
        Fail("the in-a-row reveal has no bundle {} to present: the act has {}", progression.CurrentBundle, progression.Bundles.size());
    self.Bundle = progression.Bundles[progression.CurrentBundle];
    // A run of three that grows to four comes as a second bundle; the drawn three must go first,
    // or both would be framed.
    if (self.Bundle.popPrevious && !progression.WinboxBundles.empty()) progression.WinboxBundles.Remove(progression.WinboxBundles.size());
    progression.WinboxBundles.push_back(self.Bundle);
    // Follows the push, so that the new bundle is in the list.
    CalculateWinBoxes(game);
    self.UpgradeBundle();
}

Ref<State> RevealFrame(InARowReveal& self) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    (*utility.CommonRender)();
    (*utility.DrawSymbols)();
    DrawWinBoxes(game);
    DrawRowBanners(game);
    self.HandleFlyUp();
    PlatformInput& input = *game.Platform->Input;
    const bool pressed = input.SpinPressed && input.SpinPressed();
    if (game.Now() - self.StartTime <= RevealDuration && !pressed) return self.DeriveNextState(self.Name);
    // A press, or a fly-up timed to land after RevealDuration, gets here with the step still owed.
    if (!self.MultiplierAdded) {
        game.Stage->StopSound("MultRise");
        AddStep(self);
    }
    return self.DeriveNextState("spin");
}

void Load(Game& game) {
    const Ref<InARowReveal> reveal = game.Make<InARowReveal>("InARowReveal");
    reveal->exec = RevealFrame;
    reveal->OnStateStart = OnStateStart;
    reveal->OnStateEnd = [](InARowReveal&, State*) {};
    reveal->HandleFlyUp = HandleFlyUp;
    reveal->UpgradeBundle = UpgradeBundle;
    game.BonusStates.Add(reveal);
}

const Module module{"InARowReveal", Load};

}  // namespace
}  // namespace rw
