// "PickIntro": the intro movie plays, over the board's place or cropped over the stack; at its swap point the board goes up.
#include "common/Library/Stage.h"
#include "common/Library/VisibleSymbolAttr.h"
#include "features/STACKS/Stacks.h"
#include "features/SUPERSELECT/SuperSelect.h"

namespace rw {
namespace {

double GetSwapPercentage(SelectIntro& self) {
    return PickOptionsOf(self.game).Number("PICK_TRANSITION_PERCENT");
}

// Draws the intro for this frame; whether it still plays, and its name.
std::pair<bool, std::string> DrawIntro(Game& game) {
    SelectList& list = PickListOf(game);
    const StackPickOptions& options = PickOptionsOf(game);
    if (!options.On("USES_BACKGROUND"))
        return {SuperStackDrawingOf(game).AnimateCroppedSuperStack(PickStack(game), "PickIntroTransition", std::nullopt, std::nullopt,
                                                                   std::nullopt, std::nullopt, std::nullopt, std::nullopt),
                "PickIntroTransition"};
    const int k = list.MaxPicks;
    const std::string movie = options.On("USES_PHONE_ASSETS") && game.PLATFORM == "SMARTPHONE" ? "PickIntroFon" : Cat("PickIntro", k);
    const PickPlacement entry = PickEntry(game, "pickTransition", k);
    const double bridge = PickScale(game), extra = bridge != 1 ? entry.xbAddScale.value_or(1.0) : 1.0;
    const bool playing = game.Stage->DrawMovie(movie, list.startX + entry.x, list.startY + entry.y, game.Layer("PICKBG") + 2,
                                               entry.scaleX * bridge * extra, entry.scaleY * bridge * extra, {});
    return {playing, movie};
}

Ref<State> Frame(SelectIntro& self) {
    Game& game = self.game;
    RenderPickFrame(game);
    SelectList& list = PickListOf(game);
    const StackPickOptions& options = PickOptionsOf(game);
    const auto [playing, movie] = DrawIntro(game);
    const double swap = game.Stage->GetMovieDuration(movie) * self.GetSwapPercentage();
    if (game.Now() - list.pickTimer < swap) {
        if (options.On("USES_BACKGROUND")) {
            SuperSelectSymbol& symbol = game.Symbol->Ext<SuperSelectSymbol>();
            const SuperStack& stack = PickStack(game);
            if (symbol.DrawCroppedSuperStack) symbol.DrawCroppedSuperStack(stack, Cat(stack.symbolName, "SuperStack"));
        }
    } else {
        ShowPickBanner(game, Cat("PickBanner", list.MaxPicks));
        PickStageOf(game).InPickBonus = true;
    }
    if (playing) return self.DeriveNextState(self.Name);
    // A movie that ends before its swap point still puts the board up.
    ShowPickBanner(game, Cat("PickBanner", list.MaxPicks));
    PickStageOf(game).InPickBonus = true;
    game.Stage->PlaySound("PickLoop", "loop");
    if (options.On("DRAWS_AT_SEGMENT")) {
        const SuperStack& stack = PickStack(game);
        for (int reel = stack.startReel; reel < stack.startReel + stack.width; ++reel)
            for (int segment = 1; segment <= game.Stage->GetSegmentCount(reel); ++segment) game.VisibleSymbolAttr->Hide(reel, segment);
    }
    return self.DeriveNextState("PickLoop");
}

void Load(Game& game) {
    const Ref<SelectIntro> state = game.Make<SelectIntro>("PickIntro");
    state->exec = Frame;
    state->GetSwapPercentage = GetSwapPercentage;
    game.MainStates.Add(state);
}

const Module module{"PickBonus/PickIntro", Load};

}  // namespace
}  // namespace rw
