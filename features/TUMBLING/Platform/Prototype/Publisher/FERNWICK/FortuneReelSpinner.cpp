// While the stage tumbles, a layout refresh leaves the fortune reel's set-up alone.
#include "common/Game.h"
#include "common/Library/Events.h"
#include "common/Platform/Prototype/Publisher/FERNWICK/Fernwick.h"
#include "features/TUMBLING/Tumbling.h"

namespace rw {
namespace {

struct TumblingFortuneStart : Extension<FortuneStart> {
    Callback tumbling_Refresh;
};

void Refresh(Game& game, const EventArgs& event) {
    if (Tumbling(game)) return;
    FortuneReelSpinnerOf(game).start().Ext<TumblingFortuneStart>().tumbling_Refresh(game, event);
}

void Load(Game& game) {
    FortuneReelSpinnerOf(game).start().Ext<TumblingFortuneStart>().tumbling_Refresh = ReplaceFortuneRefresh(game, Refresh);
}

const Module module{"Platform/Prototype/Publisher/FERNWICK/FortuneReelSpinner", Load};

}  // namespace
}  // namespace rw
