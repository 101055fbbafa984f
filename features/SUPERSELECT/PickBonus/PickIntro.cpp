// "PickIntro": the intro movie plays, over the board's place or cropped over the stack; at its swap point the board goes up.
#include "common/Library/Stage.h"
#include "common/Library/VisibleSymbolAttr.h"
#include "features/SUPERSELECT/SuperSelect.h"

namespace rw {
namespace {

double GetSwapPercentage(SelectIntro& self) {
    return PickOptionsOf(self.game).Number("PICK_TRANSITION_PERCENT");
}

// The intro's name: over the board's place on a board, else over the stack.
std::string IntroMovie(Game& game) {
    const StackPickOptions& options = PickOptionsOf(game);
    if (!options.On("USES_BACKGROUND")) return "PickIntroTransition";
    return options.On("USES_PHONE_ASSETS") && game.OnPhone() ? "PickIntroFon" : Cat("PickIntro", PickCount(game));
}

// From the swap point on, the board is up under its banner.
void PutBoardUp(Game& game) {
    ShowPickBanner(game, Cat("PickBanner", PickCount(game)));
    PickStageOf(game).InPickBonus = true;
}

Ref<State> Frame(SelectIntro& self) {
    Game& game = self.game;
    RenderPickFrame(game);
    SelectList& list = PickListOf(game);
    const StackPickOptions& options = PickOptionsOf(game);
    const std::string movie = IntroMovie(game);
    const bool playing = DrawPickTransition(game, movie);
    const double swap = game.Stage->GetMovieDuration(movie) * self.GetSwapPercentage();
    if (game.Now() - list.pickTimer < swap)
        DrawStackStill(game);
    else
        PutBoardUp(game);
    if (playing) return self.DeriveNextState(self.Name);
    // A movie that ends before its swap point still puts the board up.
    PutBoardUp(game);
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
