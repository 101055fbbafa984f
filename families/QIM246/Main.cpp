// The family's start-up: the burst state, the end of the respins, and the respin overlay that every spin restarts.
#include "common/Game.h"
#include "common/Library/Events.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/StageUtility.h"
#include "families/QIM246/QIM246.h"

namespace rw::QIM246 {

RespinState& RespinOf(Game& game) {
    return game.MainUtility->Ext<RespinState>();
}

bool InRespin(Game& game) {
    return game.MainUtility->CurrentAct > 1;
}

void SetRespinUnderscoreVolume(Game& game, double volume) {
    RespinState& respin = RespinOf(game);
    respin.respinUnderscoreVolume = volume;
    game.Stage->SetSoundVolume(respin.respinUnderscore, volume);
    game.Print("Respin underscore volume {}", volume);
}

Point MultiplierPoint(Game& game, int reel, int segment) {
    const Settings& settings = ActiveSettings(game);
    const CellPoint& cell = settings.Cell(reel, segment);
    const Tree& burst = game.LYT.Find("FEATURE.BURST_OFFSET");
    const Tree& offset = game.LYT.Find("FEATURE.MULTIPLIER_OFFSET");
    return {cell.x + burst.Number("X", 0) + offset.Number("X", 0) * settings.horizontalAnimationScale,
            cell.y + burst.Number("Y", 0) + offset.Number("Y", 0) * settings.verticalAnimationScale};
}

namespace {

void RespinsDone(Game& game, const EventArgs&) {
    RespinState& respin = RespinOf(game);
    respin.showRespinOverlay = false;
    // Respin music is on record from the first respin on: the closing sound follows respins only, even when a new game,
    // whose act counter has started again, ends them.
    const bool afterRespins = respin.respinUnderscore != "N/A";
    game.Stage->StopSound(respin.respinUnderscore);
    if (!game.Stage->IsSoundPlaying("UnderscoreTerm") && afterRespins) game.Stage->PlaySound("UnderscoreTerm");
    respin.respinUnderscore = "N/A";
}

void RewindOverlay(Game& game, const EventArgs&) {
    game.Stage->RewindMovie("RespinOverlay");
}

void Load(Game& game) {
    game.Load({"RespinBurst"});
    game.Event->Register("RespinsDone", RespinsDone);
    game.Event->Register("ReelSpinnerStart", RewindOverlay);
}

const Module module{"Main", Load};

}  // namespace
}  // namespace rw::QIM246
