#pragma once

namespace rw {

struct Surface;

// Whether the surface still finds its sprites as its screen does, unwatched: those answers then hold while the screen's
// asset generation stays.
bool AsksScreenForSprites(const Surface& surface);

}  // namespace rw
