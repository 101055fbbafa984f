// "MysteryStacks", after the state that the layout names: every mystery cell becomes the spin's hidden symbol under a
// transform movie, for at least the layout's duration; a spin press ends it at once.
#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Library/ShadowState.h"
#include "common/Library/Spinner.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/Library/VisibleSymbolAttr.h"
#include "common/MainUtility/MainCommonRender.h"
#include "common/MainUtility/MainDrawSymbols.h"
#include "common/Platform.h"
#include "common/StageUtility.h"
#include "features/MYSTERYSTACKS/MysteryStacks.h"
#include "host/Scenes.h"

namespace rw {
namespace {

constexpr std::string_view Config = "GAME_FEATURE.MYSTERY_STACKS_CONFIG";

bool IsMysterySymbol(Game& game, int symbol) {
    return game.Symbol->Attr(symbol, "Replacement");
}

std::optional<int>& Hidden(Game& game) {
    return game.Ext<MysteryStacksHelper>().hiddenSymbol;
}

// Only a spin that chose a hidden symbol has one to reveal; a mystery cell without one keeps its symbol.
bool EntryCondition(MysteryStacks& self, std::string_view) {
    Game& game = self.game;
    self.mysteriousSymbols.clear();
    const VisibleSymbolGrid& visible = game.Utility().VisibleSymbols;
    for (int reel = 1; reel <= visible.size(); ++reel)
        for (int segment = 1; segment <= visible[reel].size(); ++segment)
            if (IsMysterySymbol(game, visible[reel][segment])) self.mysteriousSymbols.push_back({reel, segment});
    return !self.mysteriousSymbols.empty() && Hidden(game);
}

std::string TransformSound(MysteryStacks& self) {
    return Cat(self.transformAsset, *Hidden(self.game));
}

// The rows just outside the window turn without a movie.
void RevealAboveBelowSymbols(MysteryStacks& self) {
    Game& game = self.game;
    VisibleSymbolGrid& visible = game.Utility().VisibleSymbols;
    for (Grid<int>* rows : {&visible.Above, &visible.Below})
        for (List<int>& row : *rows)
            for (int& symbol : row)
                if (IsMysterySymbol(game, symbol)) symbol = *Hidden(game);
}

void OnStateStart(MysteryStacks& self, State*) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    for (const MysteryStacks::Cell& cell : self.mysteriousSymbols) {
        utility.VisibleSymbols[cell.r][cell.s] = *Hidden(game);
        game.VisibleSymbolAttr->Hide(cell.r, cell.s);
    }
    game.Stage->PlaySound(TransformSound(self));
    self.transformTimer = game.Now();
    game.Stage->RewindMovie(self.transformAsset);
    self.RevealAboveBelowSymbols();
}

bool DoStackReveal(MysteryStacks& self) {
    Game& game = self.game;
    bool playing = false;
    for (const MysteryStacks::Cell& cell : self.mysteriousSymbols)
        playing = game.Symbol->Animate(cell.r, cell.s, self.transformAsset, false, self.TransformLayer) || playing;
    // The hidden symbol shows under the movies from their second frame.
    if (playing) game.VisibleSymbolAttr->UpdateAll();
    return !playing;
}

// Every mystery cell shows the symbol that it has become.
void ShowRevealed(MysteryStacks& self) {
    Game& game = self.game;
    // Without a movie the cells were never refreshed, and would show the mystery symbol's image.
    for (const MysteryStacks::Cell& cell : self.mysteriousSymbols) game.VisibleSymbolAttr->UpdateSymbol(cell.r, cell.s);
    game.VisibleSymbolAttr->ShowAll();
}

// The main stage's render and symbol drawing, in the free spins as well.
Ref<State> Frame(MysteryStacks& self) {
    Game& game = self.game;
    StageUtility& utility = *game.MainUtility;
    (*utility.CommonRender)();
    (*utility.DrawSymbols)();
    const bool revealed = self.DoStackReveal() && game.Now() - self.transformTimer > self.Duration;
    if (!revealed && !game.Platform->Input->SpinPressed()) return self.DeriveNextState(self.Name);
    ShowRevealed(self);
    // The symbols were drawn with the mystery cells hidden: the frame that leaves shows what they became, whether or not
    // a transform movie covered them.
    for (const MysteryStacks::Cell& cell : self.mysteriousSymbols)
        game.Symbol->Draw(cell.r, cell.s, utility.DrawSymbols->GetSpriteForSegment(cell.r, cell.s), std::nullopt, 1.0);
    return self.DeriveNextState(self.GetNextState());
}

void OnStateEnd(MysteryStacks& self, State*) {
    Game& game = self.game;
    game.VisibleSymbolAttr->ShowAll();
    if (Hidden(game)) game.Stage->StopSound(TransformSound(self));
    self.mysteriousSymbols.clear();
}

// The reveal state of the stage in play reads its timing and layer again.
void RefreshLayout(Game& game, const EventArgs&) {
    const Ref<State> state = game.States().Find("MysteryStacks");
    if (!state) return;
    MysteryStacks& reveal = state->As<MysteryStacks>();
    host::Scenes& scenes = LayoutScenes(game);
    reveal.Duration = scenes.GetSceneFloat(Config, "TRANSFORMATION_DURATION");
    reveal.TransformLayer = scenes.GetSceneInt(Config, "TRANSFORM_LAYER");
}

void Load(Game& game) {
    host::Scenes& scenes = LayoutScenes(game);
    const Stages stages{.main = scenes.GetSceneBool(Config, "MAIN"), .bonus = scenes.GetSceneBool(Config, "BONUS")};
    if (!stages.main && !stages.bonus) {
        game.Print(" <!> Warning: Mystery Stacks - Not enabled for either stage, but declared as a feature? Check your layout.");
        return;
    }
    const std::string after = scenes.GetSceneString(Config, "STATE");
    const Ref<MysteryStacks> reveal = game.ShadowState->InsertAfter<MysteryStacks>({after}, stages, "MysteryStacks", Frame);
    reveal->Duration = scenes.GetSceneFloat(Config, "TRANSFORMATION_DURATION");
    reveal->transformAsset = scenes.GetSceneString(Config, "TRANSFOM_ASSET");
    reveal->EntryCondition = EntryCondition;
    reveal->OnStateStart = OnStateStart;
    reveal->OnStateEnd = OnStateEnd;
    reveal->DoStackReveal = DoStackReveal;
    reveal->RevealAboveBelowSymbols = RevealAboveBelowSymbols;
    game.Ext<MysteryStacksHelper>() = {};
    game.Event->Register("RefreshLayout", RefreshLayout);
}

const Module module{"MainStates/MainMysteryStacks", Load};

}  // namespace
}  // namespace rw
