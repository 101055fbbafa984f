// A jackpot always plays the animate state, which then lasts exactly as long as "TopAward", shown with the jackpot's
// amount over its held banner.
#include "common/Game.h"
#include "common/Library/Banners.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/MainStates/Animate.h"
#include "common/StageUtility.h"
#include "families/QIM206/QIM206.h"

namespace rw {
namespace {

// Takes over three members of the animate state. The skip check is replaced outright, while the
// frame and end hooks let the earlier body run first and then overwrite the flags it leaves.
// ProcessAnimations holds ForceQuitAnimate down for as long as a jackpot shows, so OnStateEnd has
// to read it back from the layout.
bool CheckForSkip(Animate& self) {
    Game& game = self.game;
    return !game.LITE && !HoldsJackpot(game, game.CurrentAct().awards);
}

void ProcessAnimations(Previous<&Animate::ProcessAnimations> previous, Animate& self) {
    previous(self);
    Game& game = self.game;
    const host::Act& act = game.CurrentAct();
    // The award loop below relies on this test: JackpotActiveOf looks for the same type -1, so a
    // true answer means that jackpot is set before its win is read.
    if (!HoldsJackpot(game, act.awards)) return;
    const host::Award* jackpot = nullptr;
    for (const host::Award& award : act.awards)
        if (award.type == -1) {
            jackpot = &award;
            break;
        }
    game.BannerManager->GoTo("JackpotBanner", true);
    const int layer = game.Layer("Jackpot");
    const Point at = SettingsKeyPoint(game, "background");
    game.Stage->DrawMovie("TopAward", at.x, at.y, layer, 1, 1, {}, nullptr, {});
    game.Stage->DrawString("TopAwardFont", game.MONETARY_FORMAT(jackpot->win, false), 0, 0, layer, host::Align::Center, {}, {}, {}, {});
    self.Finished = game.Stage->MovieIsDone("TopAward");
    self.ForceQuitAnimate = false;
}

void OnStateEnd(Previous<&Animate::OnStateEnd> previous, Animate& self, State* next) {
    previous(self, next);
    Game& game = self.game;
    // Rewound so that MovieIsDone does not still report the old run when the next jackpot arrives.
    game.Stage->RewindMovie("TopAward");
    self.ForceQuitAnimate = LayoutScenes(game).GetSceneBool("PRESENTATION.ANIMATE", "FORCEQUIT_ANIMATE");
}

void Load(Game& game) {
    Animate& animate = *game.MainStates.animate;
    animate.CheckForSkip = CheckForSkip;
    animate.ProcessAnimations.Wrap(ProcessAnimations);
    animate.OnStateEnd.Wrap(OnStateEnd);
}

const Module module{"MainStates/MainAnimate", Load};

}  // namespace
}  // namespace rw
