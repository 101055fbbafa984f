// Respins by fade-in: the common render draws the frame and runs the fades, the act end takes the next act, and the end of
// every roll-up moves the phase.
#include "features/RESPINS/RespinImplementations/FadeIn/FadeIn.h"

namespace rw {
namespace {

void Load(Game& game) {
    RespinStage& main = Respins(*game.MainUtility);
    main.TotalRespins = 0;
    main.RespinState = "inactive";
    main.RespinTimer = 0;
    main.framed = true;
    for (const std::string_view module : {"MainUtility/MainCommonRender", "MainUtility/MainFinishAct", "MainUtility/MainPrepStage",
                                          "MainStates/MainSpin", "Bonus", "RollupPlayer"})
        game.Load(Cat("RespinImplementations/FadeIn/", module));
}

const Module module{"RespinImplementations/FadeIn/Main", Load};

}  // namespace
}  // namespace rw
