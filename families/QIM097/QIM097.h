#pragma once

#include "common/Platform.h"

namespace rw {

// `ui.Ext<FamilyBackground>()` of the platform's interface: the app background that the family replaced, which it never
// calls; a game of the family that wants the platform's background back puts it back.
struct FamilyBackground {
    BodyOf<&PlatformUI::DrawAppBackground> common_DrawAppBackground;
};

}  // namespace rw
