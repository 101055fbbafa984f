// In the animate state of either stage the chosen symbol's wins carry the frame's movie, and its super stacks a frame
// cropped to their reels; a stack's sound names its width, and an uncropped stack movie takes the width's own scale.
#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/MainStates/Animate.h"
#include "common/StageUtility.h"
#include "families/QIM085/QIM085.h"
#include "features/STACKS/Stacks.h"

namespace rw {
namespace {

constexpr std::string_view IntroFrame = "FeatureFrameIntro", StackFrame = "FeatureFrameSuperStack", Frame = "FeatureFrame";

void RewindTheFrames(Previous<&State::OnStateStart> previous, State& self, State* last) {
    previous(self, last);
    Surface& surface = *self.game.SymbolDrawObject;
    surface.RewindMovie(IntroFrame);
    surface.RewindMovie(StackFrame);
}

void StopTheFrameSounds(Previous<&State::OnStateEnd> previous, State& self, State* next) {
    previous(self, next);
    SlotObject& slot = *self.game.Slot;
    slot.StopSound(Frame);
    slot.StopSound(StackFrame);
}

// A reel under a super stack shows the stack's frame instead.
void FrameTheWinningChoice(Animate& self, int reel, int segment, std::string_view, const std::map<int, bool>* uncovered) {
    Game& game = self.game;
    if (!uncovered) return;
    const auto open = uncovered->find(reel);
    const int* const symbol = FindCell(game.Utility().VisibleSymbols, reel, segment);
    if (open != uncovered->end() && open->second && symbol && *symbol == StageChoice(game))
        self.DrawSymbolMovieAtPosition(reel, segment, IntroFrame, std::nullopt);
}

void FrameTheChosenStack(Animate& self, const SuperStack& stack, std::string_view) {
    Game& game = self.game;
    if (stack.symbolName != game.Stage->GetSymbolName(StageChoice(game))) return;
    SuperStackDrawingOf(game).AnimateCroppedSuperStack(stack, StackFrame, game.Layer("SymbolAnimation") + 2, 0.0, std::nullopt,
                                                       std::nullopt, std::nullopt, std::nullopt);
}

std::string SoundOfTheWidth(Animate&, const SuperStack& stack) {
    return Cat(stack.symbolName, "SuperStack_", stack.width);
}

Point ScaleOfTheWidth(Animate& self, const SuperStack& stack) {
    const std::map<int, Point>& scales = ActiveSettings(self.game).Ext<CharmedSettings>().StackAnimScale;
    const auto found = scales.find(stack.width);
    return found == scales.end() ? Point{1, 1} : found->second;
}

void Load(Game& game) {
    Animate& animate = *game.MainStates.animate;
    animate.OnStateStart.Wrap(RewindTheFrames);
    animate.OnStateEnd.Wrap(StopTheFrameSounds);
    animate.DrawSymbolMovieOverlay = FrameTheWinningChoice;
    SuperStackAnimate& stacks = SuperStacksOf(animate);
    stacks.DrawSuperStackOverlay = FrameTheChosenStack;
    stacks.GetSuperStackSound = SoundOfTheWidth;
    stacks.GetUncroppedStackScale = ScaleOfTheWidth;
}

const Module module{"MainStates/MainAnimate", Load};

}  // namespace
}  // namespace rw
