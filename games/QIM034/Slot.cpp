// The host's legacy transition "RandomAward", for hosts that run it in place of the family's state of that name: its
// start and its frame, which present the random award's movie under its sound, swap the stages once at 1.5 s or at the
// movie's end, and end the transition with the movie. The frame hands the host the state it goes on with.
#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/Library/State.h"
#include "common/TransitionState.h"

namespace rw {
namespace {

constexpr std::string_view Movie = "RandomAward";

// `Transition->Ext<LegacyRandomAward>()`: the globals of the legacy pair.
struct LegacyRandomAward {
    double start = 0;
    bool swapped = false;
    // What the runner goes on with: the frame's own entry while the movie plays.
    Ref<State> CurrentSlotState;
};

LegacyRandomAward& Legacy(Game& game) {
    return game.Transition->Ext<LegacyRandomAward>();
}

void RandomAwardStart(Game& game) {
    LegacyRandomAward& legacy = Legacy(game);
    legacy.start = game.Now();
    legacy.swapped = false;
    game.Slot->RewindMovie(Movie);
    game.Slot->PlaySound(Movie, std::nullopt);
}

void RandomAward(Game& game) {
    LegacyRandomAward& legacy = Legacy(game);
    const PanelPoint& at = ActiveSettings(game).transitionOffset;
    const bool playing = game.Slot->DrawMovie(Movie, at.x, at.y, TransitionLayer(game, "TransitionIntoBonus"), 1, 1, {}, nullptr);
    if (!legacy.swapped && (!playing || game.Now() - legacy.start >= 1.5)) {
        legacy.swapped = true;
        const std::string before(game.StageName());
        game.Slot->SwapStages();
        FollowStageSwap(game, before);
    }
    if (!playing) game.Slot->StartTransition("");
}

Ref<State> StartEntry(State& self) {
    RandomAwardStart(self.game);
    return self;
}

Ref<State> FrameEntry(State& self) {
    Legacy(self.game).CurrentSlotState = self;
    RandomAward(self.game);
    return Legacy(self.game).CurrentSlotState;
}

void Load(Game& game) {
    for (const auto& [name, body] : {std::pair{"RandomAwardStart", &StartEntry}, {"RandomAward", &FrameEntry}}) {
        const Ref<State> entry = game.Make<State>(name);
        entry->exec = body;
        game.SlotStates.Add(entry);
    }
}

const Module module{"Slot", Load};

}  // namespace
}  // namespace rw
