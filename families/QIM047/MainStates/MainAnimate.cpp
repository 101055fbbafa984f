// The free games' music starts while the main stage still animates the trigger; the free games find it playing.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/MainStates/Animate.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

// Extends the animate state so that its start also sets off the bonus stage's looping music when
// the main stage's act leads to another stage. The same name must serve for extending the state
// and for finding its parent, since the override calls the inherited start through it.
constexpr std::string_view Id = "QIM047.animate";

void StartBonusUnderscore(Game& game) {
    StageUtility& bonus = *game.BonusUtility;
    // A voice already held means the music is playing, so a second start of the state does not
    // layer another loop over it.
    if (game.StageName() != "Main" || !game.CurrentAct().nextStageKey || bonus.UnderscoreVoice) return;
    GameStage& stage = *game.BonusStage;
    // Played on the bonus stage and kept in the bonus utility, although the main stage is still
    // the current one.
    bonus.UnderscoreVoice = stage.PlaySound("Underscore", "loop");
    const Tree& lyt = game.LYT;
    if (lyt.Has("SOUND.UNDERSCORE_LOOP_START") && lyt.Has("SOUND.UNDERSCORE_LOOP_END") && lyt.Number("SOUND.UNDERSCORE_LOOP_START") > 0)
        stage.SetSoundLoopPoints(bonus.UnderscoreVoice, lyt.Number("SOUND.BONUS_UNDERSCORE_LOOP_START"),
                                 lyt.Number("SOUND.BONUS_UNDERSCORE_LOOP_END"));
}

void OnStateStart(Animate& self, State* previous) {
    self.Parent(Id).OnStateStart.Get()(self, previous);
    StartBonusUnderscore(self.game);
}

void Load(Game& game) {
    const Ref<Animate> animate = extendWithId("animate", game.MainStates.animate, Id);
    animate->OnStateStart = OnStateStart;
    game.MainStates.animate = animate;
}

const Module module{"MainStates/MainAnimate", Load};

}  // namespace
}  // namespace rw
