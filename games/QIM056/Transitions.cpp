// The four retrigger pop-ups of the free games are movies with their sounds over the whole screen, and all but the last
// count the free games added, shown from 1.5 s to 4 s. Each pop-up ends with its movie, and the stages swap then.
#include <algorithm>

#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/StageUtility.h"
#include "common/Transition/RetriggerComponents.h"
#include "common/TransitionState.h"

namespace rw {
namespace {

// The games that the retrigger adds: the act's award, or what is left under the cap when that is less, so that the
// one-game pop-up says one.
std::string SpinsAdded(Game& game) {
    const int cap = game.BonusStage ? game.BonusStage->spinCap() : 0;
    const int left = std::max(cap - game.BonusUtility->totalFreeSpinsMeter, 0);
    return Cat(std::min(game.CurrentAct().nextStageSpins, left));
}

Ref<ComponentList> PopUp(Transition& self, std::string_view asset, bool count) {
    Game& game = self.game;
    const Number layer(TransitionLayer(game, "Retrigger"));
    Components parts{self.Position(self.Movie(std::string(asset)), {0.0, 0.0}, layer, {}), self.Sound(std::string(asset))};
    if (count) parts.push_back(self.Position(self.AlphaText("RetriggerSpins", SpinsAdded, 1.5, 1.5, 4, 4), {0.0, 0.0}, layer, {}));
    return game.Make<ComponentList>(std::move(parts));
}

void SetUpRetriggerComponents(Transition& self) {
    self.RetriggerComponents = {{"AddSpins", PopUp(self, "XAdditional", true)},
                                {"AddSpinsWithCap", PopUp(self, "LimitX", true)},
                                {"AddOneSpin", PopUp(self, "Limit01", true)},
                                {"LimitReached", PopUp(self, "NoAdditional", false)}};
}

void Load(Game& game) {
    Transition& t = *game.Transition;
    Conditions& when = *t.Condition;
    t.SetUpRetriggerComponents = SetUpRetriggerComponents;
    t.SetUpRetriggerComponents();
    game.TransitionStates["Retrigger"] = RetriggerOfComponents(t, when.AssetComplete(1), when.AssetComplete(1));
}

const Module module{"Transitions", Load};

}  // namespace
}  // namespace rw
