// The royal flag of each stage.
#include "families/QIM144/QIM144.h"

namespace rw {

RoyalLoop& RoyalLoopOf(StageUtility& utility) {
    return utility.Ext<RoyalLoop>();
}

}  // namespace rw
