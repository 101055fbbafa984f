#pragma once

#include "common/Library/UIButton.h"

namespace rw {

// The older generation's button: on its rectangle as given, with no colour. While the platform takes no input it shows its
// Disabled look and is not clicked; one without that look follows the pointer and is clicked as ever.
Ref<UIButton> NewOlderUIButton(Game& game, const Ref<ButtonRect>& area, ButtonImages images,
                               const BodyOf<& UIButton::OnClick>& onClick = {});

}  // namespace rw
