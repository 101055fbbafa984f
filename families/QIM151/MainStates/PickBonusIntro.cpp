// The pick's opening, a choice chain on the main stage: "PBIntro", the volatility choice on "PBLoop", which the host answers
// with the pick's results, and "PBOutro<v>" with the board drawn beneath, leading to the pick loop. The answer stays in the
// main results until the pick is over; the main game's own are kept in `MainActs`.
#include "common/Game.h"
#include "common/Library/Banners.h"
#include "common/Library/Helper.h"
#include "common/Library/Stage.h"
#include "common/Library/VisibleSymbolAttr.h"
#include "common/MainUtility/MainCommonRender.h"
#include "common/StageUtility.h"
#include "common/Transition/ChoiceChain.h"
#include "families/QIM151/QIM151.h"
#include "host/Host.h"

namespace rw::QIM151 {
namespace {

// The shared "PBLoop" is drawn from this long after a state's start.
constexpr double LoopInTransitionFrom = 1.0;

bool LoopInTransition(Game& game) {
    return game.LYT.IsSet("PRESENTATION.DRAW_PICKLOOP_IN_TRANS");
}

// The layout's choice rectangles, edges included.
std::vector<Area> VolatilityAreas(Game& game) {
    host::Scenes& scenes = LayoutScenes(game);
    std::vector<Area> areas;
    const double width = scenes.GetSceneFloat("PICK_BONUS", "WIDTH"), height = scenes.GetSceneFloat("PICK_BONUS", "HEIGHT");
    for (int idx = 1; idx <= scenes.GetSceneInt("PICK_BONUS", "NUM_PICKS"); ++idx) {
        const std::string tag = Cat("PICK_BONUS.PICK", idx);
        areas.push_back({.x = scenes.GetSceneX(tag, "X"), .y = scenes.GetSceneY(tag, "Y"), .width = width, .height = height});
    }
    return areas;
}

void KeepMainResults(Game& game) {
    PickBonus& pick = PickBonusOf(game);
    pick.volatility = game.MainUtility->pickChoice;
    pick.MainActs = game.CurrentResult();
}

std::string Outro(Game& game) {
    return WithChoice(game, "PBOutro");
}

void DrawSharedLoop(Game& game) {
    game.Slot->DrawMovie("PBLoop", 0, 0, game.Layer("TransitionIntoBonus"), 1, 1, {}, nullptr);
    if (game.Slot->MovieIsDone("PBLoop")) game.Slot->RewindMovie("PBLoop");
}

void IntroFrame(TransitionState& self) {
    Game& game = self.game;
    if (LoopInTransition(game) && game.Now() - self.StartTime >= LoopInTransitionFrom) DrawSharedLoop(game);
}

// A request that failed gives the choice back to the player: no level is chosen.
Ref<State> LoopFrame(Previous<&State::exec> previous, State& self) {
    Ref<State> next = previous(self);
    if (self.game.MainUtility->pickChoice == 0) PickBonusOf(self.game).volatility = -1;
    return next;
}

// Each link draws on the layer that the layout gives when it starts.
void OnIntoBonusLayer(Previous<&State::OnStateStart> previous, State& self, State* from) {
    self.As<TransitionState>().Layer = self.game.Layer("TransitionIntoBonus");
    previous(self, from);
}

void OutroStart(Previous<&State::OnStateStart> previous, State& self, State* from) {
    previous(self, from);
    Game& game = self.game;
    ClearRevealedChoices(game);
    PickLoopOf(game).OnStateStart(nullptr);
    game.VisibleSymbolAttr->HideAll();
    PickBonusOf(game).inPick = true;
}

void OutroFrame(TransitionState& self) {
    Game& game = self.game;
    if (LoopInTransition(game) && game.Now() - self.StartTime < LoopInTransitionFrom) {
        DrawSharedLoop(game);
        return;
    }
    (*game.MainUtility->CommonRender)();
    if (LoopInTransition(game)) PickBonusOf(game).Render(false);
}

// The presentation bridge hears that the pick's screen begins, and whether the meter shows over it: unless the layout says
// otherwise, it does.
void OutroEnd(Previous<&State::OnStateEnd> previous, State& self, State* next) {
    previous(self, next);
    Game& game = self.game;
    game.BannerManager->EnableBanner("PBAwardedBanner", false);
    game.Stage->PlaySound("PBUnderscore", "loop");
    const Tree& showMeter = game.LYT.Find("PRESENTATION.SHOW_METER_IN_PICK");
    Quillon(game, "OnTransitionStart", {showMeter.IsAbsent() || showMeter.IsTrue()});
}

void Load(Game& game) {
    BuildChoiceChain(game, {.introMovie = "PBIntro",
                            .introSound = "PBIntro",
                            .loopMovie = "PBLoop",
                            .loopSound = "PBLoop",
                            .revealMovie = Outro,
                            .revealSound = Outro,
                            .holdAct = false,
                            .atTransitionOffset = false,
                            .areas = VolatilityAreas,
                            .onChosen = KeepMainResults,
                            .introName = "pickBonusIntro",
                            .loopName = "pickBonusIntro_Loop",
                            .revealName = "pickBonusIntro_Outro",
                            .revealLeadsTo = "pickLoop",
                            .keepAnswer = true,
                            .edgesInside = true});
    // The intro's sound plays to its end, into the choice screen.
    EnduringIntroSound(game, "PBIntro", "pickBonusIntro");
    for (const std::string_view name : {"pickBonusIntro", "pickBonusIntro_Loop", "pickBonusIntro_Outro"})
        game.TransitionStates.Slot<TransitionState>(name)->OnStateStart.Wrap(OnIntoBonusLayer);
    game.TransitionStates.Slot<TransitionState>("pickBonusIntro")->OnStateUpdate = IntroFrame;
    game.TransitionStates.Slot<TransitionState>("pickBonusIntro_Loop")->exec.Wrap(LoopFrame);
    TransitionState& outro = *game.TransitionStates.Slot<TransitionState>("pickBonusIntro_Outro");
    outro.OnStateStart.Wrap(OutroStart);
    outro.OnStateUpdate = OutroFrame;
    outro.OnStateEnd.Wrap(OutroEnd);
}

const Module module{"MainStates/PickBonusIntro", Load};

}  // namespace
}  // namespace rw::QIM151
