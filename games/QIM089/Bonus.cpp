// The bonus keeps super-symbol matrices beside its animate matrix and draws the super symbols above its reels as the main
// stage does. Its music is the intro's "Underscore" when the intro ran long enough to start it; that voice only plays on
// while the intro runs, so once it ends the bonus starts its own loop. The framework's start steps stay.
#include "common/BonusRoot.h"
#include "common/Game.h"
#include "common/Library/Events.h"
#include "common/Library/Helper.h"
#include "common/Library/Stage.h"
#include "common/StageUtility.h"
#include "common/Transition/Components.h"
#include "common/TransitionState.h"
#include "games/QIM089/QIM089.h"

namespace rw {
namespace {

constexpr int MatrixReels = 6, BigSymbolLists = 4;
constexpr int IntroMusic = 3;  // the intro's component that plays "Underscore"

void ClearMatrices(Previous<&StageUtility::ClearAnimateMatrix> previous, StageUtility& self) {
    previous(self);
    BonusSuperMarks& marks = self.game.BonusUtility->Ext<BonusSuperMarks>();
    ClearCellMarks(self.game.Utility(), marks.BigAnimateMatrix);
    ClearCellMarks(self.game.Utility(), marks.AboveAnimateMatrix);
}

// The voice of the intro's "Underscore"; none unless it has started in this run of the intro.
host::Voice IntroVoice(Game& game) {
    const Ref<State> intro = game.TransitionStates.Find("TransitionIntro");
    if (!intro) return {};
    TransitionState& transition = intro->As<TransitionState>();
    if (transition.Components.size() < IntroMusic) return {};
    Component& music = transition.Components[IntroMusic]->Innermost();
    const SoundComponent* sound = music.TryAs<SoundComponent>();
    return sound ? sound->voice : host::Voice{};
}

void TakeIntroMusic(Previous<&StageUtility::OnStageStart> previous, StageUtility& self) {
    Game& game = self.game;
    StopBonusMusicWatch(game);
    bool taken = false;
    if (!self.UnderscoreVoice) {
        self.UnderscoreVoice = IntroVoice(game);
        taken = static_cast<bool>(self.UnderscoreVoice);
    }
    previous(self);
    if (taken) StartBonusUnderscoreAfter(game, "Underscore", self.UnderscoreVoice);
}

void Load(Game& game) {
    game.Load("BonusUtility/BonusDrawAboveSymbols");
    StageUtility& bonus = *game.BonusUtility;
    BonusSuperMarks& marks = bonus.Ext<BonusSuperMarks>();
    marks.winType.clear();
    marks.BigAnimateMatrix = {};
    marks.BigAnimateMatrix.resize(MatrixReels);
    marks.AboveAnimateMatrix = {};
    marks.AboveAnimateMatrix.resize(MatrixReels);
    marks.BigSymbols = {};
    marks.BigSymbols.resize(BigSymbolLists);
    bonus.ClearAnimateMatrix.Wrap(ClearMatrices);
    bonus.OnStageStart.Wrap(TakeIntroMusic);
}

const Module module{"Bonus", Load};

}  // namespace
}  // namespace rw
