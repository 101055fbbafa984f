#pragma once

#include <string_view>

#include "common/Game.h"

namespace rw {

// A standard easing curve: the value at `elapsed` seconds of a move from `start` by `change` over `duration`. Elapsed time is
// held to the duration, so a curve rests at start + change once it is over; a duration of 0 is over at once.
using EasingCurve = double (*)(double elapsed, double start, double change, double duration);

// The curves by name, as layouts give them: "linear", then "in", "out", "inOut" or "outIn" followed by "Quad", "Cubic",
// "Quart", "Quint", "Sine", "Expo", "Circ", "Back", "Elastic" or "Bounce" ("outQuad", "inOutBack"). Letter case does not
// matter. A curve that a layer adds under a name comes before the standard one of that name. Null when there is none.
EasingCurve FindEasing(const Game& game, std::string_view name);
// The same for a curve that must exist: an unknown name is an Error that names it.
EasingCurve GetEasing(const Game& game, std::string_view name);
void AddEasing(Game& game, std::string_view name, EasingCurve curve);
// The curve that the layout names at `key`, which must exist: an absent or unknown name is an Error that names the key.
EasingCurve GetLayoutEasing(const Game& game, Tree::Path key);

// The curve of that name, called once.
double Ease(const Game& game, std::string_view name, double elapsed, double start, double change, double duration);

// The five-value form that zooms and text fades call: a weight from 0 to 1 at the present moment, where times count from
// `startTime` on the process clock. It is 0 until fadeInStart, rises along the named curve over fadeInDuration, stays 1, and
// falls back along it from fadeOutStart over fadeOutDuration. The name "timePointFade" is the straight fade.
double EaseFade(const Game& game, std::string_view name, double fadeInStart, double fadeInDuration, double fadeOutStart,
                double fadeOutDuration, double startTime);
// The same with a curve found once.
double EaseFade(const Game& game, EasingCurve curve, double fadeInStart, double fadeInDuration, double fadeOutStart, double fadeOutDuration,
                double startTime);
double timePointFade(const Game& game, double fadeInStart, double fadeInDuration, double fadeOutStart, double fadeOutDuration,
                     double startTime);

// The standard curves, for code that names one itself.
namespace easing {
extern const EasingCurve linear, inSine, outSine, inOutSine, inQuad, outQuad, inOutQuad;
}  // namespace easing

}  // namespace rw
