// "PickRevealAll": the untouched choices play their reveals; then, once the pick's credits are known or after REVEAL_TIME,
// the roll-up of the pick's credits starts, which enter the win meter and the credits at once.
#include "common/Library/Stage.h"
#include "common/PrizeBet.h"
#include "common/RollupPlayer.h"
#include "features/SUPERSELECT/SuperSelect.h"

namespace rw {
namespace {

// The state object serves every pick, so the flag from the last one has to be cleared.
void OnStateStart(SelectRevealAll& self, State*) {
    self.revealEnded = false;
    self.game.Stage->RewindMovie(RevealMovie(self.game));
}

// Every choice picked leaves no reveal to wait for: the reveal is over at once.
bool NothingToReveal(const SelectList& list) {
    // Also true for an empty list of choices.
    return std::none_of(list.choices.begin(), list.choices.end(), [](const SelectChoice& choice) { return choice.isReveal; });
}

// Draws the marked choices until their movie ends, then holds until the conditions for the roll-up
// are met.
Ref<State> Frame(SelectRevealAll& self) {
    Game& game = self.game;
    RenderPickFrame(game);
    SelectList& list = PickListOf(game);
    const StackPickOptions& options = PickOptionsOf(game);
    if (options.Switch("USES_LEFT_BANNER") == false) {
        if (game.OnPhone()) list.Banner = "PickLogoBanner";
    } else if (std::string& left = SuperSelectOf(*game.MainUtility).LeftBanner; left != "FGAwardedBanner") {
        left = "none";
    }
    if (NothingToReveal(list)) self.revealEnded = true;
    const PickPlacement entry = PickEntry(game, "pickRevealAnim", PickTier(game));
    const std::string movie = RevealMovie(game);
    const double bridge = XBridgeScale(game);
    // The marked choices share one movie, so when it is done for one it is done for all. The marks
    // are cleared after the loop, not inside it, so that every choice is still drawn in this last
    // frame.
    bool anyDone = false;
    for (SelectChoice& choice : list.choices) {
        if (!choice.isReveal) continue;
        game.Stage->DrawMovie(movie, choice.left + entry.x, choice.top + entry.y, game.Layer("PICKBG") + 3, entry.scaleX * bridge,
                              entry.scaleY * bridge, {});
        if (game.Stage->MovieIsDone(movie)) anyDone = true;
    }
    if (anyDone) {
        self.revealEnded = true;
        for (SelectChoice& choice : list.choices)
            if (choice.isReveal) choice.isReveal = choice.isHidden = false;
    }
    SuperSelectStage& stage = PickStageOf(game);
    const bool credits = stage.pickWinAmount > 0;
    // Credits let play go on as soon as the reveal has ended. Without them the time must have
    // passed as well: with a REVEAL_TIME of 2000, a difference of 2000 still waits and 2001 moves
    // on.
    if (!self.revealEnded || (!credits && game.Now() - list.pickTimer <= options.Number("REVEAL_TIME")))
        return self.DeriveNextState(self.Name);
    game.Stage->StopSound("PickLoop");
    game.Stage->RewindMovie(movie);
    // This branch is reached just in the frame that leaves the state, so the amount is added once.
    // The meters hold the full win from here, while the roll-up still counts towards it. A pick
    // without credits starts no roll-up but passes through "PickRollup" all the same.
    if (credits) {
        StageUtility& utility = game.Utility();
        game.RollupPlayer->Start(stage.pickWinAmount, PrizeBetOf(utility).GetBetNew(), std::nullopt);
        utility.winMeter += stage.pickWinAmount;
        utility.credits += stage.pickWinAmount;
    }
    return self.DeriveNextState("PickRollup");
}

// OnStateStart has to be set along with the frame: without it a second pick would find revealEnded
// still true and skip its reveal.
void Load(Game& game) {
    const Ref<SelectRevealAll> state = game.Make<SelectRevealAll>("PickRevealAll");
    state->exec = Frame;
    state->OnStateStart = OnStateStart;
    game.MainStates.Add(state);
}

const Module module{"PickBonus/PickRevealAll", Load};

}  // namespace
}  // namespace rw
