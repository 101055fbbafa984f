// The reels of the free games carry credit values: each reel's values are laid out beside its symbol strip at the start, and
// every advance brings the next one in with its symbol, so the values ride the spin and land with the act's stops. A landing
// that anticipates slows the next reel alone; the anticipated reel's landing lets the held reels stop by their start delays.
#include "common/Library/AdvanceStrip.h"
#include "common/Library/AnticipationRelease.h"
#include "common/Library/Reel.h"
#include "common/Library/ReelLanding.h"
#include "common/Library/Settings.h"
#include "common/Library/Spinner.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "families/QIM108/QIM108.h"
#include "features/SCATTERTALLEX/ScatterTallex.h"

namespace rw {
namespace {

bool InBonusStage(Game& game) {
    return game.StageName() == "Bonus";
}

CreditValueSpinner& ValueSpinner(Game& game) {
    return game.StandardSpinner->update().Ext<CreditValueSpinner>();
}

// The act's values of one reel by strip position from 1, 0 where it has none.
List<Money> ReelValues(const host::Act& act, int reel, int stops) {
    List<Money> values;
    for (int position = 1; position <= stops; ++position) values.push_back(CellValue(act, reel, position));
    return values;
}

void StartWithValues(Previous<&SpinnerStartStep::exec> previous, SpinnerStartStep& self, const Grid<bool>* pops) {
    previous(self, pops);
    Game& game = self.game;
    // The common start has set every reel's start delay and cleared its anticipation flags; the main stage has no values.
    if (!InBonusStage(game)) return;
    StandardStart& start = game.StandardSpinner->start();
    for (int reel = 1; reel <= game.SpinnerState.size(); ++reel) {
        SpinRecord& record = *game.SpinnerState[reel];
        const List<Money> values = ReelValues(game.CurrentAct(), reel, start.GetStopCount(reel));
        record.Ext<ValueStripReel>().advanceValueReelStrip = AdvanceStripValues(start, record, values, Money(0));
    }
}

void DrawSegmentValue(StandardUpdate& self, const Money& value, int reel, int segment, double xOffset, double yOffset,
                      double symbolOffset) {
    Game& game = self.game;
    CreditValueUtility& credits = CreditValues(game);
    const std::string text = credits.formatCredits(value);
    const Settings& settings = ActiveSettings(game);
    const CellPoint* const cell = FindCell(settings.reel, reel, segment);
    if (text.empty() || !cell) return;
    host::Scenes& scenes = LayoutScenes(game);
    const double x = cell->x + scenes.GetSceneX("WYSIWYG_OFFSET", "X") + xOffset;
    const double y = cell->y + scenes.GetSceneY("WYSIWYG_OFFSET", "Y") + yOffset + symbolOffset * settings.symbolHeight;
    const double scale = scenes.GetSceneFloat("SCATTER_TEXT", "SCALE") * XBridgeScale(game);
    game.Stage->DrawString(credits.creditFont, text, x, y, game.LYT.Int("LAYERS.Bonus.WYSI_VALUE"), Align::Center, {}, scale, scale, {});
}

// While the reel moves its values move with it, the one above the window included; the bezel piece hides those that have
// scrolled out of the window.
void DrawValues(StandardUpdate& self, SpinRecord& record) {
    DrawMovingValues(self, record);
    Game& game = self.game;
    host::Scenes& scenes = LayoutScenes(game);
    game.Stage->DrawSprite("Bezel", scenes.GetSceneX("BONUS_WYS_OBSCURE.TOP", "LEFT"), scenes.GetSceneY("BONUS_WYS_OBSCURE.TOP", "TOP"),
                           game.LYT.Int("LAYERS.Bonus.WYSI_VALUE"), {}, nullptr, 1, 1);
}

void DrawStackAnticipation(Game& game, int reel) {
    Settings& settings = ActiveSettings(game);
    const CellPoint* const cell = FindCell(settings.reel, reel, 1);
    if (!cell) return;
    const Point offset = settings.Ext<StackAnticipationOffset>().stackAntiOffset;
    GameStage& stage = *game.Stage;
    stage.DrawMovie("StackAnticipation", cell->x + offset.x, cell->y + offset.y, game.Layer("SymbolAnimation"), 1, 1, {}, nullptr);
    if (stage.MovieIsDone("StackAnticipation")) stage.RewindMovie("StackAnticipation");
}

// Neither the music nor the smart movies hold the spin: it ends once every reel has landed. A disabled reel counts as landed.
bool UpdateWithValues(StandardUpdate& self) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    utility.timer = game.Now();
    const bool bonus = InBonusStage(game);
    bool allDone = true;
    for (int reel = 1; reel <= game.SpinnerState.size(); ++reel) {
        SpinRecord& record = *game.SpinnerState[reel];
        List<int>& visible = utility.VisibleSymbols.Grow(reel);
        List<int>& above = utility.VisibleSymbols.Above.Grow(reel);
        List<int>& below = utility.VisibleSymbols.Below.Grow(reel);
        if (record.state != "Done") allDone = game.Reel->Spin(record, visible, above, below, game.AnticipationHandler.get()) && allDone;
        game.Reel->Draw(record, visible, above, below);
        if (record.isAnticipating) DrawStackAnticipation(game, reel);
        if (bonus && !record.isDisabled) ValueSpinner(game).DrawValues(record);
        if (record.smartReel) (*game.Reel->DrawSmartAnimation)(record, visible, false);
    }
    return allDone;
}

// Landing.

void Anticipate(Game& game, SpinRecord& landed) {
    AnnounceAnticipation(game, landed);
    SpinRecord& next = *game.SpinnerState[landed.reelIndex + 1];
    next.speed = game.AnticipationHandler->speed;
    // Where too few advances are left it goes round its strips, so that it still lands on the act's stop with its values.
    SpinOnFor(game, next, game.AnticipationHandler->advance);
}

void CancelAnticipation(Game& game, SpinRecord& landed) {
    game.Print("*****Aniticipation Cancelled ******* ");
    game.Event->Trigger("AnticipationCancelled", landed.reelIndex);
    ReleaseHeldReels(game, landed);
}

void SpinDone(SpinRecord& self) {
    Game& game = self.game;
    const AnticipationHandler& anticipation = *game.AnticipationHandler;
    const int reel = self.reelIndex;
    // The last reel has none after it to slow.
    if (anticipation.antiTrigger.ValueOr(reel) && !self.slammed && reel < game.SpinnerState.size())
        Anticipate(game, self);
    else if (self.speed == anticipation.speed)
        CancelAnticipation(game, self);
}

void InstallSpinDone(SpinnerInit& self, int numReels) {
    InstallOnEveryReel(self.game, numReels, &SpinRecord::OnSpinDone, SpinDone);
}

void Load(Game& game) {
    StandardSpinner& spinner = *game.StandardSpinner;
    spinner.Start->exec.Wrap(StartWithValues);
    spinner.start().Init->OnSpinDone = InstallSpinDone;
    StandardUpdate& update = spinner.update();
    update.exec = UpdateWithValues;
    CreditValueSpinner& values = update.Ext<CreditValueSpinner>();
    values.PullNewValue = PullStripValue;
    values.DrawValues = DrawValues;
    values.DrawSegmentValue = DrawSegmentValue;
    spinner.Slam->exec.Wrap(SlamCreditValuesOfEveryReel);
}

const Module module{"ReelSpinner", Load};

}  // namespace
}  // namespace rw
