// The intro shows the free games won a second time, between two layout times; the math screen's total leaves out the main
// stage's pick win.
#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/TransitionState.h"
#include "families/QIM124/QIM124.h"

namespace rw {
namespace {

// The free games of the main stage's first act.
std::string FirstActSpins(Game& game) {
    const auto results = game.GameResults.find("Main");
    if (results == game.GameResults.end() || results->second.acts.empty()) return {};
    return Cat(results->second.acts[1].nextStageSpins);
}

std::string NetBonusWinText(Game& game) {
    return game.Transition->GetMathscreenString(NetBonusWin(game));
}

void Load(Game& game) {
    Transition& t = *game.Transition;
    host::Scenes& scenes = LayoutScenes(game);
    const double start = scenes.GetSceneFloat("TRANINTRO_TEXT", "START_TIME"), stop = scenes.GetSceneFloat("TRANINTRO_TEXT", "STOP_TIME");
    if (const Ref<State> intro = game.TransitionStates.Find("TransitionIntro"))
        intro->As<TransitionState>().Components.push_back(t.AlphaText("TranIntroFont", FirstActSpins, start, start, stop, stop));
    if (const Ref<State> mathscreen = game.TransitionStates.Find("Mathscreen"))
        mathscreen->As<TransitionState>().Components[2] = LayoutFadingText(t, "TotalBonusWin", NetBonusWinText, "TRANSITION.OUTRO_FONT_");
}

const Module module{"Transitions", Load};

}  // namespace
}  // namespace rw
