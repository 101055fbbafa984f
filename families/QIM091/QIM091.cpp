#include "families/QIM091/QIM091.h"

namespace rw {

bool MarkedForAnimation(const Grid<bool>& matrix, int reel, int segment) {
    const List<bool>* const column = matrix.Find(reel);
    const bool* const mark = column ? column->Find(segment) : nullptr;
    return mark && *mark;
}

}  // namespace rw
