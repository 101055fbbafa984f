#include "common/StageUtility.h"

#include "common/Game.h"
#include "common/Library/Stage.h"

namespace rw {

Grid<SymbolCell>& StageUtility::SymbolAttr() {
    if (!symbolAttr) BuildSymbolAttr();
    if (!symbolAttr) Fail("SymbolAttr of the stage \"{}\" cannot be built before its visible symbols are known", game.StageName());
    return *symbolAttr;
}

bool StageUtility::HasSymbolAttr() {
    if (!symbolAttr) BuildSymbolAttr();
    return symbolAttr.has_value();
}

bool StageUtility::CheckFeature(std::string_view name) const {
    return Contains(game.Stage->GetMathFlags(), name);
}

double StageUtility::GetBetMultiplier() const {
    return game.Stage->GetBetMultiplier();
}

int StageUtility::GetBetLevel() const {
    return game.Stage->GetBetLevel();
}

void StageUtility::CopyReelPicture(Grid<int>& target, int act) const {
    GameStage& stage = *game.Stage;
    for (int reel = 1; reel <= stage.GetReelCount(); ++reel)
        for (int segment = 1; segment <= stage.GetSegmentCount(reel); ++segment)
            target[reel].Grow(segment) = stage.GetReelPicture(act, reel, segment);
}

}  // namespace rw
