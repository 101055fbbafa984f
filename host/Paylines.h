#pragma once

#include <optional>

namespace rw::host {

// The host's payline presentation: where the paylines that DrawPayline shows lie on the screen.
class PaylinesPC {
public:
    // Moves the paylines drawn by `offset` design-screen pixels down, as a game whose bonus has a reel window of its own
    // asks; 0 puts them back. Without an offset the host rebuilds them where they are.
    virtual void ModifyPaylines(std::optional<double> offset) = 0;

    // The reels that the paylines run across, taken up when they are next laid out; and the paylines laid out afresh, from
    // the layout and the reel count as they are now, when they are next drawn.
    virtual void ModifyReelCount(int reels) = 0;
    virtual void InvalidatePaylines() = 0;

protected:
    ~PaylinesPC() = default;
};

}  // namespace rw::host
