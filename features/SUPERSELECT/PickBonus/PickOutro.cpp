// "PickOutro": the outro movie plays; at its swap point the board comes down, and at its end play goes into the bonus or on
// to the win cycle of the rest of the spin's win.
#include "common/Library/Banners.h"
#include "common/Library/Helper.h"
#include "common/Library/Stage.h"
#include "common/Library/VisibleSymbolAttr.h"
#include "common/MainUtility/MainGotoWinCycle.h"
#include "common/Platform.h"
#include "common/SystemText.h"
#include "features/SUPERSELECT/SuperSelect.h"

namespace rw {
namespace {

double GetSwapPercentage(SelectOutro& self) {
    return PickOptionsOf(self.game).Number("PICK_TRANSITION_PERCENT");
}

std::string OutroMovie(Game& game) {
    const StackPickOptions& options = PickOptionsOf(game);
    if (options.On("USES_PHONE_ASSETS") && game.OnPhone()) return "PickOutroFon";
    return Tiered(game) ? Cat("PickOutro", PickCount(game)) : std::string("PickOutro");
}

void TakeBoardDown(Game& game) {
    const StackPickOptions& options = PickOptionsOf(game);
    PickStageOf(game).InPickBonus = false;
    game.SystemText->Update->Clear(SystemText::Left);
    game.SystemText->Update->Clear(SystemText::Right);
    if (options.Switch("USES_LEFT_BANNER") == false) game.BannerManager->GoTo("NoBanner", false);
    if (options.On("DRAWS_AT_SEGMENT")) game.VisibleSymbolAttr->ShowAll();
}

void Banners(Game& game) {
    if (PickOptionsOf(game).Switch("USES_LEFT_BANNER") != false) {
        SuperSelectOf(*game.MainUtility).LeftBanner = "LogoBanner";
        return;
    }
    BannerManager& banners = *game.BannerManager;
    banners.GoTo("LogoBanner", false);
    for (const std::string_view banner : {"PickBanner1", "PickBanner2", "PickBanner3", "PickLogoBanner", "NoBanner"})
        banners.EnableBanner(banner, false);
}

Ref<State> Frame(SelectOutro& self) {
    Game& game = self.game;
    RenderPickFrame(game);
    const std::string movie = OutroMovie(game);
    const double swap = game.Stage->GetMovieDuration(movie) * self.GetSwapPercentage();
    if (game.Now() - PickListOf(game).pickTimer > swap) TakeBoardDown(game);
    const bool playing = DrawPickTransition(game, movie);
    Banners(game);
    if (playing) return self.DeriveNextState(self.Name);
    // An outro shorter than its swap point still takes the board down.
    TakeBoardDown(game);
    if (game.CurrentAct().nextStageKey == "Bonus") {
        SuperSelect& pick = SuperSelectOf(game);
        pick.winAfterBonus = !game.InBonus();
        if (pick.winAfterBonus) pick.paidBeforeBonus = PickStageOf(game).pickWinAmount;
        // A pick in the free games that brings more has no return from the bonus to roll the rest of the spin's win up
        // after them: it rolls up now, as a retrigger's win does before its transition.
        else
            (*game.Utility().GoToWinCycle)();
        return self.DeriveNextState("TransitionIntro");
    }
    if (!game.InBonus()) game.Platform->Input->Enable(true);
    (*game.Utility().GoToWinCycle)();
    Quillon(game, "OnTransitionStart", {true});
    return self.DeriveNextState("winCycle");
}

void Load(Game& game) {
    const Ref<SelectOutro> state = game.Make<SelectOutro>("PickOutro");
    state->exec = Frame;
    state->GetSwapPercentage = GetSwapPercentage;
    game.MainStates.Add(state);
}

const Module module{"PickBonus/PickOutro", Load};

}  // namespace
}  // namespace rw
