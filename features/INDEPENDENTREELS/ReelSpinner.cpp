// On an independent stage the shared spin records hold cells, which the standard spinner's refresh would rebuild as reels.
#include "features/INDEPENDENTREELS/IndependentReels.h"

namespace rw {
namespace {

void Refresh(Game& game, const EventArgs& event) {
    if (!IsIndependentStage(game)) game.StandardSpinner->start().Ext<IndependentRefresh>().independent_Refresh(event);
}

void Load(Game& game) {
    StandardStart& start = game.StandardSpinner->start();
    game.Event->Unregister("RefreshLayout", start.Refresh);
    start.Ext<IndependentRefresh>().independent_Refresh = start.Refresh.Get();
    start.Refresh = Refresh;
    game.Event->Register("RefreshLayout", start.Refresh);
}

const Module module{"ReelSpinner", Load};

}  // namespace
}  // namespace rw
