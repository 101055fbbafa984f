// Each reel's smart landing sound is its own, "BonusStop<reel>", and no reel ever starts or cancels anticipation.
#include "common/Game.h"
#include "common/Library/Spinner.h"

namespace rw {
namespace {

std::string OwnSmartSound(StandardSpinner&, int reel, std::optional<int>) {
    return Cat("BonusStop", reel);
}

void Load(Game& game) {
    StandardSpinner& spinner = game.StandardSpinner->As<StandardSpinner>();
    spinner.GetSmartSound = OwnSmartSound;
    spinner.start().Init->OnSpinDone = InstallSpinDoneWithoutAnticipation;
}

const Module module{"ReelSpinner", Load};

}  // namespace
}  // namespace rw
