#pragma once

#include <cstdint>
#include <optional>

#include "core/Maybe.h"
#include "core/Tree.h"
#include "host/Evaluator.h"
#include "host/Screen.h"

namespace rw {

// The counts of change of the layout and of the host's answers about a screen's assets and the stage's symbols. What was
// worked out from them alone, under generations equal to `Now`, still holds, across frames too: a cache keeps the
// generations that it learnt under and learns again when they differ.
struct Generations {
    std::uint64_t layout = 0, assets = 0, symbols = 0;

    static Generations Now(host::Screen& screen, host::Evaluator& evaluator) {
        return {.layout = Tree::Writes(), .assets = screen.AssetGeneration(), .symbols = evaluator.SymbolGeneration()};
    }
    bool operator==(const Generations&) const = default;
};

// A value that only the layout decides, read again once the layout has been written to: for what a frame asks of it
// again and again.
template <class T>
class KeptLayout {
public:
    template <class Read>
    const T& Of(Read read) {
        const std::uint64_t writes = Tree::Writes();
        if (!value_ || writes_ != writes) value_ = read(), writes_ = writes;
        return *value_;
    }

private:
    Maybe<T> value_;
    std::uint64_t writes_ = 0;
};

}  // namespace rw
