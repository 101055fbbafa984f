// The bonus keeps super-symbol matrices beside its animate matrix and draws the super symbols above its reels as the main
// stage does. Its music is the intro's "Underscore" when the intro ran long enough to start it, and is not started again
// once that voice ends; else the bonus loops its own. Its start is the game's whole: no event, no bonus spinner section, no
// gaffe message carried over.
#include "common/BonusRoot.h"
#include "common/Game.h"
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

void ClearAnimateMatrix(StageUtility& self) {
    StageUtility& current = self.game.Utility();
    BonusSuperMarks& marks = self.game.BonusUtility->Ext<BonusSuperMarks>();
    for (Grid<bool>* matrix : {&current.AnimateMatrix, &marks.BigAnimateMatrix, &marks.AboveAnimateMatrix})
        ClearCellMarks(current, *matrix);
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

void OnStageStart(StageUtility& self) {
    Game& game = self.game;
    self.totalBonusWin = 0;
    if (!self.UnderscoreVoice) self.UnderscoreVoice = IntroVoice(game);
    StartBonusUnderscore(game);
    self.CurrentAct = 1;
    StageUtility& current = game.Utility();
    if (!current.symbolAttr) current.BuildSymbolAttr();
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
    bonus.ClearAnimateMatrix = ClearAnimateMatrix;
    bonus.OnStageStart = OnStageStart;
}

const Module module{"Bonus", Load};

}  // namespace
}  // namespace rw
