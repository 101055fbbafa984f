#pragma once

namespace rw {

struct PlatformUI;

// The roll-up pop-up as a pick places it on phones: by the layout tags "ROLLUP_POPUP_INTRO_PICK", "ROLLUP_POPUP_BOX_PICK" and
// "ROLLUP_POPUP_TEXT_PICK". A movie draw takes no tag, so the intro stands at its tag's point.
void DrawPickRollupPopup(PlatformUI& self);

}  // namespace rw
