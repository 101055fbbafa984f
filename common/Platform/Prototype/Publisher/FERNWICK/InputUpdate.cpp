// The cabinet's buttons follow the pointer every frame; a hidden one keeps its look and is never clicked.
#include "common/Library/DirectInputKeys.h"
#include "common/Library/Stage.h"
#include "common/Platform/Prototype/Prototype.h"
#include "common/Platform/Prototype/Publisher/FERNWICK/Fernwick.h"

namespace rw {
namespace {

void ButtonUpdate(PlatformInput& self) {
    Game& game = self.game;
    InputObject& input = *game.Input;
    const Point pointer = input.GetMouseCoords();
    const bool down = input.GetMouseButton(MOUSE_LEFT), released = input.GetMouseButtonReleased(MOUSE_LEFT);
    for (const auto& [name, button] : FernwickUIOf(game).Buttons) {
        if (!button->Visible) continue;
        button->Update(pointer, down, released);
        if (button->Clicked) button->OnClick();
    }
}

void Load(Game& game) {
    game.Platform->Input->Ext<PrototypeInput>().ButtonUpdate = ButtonUpdate;
}

const Module module{"Platform/Prototype/Publisher/FERNWICK/InputUpdate", Load};

}  // namespace
}  // namespace rw
