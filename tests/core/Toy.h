/*
 * Gives tests a small family of hooked types: Toy builds on Shape, Paint extends Toy, and a Game
 * carries the layers.
 */
#pragma once

#include <gmock/gmock.h>

#include "core/Functor.h"
#include "core/Runtime.h"

namespace rw {

// The core knows nothing of slots, so its tests bring a game of their own.
class Game : public Runtime {
public:
    // Runtime's constructor receives this object before log is constructed, so nothing it runs may
    // touch log.
    explicit Game(const std::vector<Layer>& layers = {}) : Runtime(*this, layers) {}
    std::string log;
};

struct Step : Functor<Step, int(int amount)> {
    using Functor::Functor;
    int total = 0;
};

struct Shape : Kind<Shape> {
    using Kind::Kind;
    HOOK(Start, void(Shape* previous));
};

struct Toy : Kind<Toy, Shape> {
    using Kind::Kind;
    HOOK(Describe, std::string(int count, std::optional<int> extra));
    GAME_HOOK(Handle, void());
    std::string name = "toy";
    Owned<Step> step;
    Ref<Toy> other;
};

struct Paint : Extension<Toy> {
    HOOK(common_Describe, std::string(int count, std::optional<int> extra));
    int coats = 0;
};

// Matches a callable, not a value: it is invoked, and must throw an Error whose what() contains
// the text.
inline auto FailsNaming(const std::string& text) {
    return testing::ThrowsMessage<Error>(testing::HasSubstr(text));
}

}  // namespace rw
