// The mixed-pay marks of the main stage, cleared with the animation marks at every spin; the bonus stage shares the clearing.
#include "common/Game.h"
#include "families/QIM202/QIM202.h"

namespace rw {

MixMarks& MixMatrixOf(StageUtility& utility) {
    return utility.Ext<MixMarks>();
}

bool MixMarks::Marked(int reel, int segment) const {
    const auto found = MixMatrix.find(reel);
    if (found == MixMatrix.end()) return false;
    const auto cell = found->second.find(segment);
    return cell != found->second.end() && cell->second;
}

namespace {

void ClearMixMarksToo(Previous<&StageUtility::ClearAnimateMatrix> previous, StageUtility& self) {
    previous(self);
    Game& game = self.game;
    std::map<int, std::map<int, bool>>& marks = MixMatrixOf(game.Utility()).MixMatrix;
    for (int reel = 1; reel <= game.Stage->GetReelCount(); ++reel)
        for (int segment = 1; segment <= game.Stage->GetSegmentCount(reel); ++segment) marks[reel][segment] = false;
}

void Load(Game& game) {
    StageUtility& main = *game.MainUtility;
    MixMatrixOf(main).MixMatrix.clear();
    main.ClearAnimateMatrix.Wrap(ClearMixMarksToo);
}

const Module module{"Main", Load};

}  // namespace
}  // namespace rw
