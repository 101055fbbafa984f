// "PickTierTransition": the movie between two tiers; the next tier's screen and objects take over half-way through it.
#include "common/Library/Stage.h"
#include "common/UnderscoreMusic.h"
#include "features/PICKBONUS/PickBonus.h"

namespace rw {
namespace {

// Carries the pick from one tier to the next behind a movie. StartTierMovie sets the clock and
// DrawingTier, Update moves DrawingTier on, and both drawing and object updates follow that field.
// CurrentTier itself rises only in OnStateEnd, so during the movie CurrentTier + 1 keeps naming
// the same next tier. The music is silent from the state's start to its end.
void OnStateStart(PickTierTransition& self, rw::State*) {
    const int tier = PickBonusOf(self.game).CurrentTier;
    StartTierMovie(self, Cat(tier, "To", tier + 1, "Transition"));
    self.game.UnderscoreMusic->StopUnderscoreMusic();
}

void DrawPickBackground(PickTierTransition& self) {
    DrawPickBackgroundFor(self, self.DrawingTier);
}

void Render(PickTierTransition& self) {
    Game& game = self.game;
    self.DrawPickBackground();
    RenderTier(game, self.DrawingTier);
    PickSurface(game).DrawMovie(self.MovieName, 0, 0, game.Layer("PickTierTransition"), 1, 1, {}, nullptr);
}

Ref<rw::State> Update(PickTierTransition& self) {
    Game& game = self.game;
    Surface& surface = PickSurface(game);
    // With a movie of duration 4, the switch comes once more than 2 have passed; later frames
    // assign the same tier again.
    if (game.Now() - self.TransitionStart > surface.GetMovieDuration(self.MovieName) / 2)
        self.DrawingTier = PickBonusOf(game).CurrentTier + 1;
    UpdateTier(game, self.DrawingTier);
    const bool done = PickMovieDone(surface, self.MovieName);
    return self.DeriveNextState(done ? "PickLoop" : self.Name);
}

void OnStateEnd(PickTierTransition& self, rw::State*) {
    Game& game = self.game;
    PickBonus& pick = PickBonusOf(game);
    // The tier must rise before MusicName is asked, because that name follows the current tier.
    ++pick.CurrentTier;
    pick.FinishPickLoop = false;
    NamePickMusic(game, PickLoopOf(game).MusicName());
    game.UnderscoreMusic->StartUnderscoreMusic();
}

void Load(Game& game) {
    const Ref<PickTierTransition> transition = NewPickState<PickTierTransition>(game, "PickTierTransition");
    transition->OnStateStart = OnStateStart;
    transition->OnStateEnd = OnStateEnd;
    transition->Render = Render;
    transition->Update = Update;
    transition->DrawPickBackground = DrawPickBackground;
    game.MainStates.Add(transition);
}

const Module module{"MainStates/PickTierTransition", Load};

}  // namespace

void StartTierMovie(PickTierTransition& self, std::string_view movie) {
    Game& game = self.game;
    self.MovieName = movie;
    Surface& surface = PickSurface(game);
    surface.PlaySound(self.MovieName, std::nullopt);
    surface.RewindMovie(self.MovieName);
    // Both clocks start together here; Update measures the half-way point from TransitionStart.
    self.StateStart = self.TransitionStart = game.Now();
    self.DrawingTier = PickBonusOf(game).CurrentTier;
}
}  // namespace rw
