#pragma once

namespace rw::host {

// The reel colours of games whose free spins colour their reels as a meter of steps fills. The host owns the colours and the
// bonus stage's movies "BlueReel" (the colours of a full meter clear) and "GreenReel" (the steps beyond it are coloured
// again): once the game has rewound one and made the call that starts it, the host plays it to its end.
class ReelManager {
public:
    // Steps beyond a full meter, as the host counts them, waiting for HandleOverflow; the game sets it to 0 once shown.
    int rollover = 0;

    // Colours the reels for what the spin in play collected.
    virtual void ChangeReels() = 0;
    // Clears the colours of a full meter, with "BlueReel".
    virtual void ResetReels() = 0;
    // Colours the steps of `rollover`, with "GreenReel".
    virtual void HandleOverflow() = 0;
    // Draws a reel's colour behind one of its cells, reel and segment from 1.
    virtual void DrawSrcReel(int reel, int segment, int layer) = 0;

protected:
    ~ReelManager() = default;
};

}  // namespace rw::host
