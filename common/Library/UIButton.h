#pragma once

#include <optional>
#include <string>

#include "common/Library/Stage.h"
#include "core/Functor.h"
#include "core/Maybe.h"

namespace rw {

// A rectangle of the platform's settings that buttons are made on, in design-screen pixels. Shared: its owner and every
// button made on it see the one rectangle.
struct ButtonRect : Kind<ButtonRect> {
    using Kind::Kind;

    double x = 0, y = 0, width = 0, height = 0;
    Tint color;
    // Moved and scaled for the progressive meters, once however many buttons are made on it.
    bool progressiveScaled = false;
};

// Sprite names of a button's looks; any may be missing, and then that look leaves the shown one as it is.
struct ButtonImages {
    Maybe<std::string> Up, Down, Hover, Disabled, Label;
};

// A clickable button of the platform layers. Its owner calls Update each frame with the pointer, draws StateAsset on Layer at
// Alpha, and calls OnClick while Clicked is set.
struct UIButton : Kind<UIButton> {
    using Kind::Kind;

    HOOK(Update, void(Point point, bool down, bool released));
    HOOK(OnClick, void());

    ButtonImages Images;
    Ref<ButtonRect> Area;
    Maybe<std::string> StateAsset;
    // For the frame on which the button was clicked.
    bool Clicked = false;
    // An invisible button is never clicked.
    bool Visible = true;
    Maybe<std::string> Label;
    int Layer = 0;
    double Alpha = 1.0;
    Tint Color;
};

// A button on the rectangle, which is first scaled for the progressive meters when they are enabled.
Ref<UIButton> NewUIButton(Game& game, const Ref<ButtonRect>& area, ButtonImages images, const BodyOf<& UIButton::OnClick>& onClick = {});
// A button on the rectangle as it stands.
Ref<UIButton> MakeUIButton(Game& game, const Ref<ButtonRect>& area, ButtonImages images, const BodyOf<& UIButton::OnClick>& onClick = {});
// Whether the platform takes the player's input now; true where it has no say.
bool ButtonInputEnabled(Game& game);

}  // namespace rw
