// The intro into the free games plays a movie named by the free games won, and leads into the pick rather than the meter
// roll-up. Its swap shows the bonus reels with the chosen symbols at once.
#include "common/Game.h"
#include "common/Library/Banners.h"
#include "common/Library/Stage.h"
#include "common/Library/VisibleSymbolAttr.h"
#include "common/Platform.h"
#include "common/StageUtility.h"
#include "common/TransitionDemo.h"
#include "common/TransitionState.h"
#include "families/QIM119/QIM119.h"

namespace rw {
namespace {

std::string IntroMovie(Game& game) {
    return Cat("TransitionIntro", game.NEXT_STAGE_SPINS);
}

// The spins are taken first, so that the component reset rewinds the movie of the right name.
void OnStateStart(State& self, State* previous) {
    Game& game = self.game;
    host::Act* const act = game.FindCurrentAct("Main");
    game.NEXT_STAGE_SPINS = act ? act->nextStageSpins : 0;
    // An act that leads into the free games without any award never reaches the parse that hands over its symbols.
    if (act) TakeChosenSymbols(game, *act);
    self.As<TransitionState>().Ext<HighLowIntro>().common_OnStateStart(self, previous);
}

// Every visible cell, and the one above and below each reel: a "HiSymbol" placeholder shows the high symbol, anything else
// the low one.
void InitializeVisibleSymbols(TransitionState& self) {
    Game& game = self.game;
    const HighLowPick& pick = HighLowPickOf(game);
    GameStage& stage = *game.Stage;
    const auto chosen = [&](int& symbol) { symbol = stage.CheckSymbolAttr(symbol, "HiSymbol") ? pick.HiSymbol : pick.LoSymbol; };
    VisibleSymbolGrid& visible = game.Utility().VisibleSymbols;
    for (List<int>& reel : visible)
        for (int& symbol : reel) chosen(symbol);
    for (Grid<int>* edge : {&visible.Above, &visible.Below})
        for (List<int>& reel : *edge)
            for (int& symbol : reel) chosen(symbol);
}

// No swap event is raised; the settings reload without the swap flag, which reloads the layout as well.
void SwapStages(TransitionState& self) {
    Game& game = self.game;
    if (!game.Transition->Demo->Looping) game.Slot->SwapStages();
    self.Ext<HighLowIntro>().InitializeVisibleSymbols();
    game.Platform->Settings->Reload(false);
    self.StagesHaveSwapped = true;
    const std::string* const final = self.FinalName();
    self.SubState = final ? game.States().Find(*final) : nullptr;
    if (game.StageName() != self.StageAtStart) game.VisibleSymbolAttr->Init();
    game.BannerManager->currentBanner = 1;
}

void Load(Game& game) {
    Transition& t = *game.Transition;
    Conditions& when = *t.Condition;
    const double swap = game.LYT.Number("PRESENTATION.SWAP_STAGE_INTRO_TIME", 0);
    const Ref<TransitionState> intro =
        t.IntoBonus({t.Movie(Word(IntroMovie)), t.EnduringSound("TransitionIntro")}, when.AssetComplete(1), when.TimeElapsed(swap));
    HighLowIntro& family = intro->Ext<HighLowIntro>();
    family.common_OnStateStart = intro->OnStateStart.Get();
    family.InitializeVisibleSymbols = InitializeVisibleSymbols;
    intro->OnStateStart = OnStateStart;
    intro->SwapStages = SwapStages;
    intro->NextState = std::string("PickLoop");
    game.TransitionStates["TransitionIntro"] = intro;
}

const Module module{"Transitions", Load};

}  // namespace
}  // namespace rw
