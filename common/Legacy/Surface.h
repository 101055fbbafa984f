#pragma once

namespace rw {

struct Surface;

// Whether the surface's SpriteExists is the host's own body, unwatched: its answers then change only with the asset
// generation of the surface's screen.
bool HostAnswersSpriteExists(const Surface& surface);

}  // namespace rw
