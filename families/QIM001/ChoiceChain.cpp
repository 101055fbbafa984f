// The bonus choice inside the transition into the free spins: intro, choice loop and reveal. The player's choice goes to
// the host, which may rewrite the main stage's results while it answers; the chain holds a copy and puts it back.
#include <utility>

#include "common/Game.h"
#include "common/Library/DirectInputKeys.h"
#include "common/Library/Stage.h"
#include "common/Platform.h"
#include "common/StageUtility.h"
#include "families/QIM001/QIM001.h"
#include "host/Host.h"

namespace rw {
namespace {

// The main stage's results and act number as the intro found them, until the host has answered.
struct HeldResults {
    std::optional<host::StageResult> TableHolder;
    std::optional<int> act;
};

bool Inside(const ChoiceArea& area, const Point& point) {
    return point.x > area.left && point.x < area.right && point.y > area.top && point.y < area.bottom;
}

void HoldResults(Previous<&State::OnStateStart> previous, State& self, State* from) {
    previous(self, from);
    Game& game = self.game;
    game.Ext<HeldResults>().TableHolder = game.CurrentResult();
    game.MainUtility->pickChoice = 0;
}

void HoldResultsAndAct(Previous<&State::OnStateStart> previous, State& self, State* from) {
    HoldResults(previous, self, from);
    self.game.Ext<HeldResults>().act = self.game.Utility().CurrentAct;
}

// Once the host has answered, the main stage's results are the triggering spin's again, before the loop ends this frame.
Ref<State> PutBackResults(Previous<&State::exec> previous, State& self) {
    Game& game = self.game;
    HeldResults& held = game.Ext<HeldResults>();
    if (!game.WAIT_FOR_SERVER_RESPONSE && game.MainUtility->pickChoice != 0 && held.TableHolder) {
        game.GameResults["Main"] = *std::exchange(held.TableHolder, std::nullopt);
        if (held.act) game.MainUtility->CurrentAct = *std::exchange(held.act, std::nullopt);
    }
    return previous(self);
}

// While the loop waits for a choice, its areas.
std::vector<Area> OfferChoices(Previous<&Game::PickTargets> previous, Game& game) {
    std::vector<Area> targets = previous(game);
    const Ref<State> loop = game.TransitionStates.Find("PickLoop");
    if (!loop || game.CurrentState().get() != loop.get() || game.MainUtility->pickChoice != 0) return targets;
    for (const ChoiceArea& area : game.Settings2->Ext<ChoiceSettings>().PickActivator)
        targets.push_back({.x = area.left, .y = area.top, .width = area.right - area.left, .height = area.bottom - area.top});
    return targets;
}

double OffsetX(Game& game) {
    return game.Settings2->transitionOffset.x;
}

double OffsetY(Game& game) {
    return game.Settings2->transitionOffset.y;
}

}  // namespace

// No time limit: the free spins that follow are the host's answer to the choice, and a loop given up would drop a bonus
// already won. Overlapping areas send one request, for the first area that holds the point.
bool ChooseArea(TransitionState& self) {
    Game& game = self.game;
    int& choice = game.MainUtility->pickChoice;
    if (choice == 0 && game.Input->GetBufferedMouseButton(MOUSE_LEFT)) {
        const Point pointer = game.Input->GetMouseCoords();
        const List<ChoiceArea>& areas = game.Settings2->Ext<ChoiceSettings>().PickActivator;
        for (int area = 1; area <= areas.size(); ++area) {
            if (!Inside(areas[area], pointer)) continue;
            game.WAIT_FOR_SERVER_RESPONSE = true;
            choice = area;
            game.host.evaluator->DoPickProcess(area);
            break;
        }
    }
    return !game.WAIT_FOR_SERVER_RESPONSE && choice != 0;
}

std::string WithChoice(Game& game, std::string_view asset) {
    return Cat(asset, game.MainUtility->pickChoice);
}

void BuildChoiceChain(Game& game, const ChoiceChainAssets& assets) {
    Transition& t = *game.Transition;
    Conditions& when = *t.Condition;
    const PointValues offset{OffsetX, OffsetY};
    const Ref<TransitionState> intro =
        t.New({t.Position(t.Movie(assets.introMovie), offset, {}, {}), t.Sound(assets.introSound)}, when.AssetComplete(1), std::nullopt);
    const Ref<TransitionState> loop = t.New({t.Position(t.Movie(assets.loopMovie, true), offset, {}, {}), t.Sound(assets.loopSound, true)},
                                            (*when.Acknowledge)(), std::nullopt);
    const Ref<TransitionState> reveal =
        t.IntoBonus({t.Movie(assets.revealMovie), t.EnduringSound(assets.revealSound)}, when.AssetComplete(1),
                    when.TimeElapsed(game.LYT.Number("PRESENTATION.SWAP_STAGE_INTRO_TIME", 0)));
    intro->OnStateStart.Wrap(assets.holdAct ? HoldResultsAndAct : HoldResults);
    loop->Acknowledge = ChooseArea;
    loop->exec.Wrap(PutBackResults);
    intro->Chain(loop->Chain(*reveal));
    game.PickTargets.Wrap(OfferChoices);
    for (const auto& [name, state] : {std::pair{"TransitionIntro", intro}, {"PickLoop", loop}, {"PickReveal", reveal}}) {
        state->Name = name;
        game.TransitionStates[name] = state;
    }
}

}  // namespace rw
