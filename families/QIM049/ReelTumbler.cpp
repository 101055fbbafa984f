// Each tumble starts the bonus symbol's highlight movies from their first frames.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "features/TUMBLING/Tumbling.h"

namespace rw {
namespace {

constexpr std::string_view Id = "QIM049.ReelTumbler.Start";

void RewindHighlights(SpinnerStartStep& self, const Grid<bool>* pops) {
    self.Parent(Id).CallFor(self, pops);
    for (const std::string_view movie : {"B1Highlight1", "B1Highlight2", "B1Highlight3"}) self.game.Stage->RewindMovie(movie);
}

void Load(Game& game) {
    Spinner& tumbler = *game.ReelTumbler;
    tumbler.Start = extendWithId(tumbler.Start, Id);
    tumbler.Start->exec = RewindHighlights;
}

const Module module{"ReelTumbler", Load};

}  // namespace
}  // namespace rw
