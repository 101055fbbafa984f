// Small helpers of the family for the games built on it: a shuffle of positions and a shared wait.
#include <utility>

#include "common/Game.h"
#include "families/QIM191/QIM191.h"

namespace rw::QIM191 {

List<int> GetShuffle(Game& game, int count) {
    List<int> order;
    for (int position = 1; position <= count; ++position) order.push_back(position);
    for (int position = 1; position <= count; ++position) std::swap(order[position], order[game.Random(position, count)]);
    return order;
}

bool Timer::Done(const Game& game, double seconds) {
    const double now = game.Now();
    if (!waitco) waitco = now + seconds;
    if (now < *waitco) return false;
    waitco.reset();
    return true;
}

}  // namespace rw::QIM191
