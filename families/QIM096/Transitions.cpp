// Each retrigger in the free games shows one of four pop-up movies at the top cell of reel 1, with its sound and its numbers:
// the spins added, the cap, and the spins left under it. The pop-up ends with its movie, and the stages swap at
// RETRIGGER_POPUP_DURATION or then, whichever comes first.
#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Transition/RetriggerTexts.h"
#include "common/TransitionState.h"

namespace rw {
namespace {

Ref<Component> PopUpMovie(Transition& t, std::string_view movie) {
    Game& game = t.game;
    const Settings& settings = ActiveSettings(game);
    const PointValues reelOne{settings.Cell(1, 1).x, settings.Cell(1, 1).y};
    return t.Position(t.Movie(std::string(movie)), reelOne, Number(TransitionLayer(game, "Retrigger")), {});
}

// Every list is complete where the settings give all three text points; a missing point leaves its text out.
void SetUpRetriggerComponents(Transition& self) {
    Game& game = self.game;
    const Settings& settings = ActiveSettings(game);
    Components addSpins{PopUpMovie(self, "FGRetriggerAddSpins"), self.EnduringSound("AdditionalSpins")};
    Components withCap{PopUpMovie(self, "FGRetriggerAddSpinsWithCap"), self.EnduringSound("AdditionalSpinsWithCap")};
    Components oneSpin{PopUpMovie(self, "FGRetriggerOneAddSpin"), self.EnduringSound("AdditionalSpinsWithCap")};
    Components limitReached{PopUpMovie(self, "FGRetriggerNoAddSpins"), self.EnduringSound("NoAdditionalSpins")};
    if (settings.retriggerFont) addSpins.push_back(PlacedText(self, "LargeRetriggerFont", RetriggerSpins, settings.retriggerFont));
    if (settings.retriggerCapFont) {
        // The cap stands where the other pop-ups show it.
        withCap.push_back(PlacedText(self, "SmallRetriggerFont", CapText, settings.retriggerLimitFont));
        withCap.push_back(PlacedText(self, "LargeRetriggerFont", SpinsUnderCap, settings.retriggerCapFont));
    }
    if (settings.retriggerLimitFont) {
        const Ref<Component> cap = PlacedText(self, "SmallRetriggerFont", CapText, settings.retriggerLimitFont);
        oneSpin.push_back(cap);
        limitReached.push_back(cap);
    }
    self.RetriggerComponents = {{"AddSpins", game.Make<ComponentList>(std::move(addSpins))},
                                {"AddSpinsWithCap", game.Make<ComponentList>(std::move(withCap))},
                                {"AddOneSpin", game.Make<ComponentList>(std::move(oneSpin))},
                                {"LimitReached", game.Make<ComponentList>(std::move(limitReached))}};
}

void Load(Game& game) {
    Transition& t = *game.Transition;
    Conditions& when = *t.Condition;
    t.SetUpRetriggerComponents = SetUpRetriggerComponents;
    t.SetUpRetriggerComponents();
    std::map<std::string, Ref<ComponentList>, std::less<>>& lists = t.RetriggerComponents;
    game.TransitionStates["Retrigger"] =
        t.Retrigger(t.GetRetriggerBranch.Get(), lists["AddSpins"], lists["AddSpinsWithCap"], lists["AddOneSpin"], lists["LimitReached"],
                    when.AssetComplete(1), when.TimeElapsed(game.LYT.Number("PRESENTATION.RETRIGGER_POPUP_DURATION")));
}

const Module module{"Transitions", Load};

}  // namespace
}  // namespace rw
