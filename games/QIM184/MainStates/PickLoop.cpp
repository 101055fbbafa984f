// The character stands on the pick screen under the tier's banner and reacts to every pick as its reveal begins; in the loop
// its loop sound comes back after each reaction.
#include "common/Game.h"
#include "common/Library/Events.h"
#include "common/Library/Helper.h"
#include "common/Library/Stage.h"
#include "features/PICKBONUS/PickBonus.h"
#include "games/QIM184/QIM184.h"

namespace rw::QIM184 {

void DrawTierBanner(Game& game, int tier) {
    const Point scale = GetGameScale(game);
    PickSurface(game).DrawSprite(Cat("PickBanner", tier), 0, 0, game.Layer("PickBackground"), {}, nullptr, scale.x, scale.y);
}

void KeepCharacterLooping(Game& game) {
    Surface& surface = PickSurface(game);
    if (PickMovieDone(surface, OfTier(game, "Character"))) surface.RewindMovie(OfTier(game, "Character"));
    if (PickMovieDone(surface, OfTier(game, "Character", "Hit"))) DrawCharacterHit(game) = false;
}

namespace {

void DrawCharacter(Previous<&PickLoop::DrawPickBackground> previous, PickLoop& self) {
    previous(self);
    Game& game = self.game;
    const Point scale = GetGameScale(game);
    const std::string movie = DrawCharacterHit(game) ? OfTier(game, "Character", "Hit") : OfTier(game, "Character");
    PickSurface(game).DrawMovie(movie, 0, 0, game.Layer("PickBackground"), scale.x, scale.y, {}, nullptr);
    DrawTierBanner(game, PickBonusOf(game).CurrentTier);
}

Ref<rw::State> Update(Previous<&PickState::Update> previous, PickState& self) {
    Ref<rw::State> next = previous(self);
    Game& game = self.game;
    KeepCharacterLooping(game);
    Surface& surface = PickSurface(game);
    const std::string loop = OfTier(game, "CharacterLoop");
    if (!surface.IsSoundPlaying(loop) && !surface.IsSoundPlaying(OfTier(game, "CharacterHit"))) surface.PlaySound(loop, std::nullopt);
    return next;
}

void OnStateStart(Previous<&rw::State::OnStateStart> previous, rw::State& self, rw::State* last) {
    previous(self, last);
    DrawCharacterHit(self.game) = false;
}

// A pick's reveal begins: the character reacts from its first frame, unless a tier's final reveal runs.
void React(Game& game, const EventArgs& event) {
    if (event.p1.Text() != "PauseForReveal" || DontDrawHit(game)) return;
    Surface& surface = PickSurface(game);
    surface.RewindMovie(OfTier(game, "Character", "Hit"));
    surface.PlaySound(OfTier(game, "CharacterHit"), std::nullopt);
    surface.StopSound(OfTier(game, "CharacterLoop"));
    DrawCharacterHit(game) = true;
}

void Load(Game& game) {
    PickLoop& loop = PickLoopOf(game);
    loop.DrawPickBackground.Wrap(DrawCharacter);
    loop.Update.Wrap(Update);
    loop.OnStateStart.Wrap(OnStateStart);
    game.Event->Register("PickMessage", React);
}

const Module module{"MainStates/PickLoop", Load};

}  // namespace
}  // namespace rw::QIM184
