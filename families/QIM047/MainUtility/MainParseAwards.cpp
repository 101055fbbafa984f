// Award parsing: every win but a trigger shows through the pre-show, which also starts the win sounds; the act's first award
// names the roll-up's sound set; and each winning cell's loop and win-cycle movies start from their first frames.
#include "common/MainUtility/MainParseAwards.h"

#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/StageUtility.h"
#include "families/QIM047/QIM047.h"

namespace rw {
namespace {

constexpr std::string_view Id = "QIM047.parseAwards";

std::string DetermineNextState(ParseAwards& self, ParseAwards::Awards& awards) {
    std::string next = self.Parent(Id).DetermineNextState.Get()(self, awards);
    if (next != "bell" && next != "preShow") next = "preShow";
    Cascade(self.game.Utility()).symbolForRollup = awards[1].type.value_or(-1);
    return next;
}

void HandlePreShow(ParseAwards& self, ParseAwards::Awards& awards) {
    self.HandleAnimate(awards);
    self.AudioControl(awards);
    self.game.Utility().highestWin = self.GetWinningSymbolSoundType(awards);
}

void PrepMovie(ParseAwards& self, std::optional<std::string_view> movie, int reel, int segment) {
    self.Parent(Id).PrepMovie.Get()(self, movie, reel, segment);
    if (!movie) return;
    GameStage& stage = *self.game.Stage;
    for (const std::string_view suffix : {"Loop", "WinCycle"})
        if (const std::string name = Cat(*movie, suffix); stage.MovieExists(name)) stage.RewindMovie(name);
}

void Load(Game& game) {
    StageUtility& main = *game.MainUtility;
    main.parseAwards = extendWithId(main.parseAwards, Id);
    ParseAwards& parse = *main.parseAwards;
    parse.DetermineNextState = DetermineNextState;
    parse.HandlePreShow = HandlePreShow;
    parse.PrepMovie = PrepMovie;
}

const Module module{"MainUtility/MainParseAwards", Load};

}  // namespace
}  // namespace rw
