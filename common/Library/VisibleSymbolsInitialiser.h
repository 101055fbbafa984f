#pragma once

namespace rw {

struct SpinnerInit;
struct StageUtility;

// The initialiser of spinners that rebuild the visible symbols (one reel per cell), when the stage's spinner has one: what
// a symbol-attribute initialisation calls once it has built the cells, and before which it leaves the rows around the
// window to that spinner.
SpinnerInit* VisibleSymbolsInitialiser(StageUtility& utility);

}  // namespace rw
