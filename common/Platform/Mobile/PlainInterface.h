#pragma once

#include "common/Platform.h"

namespace rw {

// The plainer interface of the families that leave out the platform's customised parts, bottom envelope, symbol names and
// progressive meters: on a dimmed phone the dim under the interface, the background, bezel, spin button, panel and
// messages, and the envelopes beside a transition movie (none for a retrigger in the bonus) on the layer given.
void RenderPlainInterface(PlatformUI& owner, int envelopeLayer);

}  // namespace rw
