#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "common/Library/Spinner.h"
#include "common/Library/State.h"

// Game QIM184: a tiered pick with a character on the pick-bonus pack, beside its free games. What its modules share.
namespace rw::QIM184 {

// `DrawCharacterHit` of the `PickLoop` state: the character's reaction shows in place of its loop.
struct PickLoopFlags : Extension<rw::State> {
    bool DrawCharacterHit = false;
};
// `DontDrawHit` of the `PickReveal` state: from the start of a tier's final reveal until the next tier or pick begins, the
// character does not react.
struct PickRevealFlags : Extension<rw::State> {
    bool DontDrawHit = false;
};
// `CharacterTransDone` of the `PickTierTransition` state: the tier movie has begun over the character's transition.
struct TierTransitionFlags : Extension<rw::State> {
    bool CharacterTransDone = false;
};
bool& DrawCharacterHit(Game& game);
bool& DontDrawHit(Game& game);

// The host's pick symbol.
constexpr int PickSymbol = 16;

// `PickAnti` of the anticipation record: a pick symbol lands on the coming picture while a pick is still possible.
struct PickAnticipation : Extension<AnticipationHandler> {
    bool PickAnti = false;
};
bool PickAnti(Game& game);

// The scatter movie of a feature symbol that triggers nothing: "<name>Scatter" for the bonus symbol and the symbol after it
// when the current act has neither a next-stage key nor a pick list; none otherwise.
std::optional<std::string> ScatterMovie(Game& game, int symbol);

// The current tier's asset: "<base><t><suffix>".
std::string OfTier(Game& game, std::string_view base, std::string_view suffix = {});

// The character's upkeep in every pick state: its loop starts again when done, and a reaction that is done gives way to it.
void KeepCharacterLooping(Game& game);
// The experience meters stand still while the pick runs.
void LockMetaGame(Game& game, bool locked);
// The tier's banner over the pick screen, at the host's game scale.
void DrawTierBanner(Game& game, int tier);

}  // namespace rw::QIM184
