#pragma once

namespace rw {

struct Game;

// Whether `game.Input->GetBufferedKey` may be true for any key this frame, asked of the host in one question. Yes whenever
// a layer answers GetBufferedKey itself, or watches its calls.
bool AnyBufferedKey(Game& game);

// Whether `game.Input->GetMouseButtonReleased` may be true this frame, asked of the host straight without taking the release.
// Yes whenever a layer answers it itself, or watches its calls.
bool MouseMayBeReleased(Game& game);

// Whether `game.ButtonPressed` may be true for some button this frame. The library's own test, unwatched, is false for every
// button without a release of the mouse, and draws nothing then while the click areas are hidden.
bool ButtonMayBePressed(Game& game);

}  // namespace rw
