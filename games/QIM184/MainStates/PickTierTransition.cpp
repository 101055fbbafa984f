// Between tiers the character's own transition plays first; at 80 % of it the tier movie and "PBTierTrans" begin, and
// half-way through the tier movie the next tier's screen and objects replace the old ones beneath it.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/UnderscoreMusic.h"
#include "features/PICKBONUS/PickBonus.h"
#include "games/QIM184/QIM184.h"

namespace rw::QIM184 {
namespace {

constexpr double TierMovieStart = 0.8;

bool& CharacterTransDone(PickTierTransition& self) {
    return self.Ext<TierTransitionFlags>().CharacterTransDone;
}

void OnStateStart(Previous<&rw::State::OnStateStart> previous, rw::State& state, rw::State* last) {
    previous(state, last);
    PickTierTransition& self = state.As<PickTierTransition>();
    Game& game = self.game;
    DontDrawHit(game) = false;
    CharacterTransDone(self) = false;
    self.TransitionStart = -1;
    self.StateStart = game.Now();
    self.DrawingTier = PickBonusOf(game).CurrentTier;
    Surface& surface = PickSurface(game);
    surface.RewindMovie(OfTier(game, "CharacterTrans"));
    game.UnderscoreMusic->StopUnderscoreMusic();
    surface.PlaySound(OfTier(game, "CharacterTrans"), std::nullopt);
}

Ref<rw::State> Update(PickTierTransition& self) {
    Game& game = self.game;
    Surface& surface = PickSurface(game);
    const double now = game.Now();
    if (now > self.StateStart + TierMovieStart * surface.GetMovieDuration(OfTier(game, "CharacterTrans")) && self.TransitionStart == -1) {
        CharacterTransDone(self) = true;
        self.TransitionStart = now;
        surface.PlaySoundOnce("PBTierTrans");
    }
    if (self.TransitionStart > -1 && now > self.TransitionStart + surface.GetMovieDuration(self.MovieName) / 2)
        self.DrawingTier = PickBonusOf(game).CurrentTier + 1;
    UpdateTier(game, self.DrawingTier);
    // A tier movie that the surface lacks is done at once, and the passage with it.
    return self.DeriveNextState(PickMovieDone(surface, self.MovieName) ? "PickLoop" : self.Name);
}

// The pick screen of the drawn tier, whose meter panel and spin button always show here, under the tier's banner.
void DrawPickBackground(PickTierTransition& self) {
    Game& game = self.game;
    DrawPickBackgroundFor(self, self.DrawingTier);
    if (!PickBonusOf(game).DrawMeterPanel) DrawPickMeterPanel(game);
    DrawTierBanner(game, self.DrawingTier);
}

void Render(PickTierTransition& self) {
    Game& game = self.game;
    self.DrawPickBackground();
    RenderTier(game, self.DrawingTier);
    Surface& surface = PickSurface(game);
    surface.DrawMovie(OfTier(game, "CharacterTrans"), 0, 0, game.Layer("PickBackground"), 1, 1, {}, nullptr);
    if (CharacterTransDone(self)) surface.DrawMovie(self.MovieName, 0, 0, game.Layer("PickTierTransition"), 1, 1, {}, nullptr);
}

void OnStateEnd(Previous<&rw::State::OnStateEnd> previous, rw::State& self, rw::State* next) {
    previous(self, next);
    Game& game = self.game;
    NamePickMusic(game, OfTier(game, "PickUnderscore"));
    game.UnderscoreMusic->StartUnderscoreMusic();
}

void Load(Game& game) {
    PickTierTransition& transition = *game.MainStates.Slot<PickTierTransition>("PickTierTransition");
    transition.OnStateStart.Wrap(OnStateStart);
    transition.OnStateEnd.Wrap(OnStateEnd);
    transition.Update = Update;
    transition.Render = Render;
    transition.DrawPickBackground = DrawPickBackground;
}

const Module module{"MainStates/PickTierTransition", Load};

}  // namespace
}  // namespace rw::QIM184
