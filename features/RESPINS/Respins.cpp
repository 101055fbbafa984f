// What the respins pack's modules share: the act fields, the stage records and the choice of implementation.
#include "features/RESPINS/Respins.h"

#include <cmath>

#include "common/Library/Settings.h"
#include "common/Library/Spinner.h"
#include "host/Host.h"

namespace rw {

// Gives the pack's modules checked access to the respin data. Act fields are read through
// accessors that fail with a message when a field is missing, so callers need no checks of their
// own. Stage fields hang on a stage's utility, while the globals hang on the game and are shared
// by both stages.
int RespinsAwarded(const host::Act& act) {
    const RespinAct* const fields = act.FindExt<RespinAct>();
    if (!fields || !fields->RespinsAwarded) Fail("the act has no \"RespinsAwarded\", which every act of a respins game carries");
    return *fields->RespinsAwarded;
}

int RespinsAwarded(Game& game) {
    return RespinsAwarded(game.CurrentAct());
}

const List<int>& RespinStrip(Game& game, int reel) {
    const RespinAct* const fields = game.CurrentAct().FindExt<RespinAct>();
    if (!fields || !fields->RespinReel) Fail("act {} has no \"RespinReel\", which every respin act carries", game.Utility().CurrentAct);
    const List<int>* const strip = fields->RespinReel->Find(reel);
    // A missing strip and an empty one fail alike, so a returned strip has at least one symbol.
    if (!strip || strip->empty()) Fail("the \"RespinReel\" of act {} has no strip for reel {}", game.Utility().CurrentAct, reel);
    return *strip;
}

bool OnRespinStrips(Game& game) {
    // Act 1 of the main stage and all acts of other stages are excluded.
    return game.StageName() == "Main" && game.Utility().CurrentAct > 1;
}

PanelPoint LayeredPoint(host::Scenes& scenes, std::string_view tag) {
    return {.x = scenes.GetSceneX(tag, "X"),
            .y = scenes.GetSceneY(tag, "Y"),
            .z = static_cast<int>(std::lround(scenes.GetSceneFloat(tag, "Z")))};
}

void PlaceFadeInRespins(Game& game, Settings& settings) {
    host::Scenes& scenes = LayoutScenes(game);
    settings.respinPosition = LayeredPoint(scenes, "RESPIN_POSITION");
    settings.respinPulse = LayeredPoint(scenes, "RESPIN_PULSE");
    settings.respinBanner = LayeredPoint(scenes, "RESPIN_BANNER");
    settings.respinFont = LayeredPoint(scenes, "RESPIN_FONT");
}

RespinStage& Respins(StageUtility& utility) {
    return utility.Ext<RespinStage>();
}

RespinStage& Respins(Game& game) {
    // Follows the stage in play, so the record changes when the stage does.
    return Respins(game.Utility());
}

RespinGlobals& RespinsOf(Game& game) {
    return game.Ext<RespinGlobals>();
}

std::string RespinImplementation(Game& game) {
    return LayoutScenes(game).GetSceneString("GAME_FEATURE.RESPINS", "IMPLEMENTATION");
}

}  // namespace rw
