#pragma once

namespace rw {

struct Game;

// Whether `game.Input->GetBufferedKey` may be true for any key this frame, asked of the host in one question. Yes whenever
// a layer answers GetBufferedKey itself, or watches its calls.
bool AnyBufferedKey(Game& game);

// Whether `game.Input->GetMouseButtonReleased` may be true this frame, asked of the host straight without taking the release.
// Yes whenever a layer answers it itself, or watches its calls.
bool MouseMayBeReleased(Game& game);

}  // namespace rw
