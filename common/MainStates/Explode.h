#pragma once

#include <optional>
#include <string>

#include "common/Library/State.h"
#include "core/Maybe.h"

// The explosion of a tumbling stage: the act's winning symbols blow away before the next act's tumble closes their cells.
// Both generations have it, the current one in its tumbling pack and the older one built in.
namespace rw {

class Surface;

// The "explode" state: what every form of it has. The tumbling pack's adds its mystery reveal and slam.
struct ExplodeState : Kind<ExplodeState, State> {
    using Kind::Kind;

    // "<symbol name>Explode". With `upgrade`, for the pack's upgrade add-on: whether a symbol upgrades in this explosion.
    HOOK(GetExplodeSoundForSymbolType, std::string(int symbol, std::optional<bool> upgrade));
    // The explode movie of the cell's visible symbol, where the symbols' surface has one. Without `explodes`, as most callers
    // ask, the movie of a winning cell; the upgrade add-on answers the upgrade movie then.
    HOOK(GetMovieForPosition, std::optional<std::string>(int reel, int segment, std::optional<bool> explodes));
    // Draws the movie over the cell; true while it plays.
    HOOK(DrawSymbolMovieAtPosition, bool(int reel, int segment, std::string_view movie, bool oversize));
    // The reduced presentation's one shared explosion, "common_EXPLODE", centred on the cell; true once it has played.
    HOOK(DrawCommonExplodeAtPosition, bool(int reel, int segment));
    // Reads the layout's PRESENTATION.EXPLODE OVERSIZE into `oversize`.
    HOOK(OnFirstCall, void());

    Maybe<double> explodeStart;
    // "TRUE" draws the explode movies in the oversized position.
    std::string oversize;
};

// The bodies that both forms of the state start with.
std::string ExplodeSoundForSymbolType(ExplodeState& self, int symbol);
std::optional<std::string> ExplodeMovieForPosition(ExplodeState& self, int reel, int segment);
bool DrawExplodeMovieAtPosition(ExplodeState& self, int reel, int segment, std::string_view movie, bool oversize);
// Its frame size is the layout's PRESENTATION.EXPLODE COMMON_WIDTH and COMMON_HEIGHT, which must be there and above 0: the
// movie is scaled by them. The cell's static goes once the blast covers it, 0.375 seconds after the state's start.
bool DrawCommonExplodeAtPosition(ExplodeState& self, int reel, int segment);
void ReadExplodeOversize(ExplodeState& self);

// The current stage's explode state, else the main stage's; null before one is made.
ExplodeState* StageExplodeState(Game& game);
// Award parsing's preparation of a winning cell on a tumbling stage: the cell's explode movie starts from its first frame.
void RewindExplodeMovie(Game& game, int reel, int segment);
// Whether a movie has played to its end; one that does not exist has nothing left to play.
bool MovieDone(Surface& surface, std::string_view movie);

// The state after an explosion: finish act's; for the spin's last act, which a cut cascade or the return from the bonus
// explodes and after which finish act names nothing, "idle", with the act's symbols in place; while the host plays a
// transition of its own, "invalid".
std::string AfterExplosion(Game& game);

}  // namespace rw
