#pragma once

#include <optional>
#include <string>

#include "common/Library/State.h"
#include "core/List.h"
#include "core/Maybe.h"
#include "core/Tree.h"
#include "host/Results.h"

// Connecting wilds: when the host's evaluation reports a connection for an act, the left and the right connector cells and
// every cell between them turn into one transformed symbol, with their own movies, before the act's awards are presented.
// Connectors sound as they land, the right one only after a left one.
namespace rw {

// `WildConnections` of an act, written by the host's "WildConnectPresentationComponent". A cell's `row` holds its reel and
// its `column` its segment, both from 1.
struct WildConnections {
    struct Cell {
        int row = 1, column = 1;
    };
    // Cleared once the transformation has played.
    bool exist = false;
    Cell left, right;
    List<Cell> wild;
};

// What the host adds to an act: `act.Ext<ConnectingAct>()`, absent where the host wrote none.
struct ConnectingAct {
    Maybe<rw::WildConnections> WildConnections;
};

// The act's connection: an Error naming the field when a main act lacks it; none for a bonus act without one.
WildConnections* ConnectionsOf(Game& game);
// The pack's layout section, FEATURE.CONNECTING_WILDS.
const Tree& ConnectingWildsConfig(Game& game);

// "CWTransform" of the main states: the transformation of the act's connection.
struct CWTransform : Kind<CWTransform, State> {
    using Kind::Kind;

    // Taken at each start from TRANSFORM_ASSETS.
    std::string TransformMovieLeft, TransformMovieRight, TransformMovieMid, TransformMovieMidIntro;
    bool IntroExists = false;
    bool IntroPlaying = false;

    // The cells between the connectors become the transformed symbol.
    HOOK(SwapMidSymbols, void());
};

// `game.Ext<ConnectorLanding>()`: a left connector has landed since the last spinner start, in either stage.
struct ConnectorLanding {
    bool leftLanded = false;
};

}  // namespace rw
