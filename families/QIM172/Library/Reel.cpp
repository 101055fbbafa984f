// A trigger reel that is playing its intro shows the intro movie over its cells in place of its symbols.
#include "common/Library/Reel.h"

#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "families/QIM172/QIM172.h"
#include "features/RESPINS/Respins.h"

namespace rw {
namespace {

bool AllReelsDone(Game& game) {
    for (const Ref<SpinRecord>& record : game.SpinnerState)
        if (record->state != "Done") return false;
    return true;
}

// Reel 2's movie sits 3 pixels to the left of its top cell. The spin's last frame, once every reel has stopped, shows the
// symbols again: the state after the spin starts from the act's picture.
void DrawTriggerReel(Previous<&Reel::Draw> previous, Reel& self, SpinRecord& record, Column& visible, Column& above, Column& below) {
    Game& game = self.game;
    if (!record.Ext<RespinReelRecord>().smartRSReel || AllReelsDone(game)) return previous(self, record, visible, above, below);
    const Settings& settings = ActiveSettings(game);
    const int reel = record.reelIndex;
    const CellPoint& top = settings.Cell(reel, 1);
    game.Stage->DrawMovie(TriggerIntro(reel), top.x - (reel == 2 ? 3 : 0), top.y, game.Layer("SymbolAnimation"),
                          settings.horizontalAnimationScale, settings.verticalAnimationScale);
}

void Load(Game& game) {
    game.Reel->Draw.Wrap(DrawTriggerReel);
}

const Module module{"Library/Reel", Load};

}  // namespace
}  // namespace rw
