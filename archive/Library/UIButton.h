#pragma once

#include "common/Library/UIButton.h"

namespace rw {

// The older generation's button: on its rectangle as given, with no colour. While the platform takes no input it shows its
// Disabled look, or, without one, follows the pointer as ever, but is never clicked.
Ref<UIButton> NewOlderUIButton(Game& game, const Ref<ButtonRect>& area, ButtonImages images,
                               const BodyOf<& UIButton::OnClick>& onClick = {});

}  // namespace rw
