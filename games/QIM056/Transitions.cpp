// The four retrigger pop-ups of the free games are movies with their sounds over the whole screen, and all but the last
// count the act's awarded free games, shown from 1.5 s to 4 s. Each pop-up ends with its movie, and the stages swap then.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/StageUtility.h"
#include "common/Transition/RetriggerComponents.h"
#include "common/TransitionState.h"

namespace rw {
namespace {

// The act's award as the host reports it, in the capped and one-game pop-ups too.
std::string SpinsAwarded(Game& game) {
    return Cat(game.CurrentAct().nextStageSpins);
}

Ref<ComponentList> PopUp(Transition& self, std::string_view asset, bool count) {
    Game& game = self.game;
    const Number layer(TransitionLayer(game, "Retrigger"));
    Components parts{self.Position(self.Movie(std::string(asset)), {0.0, 0.0}, layer, {}), self.Sound(std::string(asset))};
    if (count) parts.push_back(self.Position(self.AlphaText("RetriggerSpins", SpinsAwarded, 1.5, 1.5, 4, 4), {0.0, 0.0}, layer, {}));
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
