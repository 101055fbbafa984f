// The pick bonus starts with its underscore through the music player and the pick flag raised; a pick takes touches in its
// own area, and its amount stands in the middle of that area.
#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/StageUtility.h"
#include "common/UnderscoreMusic.h"
#include "families/QIM079/QIM079.h"
#include "games/QIM166/QIM166.h"

namespace rw::QIM166 {
namespace {

using QIM079::PickProgression;

const PickAreaSettings& Areas(Game& game) {
    return ActiveSettings(game).Ext<PickAreaSettings>();
}

void StartPickBonus(Game& game) {
    InPick(game) = true;
    game.UnderscoreMusic->Name = "PBUnderscore";
    game.UnderscoreMusic->StartUnderscoreMusic();
    PickProgression& pick = QIM079::PickProgressionOf(game);
    pick.ResetPickBonus();
    pick.InitPickTier();
    game.Utility().SetMessage("", "left", {});
}

const Area& PickArea(Game& game, int index) {
    return Areas(game).PickAreas[index];
}

Point PickLabelPoint(Game& game, int index) {
    const PickAreaSettings& areas = Areas(game);
    const Area& area = areas.PickAreas[index];
    return {area.x + area.width / 2 + areas.PickAwardStringOffset.x, area.y + area.height / 2 + areas.PickAwardStringOffset.y};
}

void Load(Game& game) {
    InPick(game) = false;
    PickProgression& pick = QIM079::PickProgressionOf(game);
    pick.StartPickBonus = StartPickBonus;
    pick.PickArea = PickArea;
    pick.PickLabelPoint = PickLabelPoint;
}

const Module module{"MainStates/MainPick", Load};

}  // namespace
}  // namespace rw::QIM166
