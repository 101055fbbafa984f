// The super-select pick's root: its pick states and board, the stage records' pick members, and the configuration, read
// once the game has booted and again at every layout refresh.
#include "common/Library/Events.h"
#include "common/Library/Layout.h"
#include "common/Library/Stage.h"
#include "common/PrizeBet.h"
#include "features/SUPERSELECT/SuperSelect.h"

namespace rw {
namespace {

void LoadOptions(Game& game) {
    PickOptionsOf(game).keys = ConvertTableTypes(TagAsTable(game, "GAME_FEATURE.SUPER_SELECT_CONFIG"));
}

void Load(Game& game) {
    game.Load({"MainUtility/MainDrawPicks", "PickBonus/PickIntroStart", "PickBonus/PickIntro", "PickBonus/PickLoop", "PickBonus/PickRollup",
               "PickBonus/PickReveal", "PickBonus/PickRevealAll", "PickBonus/PickOutro"});
    // The roll-up's way out goes on the state once it is made.
    game.Load("MainStates/MainPick");
    SuperSelectStage& main = SuperSelectOf(*game.MainUtility);
    main.pickWinAmount = 0;
    main.InPickBonus = false;
    InstallGetBetNew(game);
    SuperSelectOf(game).pList.reset();
    game.Event->Register("JustBootedUp", LoadOptions);
    game.Event->Register("RefreshLayout", LoadOptions);
}

const Module module{"Root", Load};

}  // namespace
}  // namespace rw
