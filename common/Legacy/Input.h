#pragma once

namespace rw {

struct Game;

// Whether `game.Input->GetBufferedKey` may be true for any key this frame, asked of the host in one question. Yes whenever
// a layer answers GetBufferedKey itself, or watches its calls.
bool AnyBufferedKey(Game& game);

}  // namespace rw
