/*
 * Makes the platform layers' buttons and turns the pointer's state into a look and a click flag on
 * each update. Making a button hooks up Update, which reads the shared rectangle afresh every
 * time, so a rectangle moved later moves its buttons too. Update only raises Clicked; calling
 * OnClick is left to the owner.
 */
#include "common/Library/UIButton.h"

#include "common/Game.h"
#include "common/Library/Helper.h"
#include "common/Platform.h"
#include "host/Host.h"

namespace rw {
namespace {

// The progressive meters take room, so the layout moves and shrinks the buttons to fit around them.
void ScaleForProgressives(Game& game, ButtonRect& area) {
    // Without the host's scenes the flag stays unset, so a later button on the same rectangle can
    // still scale it.
    if (area.progressiveScaled || !game.host.scenes) return;
    host::Scenes& scenes = *game.host.scenes;
    constexpr std::string_view tag = "PROGRESSIVE_SCALING_OVERRIDE";
    const double scaleX = scenes.GetSceneFloat(tag, "XSCALE"), scaleY = scenes.GetSceneFloat(tag, "YSCALE");
    // The offset is added after scaling and is not scaled itself: x = 100 with a scale of 0.5 and
    // an offset of 20 gives 70.
    area.x = area.x * scaleX + scenes.GetSceneFloat(tag, "XOFFSET");
    area.y = area.y * scaleY + scenes.GetSceneFloat(tag, "YOFFSET");
    area.width *= scaleX;
    area.height *= scaleY;
    area.progressiveScaled = true;
}

void Show(UIButton& button, const std::optional<std::string>& image) {
    if (image) button.StateAsset = image;
}

void Update(UIButton& self, Point point, bool down, bool released) {
    // Cleared before any return, so a click lasts until the next Update and no longer.
    self.Clicked = false;
    if (!ButtonInputEnabled(self.game) && self.Images.Disabled) {
        self.StateAsset = self.Images.Disabled;
        return;
    }
    const ButtonRect& area = *self.Area;
    if (!PointInRect(point, area.x, area.y, area.width, area.height)) return Show(self, self.Images.Up);
    if (down) return Show(self, self.Images.Down);
    // Falling back to Up matters after a press: a button with no Hover look would otherwise keep
    // showing Down once released.
    Show(self, self.Images.Hover ? self.Images.Hover : self.Images.Up);
    if (released && self.Visible) self.Clicked = true;
}

const Module module{"Library/UIButton"};

}  // namespace

Ref<UIButton> NewUIButton(Game& game, const Ref<ButtonRect>& area, ButtonImages images, const BodyOf<&UIButton::OnClick>& onClick) {
    if (game.PROGRESSIVE_ENABLED) ScaleForProgressives(game, *area);
    return MakeUIButton(game, area, std::move(images), onClick);
}

Ref<UIButton> MakeUIButton(Game& game, const Ref<ButtonRect>& area, ButtonImages images, const BodyOf<&UIButton::OnClick>& onClick) {
    const Ref<UIButton> button = game.Make<UIButton>();
    button->Update = Update;
    button->OnClick = onClick;
    button->Images = std::move(images);
    button->Area = area;
    // The looks are read from the button, because images has been moved from by now.
    button->StateAsset = button->Images.Up;
    button->Label = button->Images.Label;
    button->Layer = game.Layer("UIBase");
    button->Color = area->color;
    return button;
}

// No platform, no input object or no IsEnabled hook each count as enabled.
bool ButtonInputEnabled(Game& game) {
    const Ref<PlatformInput> input = game.Platform ? game.Platform->Input : nullptr;
    return !input || !input->IsEnabled || input->IsEnabled();
}

}  // namespace rw
