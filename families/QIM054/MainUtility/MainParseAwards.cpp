// The win sound while super stacks show.
#include "common/MainUtility/MainParseAwards.h"

#include "common/Game.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

// While super stacks show, the win sound is the shown award's own symbol's, with no wild or split standing in.
int StackedSoundType(ParseAwards& self, ParseAwards::Awards& awards) {
    StageUtility& stage = self.game.Utility();
    if (!stage.stackMovies || stage.stackMovies->empty())
        return self.Parent("QIM054.parseAwards").GetWinningSymbolSoundType.Get()(self, awards);
    return awards[stage.CurrentAward].type.value_or(-1);
}

void Load(Game& game) {
    StageUtility& main = *game.MainUtility;
    main.parseAwards = extendWithId(main.parseAwards, "QIM054.parseAwards");
    main.parseAwards->GetWinningSymbolSoundType = StackedSoundType;
}

const Module module{"MainUtility/MainParseAwards", Load};

}  // namespace
}  // namespace rw
