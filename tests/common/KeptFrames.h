#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/MainUtility/MainDrawSymbols.h"

namespace rw::test {

// A change made between two frames of the resting symbols.
struct FrameChange {
    std::string_view change;
    std::function<void()> make;
};

// The resting symbols, drawn by `frame`, follow each change from the next frame on, as a frame drawn with nothing kept shows
// it: under a layer that wraps GetSpriteForSegment, even one that only passes the names on, nothing is kept.
inline void ExpectKeptFramesFollow(DrawSymbols& draw, const std::function<std::vector<std::string>()>& frame,
                                   std::span<const FrameChange> changes) {
    const auto afresh = [&] {
        const BodyOf<& DrawSymbols::GetSpriteForSegment> own = draw.GetSpriteForSegment;
        draw.GetSpriteForSegment.Wrap([](Previous<&DrawSymbols::GetSpriteForSegment> previous, DrawSymbols& self, int reel, int segment) {
            return previous(self, reel, segment);
        });
        const std::vector<std::string> drawn = frame();
        draw.GetSpriteForSegment = own;
        return drawn;
    };
    frame();
    for (const FrameChange& step : changes) {
        step.make();
        const std::vector<std::string> drawn = frame();
        EXPECT_EQ(drawn, afresh()) << "after " << step.change;
        // What was kept before the frame drawn afresh is learnt again.
        EXPECT_EQ(frame(), drawn) << "again after " << step.change;
    }
}

}  // namespace rw::test
