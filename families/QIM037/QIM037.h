#pragma once

#include <optional>
#include <string>

#include "common/Library/Settings.h"
#include "common/Library/State.h"
#include "common/MainStates/Animate.h"
#include "core/Maybe.h"

// Family QIM037: a wild that doubles the awards it completes. The folder also holds the screen settings and banner lists
// that it shares with the families QIM039, QIM041 and QIM043, which name it in their `needs`.
namespace rw {

// Of the award parsing of each stage (`parseAwards->Ext<WildDouble>()`): whether the act parsed last that had a wild in an
// award doubles by it. Absent until such a parse.
struct WildDouble {
    Maybe<bool> isWildDouble;
};

// The main animate state's movie choice before the family replaced it, asked for every cell that is not a wild.
struct CommonAnimate {
    std::remove_const_t<BodyOf<&Animate::GetMovieForPosition>> common_GetMovieForPosition;
};

// The four families of one screen and one panel.
enum class ScreenFamily { QIM037, QIM039, QIM041, QIM043 };

// Makes the changes of the family to its geometry's template, which the module of the geometry's path has made: those that
// the four families share, each in its own way. A family's settings module then adds the keys that only it has.
Settings& ChangeFamilySettings(Game& game, ScreenFamily family);

// Sets the family's banner lists; QIM043 has none of its own.
void SetFamilyBanners(Game& game, ScreenFamily family);

// NEXT_STAGE_SPINS as the intros show it.
std::string AwardedSpins(Game& game);

// The start of an intro that shows the awarded spins: keeps them in NEXT_STAGE_SPINS before the earlier start runs.
void KeepAwardedSpins(Previous<&State::OnStateStart> previous, State& self, State* from);

}  // namespace rw
