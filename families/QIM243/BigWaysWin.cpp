// A ways award above BIG_WAYS_WIN_MULT bets plays the celebration "CelebWaysWin" before animate, over the reels, until the
// movie ends or spin is pressed.
#include "common/Game.h"
#include "common/Library/ShadowState.h"
#include "common/Library/Stage.h"
#include "common/MainUtility/MainCommonRender.h"
#include "common/MainUtility/MainDrawSymbols.h"
#include "common/Platform.h"
#include "common/StageUtility.h"
#include "families/QIM243/QIM243.h"

namespace rw::QIM243 {
namespace {

// A layout without the multiple has no celebration.
bool LargeWaysWin(InsertedState& self, std::string_view) {
    Game& game = self.game;
    const std::optional<std::string_view> text = game.LYT.FindText("FEATURE.BIG_WAYS_WIN_MULT");
    const std::optional<Money> multiple = text ? Money::TryParse(*text) : std::nullopt;
    if (!multiple) return false;
    const Money threshold = game.Stage->GetBet() * *multiple;
    for (const host::Award& award : game.Utility().ActInPlay().awards)
        if (award.outcomeType == "Ways" && award.win > threshold) return true;
    return false;
}

void Start(State& state, State*) {
    BigWaysWin& self = state.As<BigWaysWin>();
    Surface& slot = *self.game.Slot;
    slot.RewindMovie(self.movieName);
    slot.PlaySound(self.soundName, std::nullopt);
}

// A movie that the host lacks ends the celebration at once: it never stands in the way of autoplay.
Ref<State> Celebrate(State& state) {
    BigWaysWin& self = state.As<BigWaysWin>();
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    (*utility.CommonRender)();
    (*utility.DrawSymbols)();
    Surface& slot = *game.Slot;
    if (game.Platform->Input->SpinPressed() || !slot.MovieExists(self.movieName) || slot.MovieIsDone(self.movieName)) {
        const std::string next = self.GetNextState();
        slot.StopSound(self.soundName);
        return self.DeriveNextState(next);
    }
    slot.DrawMovie(self.movieName, 0, 0, game.Layer("Celebration"), 1, 1, {}, nullptr, {});
    return self.DeriveNextState(self.Name);
}

void Load(Game& game) {
    const Ref<BigWaysWin> celebration = game.ShadowState->InsertBefore<BigWaysWin>({"animate"}, BothStages, "BigWaysWin", Celebrate);
    celebration->EntryCondition = LargeWaysWin;
    celebration->OnStateStart = Start;
    celebration->OnStateEnd = [](State&, State*) {};
}

const Module module{"BigWaysWin", Load};

}  // namespace
}  // namespace rw::QIM243
