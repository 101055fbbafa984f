#pragma once

#include "common/MainUtility/MainCommonRender.h"
#include "core/Object.h"

// The six-reel family with a top background that loops above the stage background in both stages.
namespace rw {

// What the family adds to the common render: `game.MainUtility->CommonRender->Ext<BackgroundTopRender>()`; the bonus
// stage's render is a copy and carries it.
struct BackgroundTopRender : Extension<CommonRender> {
    // One frame of the stage's "BackgroundTop" movie, rewound once done so that it loops.
    HOOK(DrawBackgroundTop, void());
};

}  // namespace rw
