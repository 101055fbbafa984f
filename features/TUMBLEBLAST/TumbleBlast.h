#pragma once

#include <map>
#include <optional>
#include <string>

#include "core/List.h"
#include "core/Maybe.h"
#include "features/TUMBLING/Tumbling.h"
#include "host/Screen.h"

// The tumble-blast add-on: symbols of one band of indices are activators. When an act ends and another follows, each
// blasts the cells that the host's evaluation chose, with smoke by its kind, and turns into the "TransformTo" symbol.
namespace rw {

// What the host adds to an act: `act.Ext<BlastAct>()`. [reel][segment] from 1: for each cell that a blast removed, the
// index of the activator that removed it; -1 elsewhere.
struct BlastAct {
    Maybe<Grid<int>> popsActivator;
};

struct TumbleBlast;
using BlastHandler = Hook<Explode, bool(int reel, int segment)> TumbleBlast::*;

// An activator on the reels, and what blasts it.
struct ExplodeLocation {
    int reel = 1, segment = 1;
    BlastHandler handler = nullptr;
};

// A cell that a blast or a win removes.
struct PopLocation {
    int reel = 1, segment = 1;
    std::string name;
    int symbol = 0;
    // Empty when the symbol has none.
    std::string movie;
};

// The add-on's members of the explode state: `explode.Ext<TumbleBlast>()`.
struct TumbleBlast : Extension<Explode> {
    bool Finished = true;
    int MinActivator = 12;
    // The layer of the smoke overlays.
    int zDepth = 4;
    std::string playSound;
    List<ExplodeLocation> ExplodeLocations;
    List<PopLocation> PopLocations;
    // By SMOKE key, made on first use and kept for the life of the state.
    std::map<std::string, host::Tint, std::less<>> colorCache;
    std::map<std::string, std::string, std::less<>> ExplodeMovies{{"XSymbol", "U1"},
                                                                  {"XOverlay", "U1SmokeOverlay"},
                                                                  {"XCloudOverlay", "CloudOverlayX"},
                                                                  {"PlusSymbol", "U2"},
                                                                  {"PlusOverlayVert", "U2SmokeOverlayVert"},
                                                                  {"PlusOverlayHorz", "U2SmokeOverlayHorz"},
                                                                  {"PlusCloudOverlay", "CloudOverlay+"},
                                                                  {"BoxSymbol", "U3"},
                                                                  {"BoxCloudOverlay", "CloudOverlaySq"}};

    HOOK(GetColor, host::Tint(std::string_view key));
    // Each true once its movies are done.
    HOOK(HandleXBlast, bool(int reel, int segment));
    HOOK(HandlePlus, bool(int reel, int segment));
    HOOK(HandleBox, bool(int reel, int segment));
    HOOK(HandleSymbol, bool(int reel, int segment, std::string_view movie));
    HOOK(GetScale, host::Point());
    HOOK(GetActivatorPosition, host::Point(int reel, int segment));
};

// Whether a symbol is an activator of the stage: from MinActivator up to the bonus symbol.
bool IsActivator(Game& game, int symbol);

// Wraps the explode state's exit: the blast ends once its movies are done, or at a spin press, by finishing the act.
void EndBlastByMoviesOrSpinPress(Game& game);

}  // namespace rw
