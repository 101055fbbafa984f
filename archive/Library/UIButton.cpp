/*
 * Wraps the shared MakeUIButton, changing only the finished button's colour.
 */
#include "archive/Library/UIButton.h"

#include "common/Game.h"

namespace rw {
namespace {

const Module module{"Library/UIButton"};

}  // namespace

Ref<UIButton> NewOlderUIButton(Game& game, const Ref<ButtonRect>& area, ButtonImages images, const BodyOf<&UIButton::OnClick>& onClick) {
    const Ref<UIButton> button = MakeUIButton(game, area, std::move(images), onClick);
    // Comes after the build, so any colour set there is dropped.
    button->Color = {};
    return button;
}

}  // namespace rw
