// The four retrigger pop-ups are movies whose sounds play on after them; the first two count the free games that the
// retrigger awards, faded by the layout's retrigger keys. The pop-up knows what the act's bonus symbols are worth uncut, so a
// retrigger that the spin result cut at the cap shows the capped pop-up even where the rest fits.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/StageUtility.h"
#include "common/Transition/RetriggerComponents.h"
#include "common/TransitionState.h"

namespace rw {
namespace {

// The free games of a retrigger by four bonus symbols, and by fewer.
constexpr int FullOfFour = 15, FullOfFewer = 7;

std::string SpinsAwarded(Game& game) {
    return Cat(game.CurrentAct().nextStageSpins);
}

Ref<ComponentList> PopUp(Transition& self, std::string_view asset, std::optional<std::string_view> countFont) {
    Game& game = self.game;
    const Number layer(TransitionLayer(game, "Retrigger"));
    Components parts{self.Position(self.Movie(std::string(asset)), {0.0, 0.0}, layer, {}), self.EnduringSound(std::string(asset))};
    if (countFont)
        parts.push_back(
            self.Position(LayoutFadingText(self, *countFont, SpinsAwarded, "TRANSITION.RETRIGGER_FONT_"), {0.0, 0.0}, layer, {}));
    return game.Make<ComponentList>(std::move(parts));
}

void SetUpRetriggerComponents(Transition& self) {
    self.RetriggerComponents = {{"AddSpins", PopUp(self, "XAdditional", "RetriggerSpins")},
                                {"AddSpinsWithCap", PopUp(self, "LimitX", "LimitSpins")},
                                {"AddOneSpin", PopUp(self, "Limit01", std::nullopt)},
                                {"LimitReached", PopUp(self, "NoAdditional", std::nullopt)}};
}

// What the act's bonus symbols award uncut, the last bonus award deciding; 0 for an act without one.
int FullAward(Game& game) {
    int full = 0;
    for (const host::Award& award : game.CurrentAct().awards)
        if (game.Symbol->Attr(award.type, "Bonus")) full = award.ofAKindCount == 4 ? FullOfFour : FullOfFewer;
    return full;
}

// One spin left under the cap shows the one-spin pop-up even where the award fits. An act without a bonus award is worth
// nothing uncut, so any award of it shows the capped pop-up.
int GetRetriggerBranch(Game& game) {
    const int awarded = game.CurrentAct().nextStageSpins, total = game.BonusUtility->totalFreeSpinsMeter;
    const int cap = game.BonusStage ? game.BonusStage->spinCap() : 0;
    const int full = FullAward(game);
    if (total == cap) return 4;
    if (cap - total == 1) return 3;
    if (total + awarded <= cap && awarded == full) return 1;
    return 2;
}

void Load(Game& game) {
    Transition& t = *game.Transition;
    Conditions& when = *t.Condition;
    t.SetUpRetriggerComponents = SetUpRetriggerComponents;
    t.SetUpRetriggerComponents();
    t.GetRetriggerBranch = GetRetriggerBranch;
    game.TransitionStates["Retrigger"] = RetriggerOfComponents(t, when.AssetComplete(1), when.AssetComplete(1));
}

const Module module{"Transitions", Load};

}  // namespace
}  // namespace rw
