#include "archive/Library/UIButton.h"

#include "common/Game.h"

namespace rw {
namespace {

void NoClickWithoutInput(Previous<&UIButton::Update> previous, UIButton& self, Point point, bool down, bool released) {
    previous(self, point, down, released);
    if (!ButtonInputEnabled(self.game)) self.Clicked = false;
}

const Module module{"Library/UIButton"};

}  // namespace

Ref<UIButton> NewOlderUIButton(Game& game, const Ref<ButtonRect>& area, ButtonImages images, const BodyOf<&UIButton::OnClick>& onClick) {
    const Ref<UIButton> button = MakeUIButton(game, area, std::move(images), onClick);
    button->Update.Wrap(NoClickWithoutInput);
    button->Color = {};
    return button;
}

}  // namespace rw
