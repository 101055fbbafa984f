#pragma once

namespace rw {

class Game;

// Makes the spinner events and registers for them the handlers of `SpinnerEventHandlers` that a layer below has bound; a
// handler bound later is registered by its own layer. Each spinner module that calls it registers a bound handler again.
void RegisterBoundHandlers(Game& game);

}  // namespace rw
