// One background and one music for every tier, with the picks left, the multiplier and the credits collected drawn over it.
#include "common/Game.h"
#include "common/Library/Helper.h"
#include "common/Library/Stage.h"
#include "families/QIM173/QIM173.h"
#include "features/PICKBONUS/PickBonus.h"

namespace rw {
namespace {

// Movie and text share one layer and the origin, and the text is drawn after its movie.
void Meter(Surface& surface, std::string_view movie, std::string_view font, std::string_view text, int layer) {
    surface.DrawMovie(movie, 0, 0, layer, 1, 1, {}, nullptr);
    RewindMovieCheck(surface, movie);
    surface.DrawString(font, text, 0, 0, layer, Align::VCenter, {}, 1, 1, {});
}

void Load(Game& game) {
    PickLoop& loop = PickLoopOf(game);
    loop.MusicName = [](PickLoop&) { return std::string("PickUnderscore"); };
    loop.DrawPickBackground = [](PickLoop& self) { DrawBlockPickBackground(self); };
    // The loop counts by CurrentTier, while the tier transition passes its own DrawingTier to the
    // same meters, so its counter can turn before its end raises CurrentTier.
    loop.CustomUI = [](PickState& self) { DrawPickMeters(self.game, PickBonusOf(self.game).CurrentTier); };
}

const Module module{"MainStates/PickLoop", Load};

}  // namespace

void DrawBlockPickBackground(PickState& state) {
    const PickBonus& pick = PickBonusOf(state.game);
    // The level is appended only when UsesMultipleLoopMovies is set; without it, or with no
    // PickLevel, the name stays plain "PickBackground".
    DrawPickBackgroundNamed(state, Cat("PickBackground", pick.UsesMultipleLoopMovies ? pick.PickLevel.value_or("") : ""));
}

void DrawPickMeters(Game& game, int tier) {
    Surface& surface = PickSurface(game);
    const PickBonus& pick = PickBonusOf(game);
    const int layer = game.Layer("PickBackground");
    // Tiers count from 1 and the current pick still counts as left: with five picks, tier 1 names
    // "PicksRemaining5" and tier 5 "PicksRemaining1".
    surface.DrawSprite(Cat("PicksRemaining", PickList(game).size() - tier + 1), 0, 0, layer, {}, nullptr, 1, 1);
    Meter(surface, "MultiplierMeter", "PB_Mult_Font", Cat("X", PlainNumber(pick.CurrentMultiplierValue)), layer);
    Meter(surface, "PickCreditMeter", "PB_Credit_Font", game.SOCIAL_CONCISE_FORMAT(pick.CurrentCreditValue, 4, true, true, false), layer);
}

}  // namespace rw
