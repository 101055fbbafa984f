// The fortune wheel's refresh rebuilds the shared spin records too, which hold cells on an independent stage.
#include "common/Platform/Prototype/Publisher/FERNWICK/Fernwick.h"
#include "features/INDEPENDENTREELS/IndependentReels.h"

namespace rw {
namespace {

void Refresh(Game& game, const EventArgs& event) {
    if (!IsIndependentStage(game)) FortuneReelSpinnerOf(game).start().Ext<IndependentFortuneRefresh>().independent_Refresh(event);
}

void Load(Game& game) {
    FortuneReelSpinnerOf(game).start().Ext<IndependentFortuneRefresh>().independent_Refresh = ReplaceFortuneRefresh(game, Refresh);
}

const Module module{"Platform/Prototype/Publisher/FERNWICK/FortuneReelSpinner", Load};

}  // namespace
}  // namespace rw
