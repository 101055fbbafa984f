#pragma once

#include <optional>
#include <vector>

#include "host/Results.h"

namespace rw::dev {

class Session;

// The symbol at a position (from 1) of reel `reel` of the act's feature strips, where a fortune feature spin has them.
std::optional<int> FeatureSymbol(const host::Act& act, int reel, int position);

// How a player plays the fortune side game: into it from the base game's idle, at the stake pick, the wheel and the pick,
// where it drags each key onto a chest through the pointer, and back to the base game after one fortune game or a stake
// that the host refused.
class FortunePlayer {
public:
    // Whether it acted this frame; while it plays it holds the pointer itself. Its choices come from `uniform`.
    template <class Uniform>
    bool Act(Session& session, bool wantsSpin, int round, Uniform&& uniform) {
        return Act(session, wantsSpin, round, uniform());
    }

private:
    bool Act(Session& session, bool wantsSpin, int round, double roll);
    void Tap(Session& session, double x, double y);
    void Release(Session& session);
    bool Pick(Session& session, double roll);

    bool spun_ = false, held_ = false;
    // The round in which the low-credit pop-up refused a stake: the player goes back to the base game, and into the fortune
    // game again only in a later round.
    int refusedRound_ = -1;
    // The key being dragged, from 1, and the frames that the drag has taken; and the chests already opened, from 1.
    int key_ = 0, dragFrames_ = 0, chest_ = 0;
    std::vector<int> opened_, keys_;
    double lastTap_ = 0;
};

}  // namespace rw::dev
