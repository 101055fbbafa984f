#pragma once

#include "common/Library/Settings.h"

namespace rw {

// Where the stack-anticipation movie stands against the top cell of the reel that anticipates: `settings.Ext<StackMovie>()`.
struct StackMovie {
    Point AnticipationAnimationOffset, AnticipationAnimationScale{1, 1};
};

}  // namespace rw
