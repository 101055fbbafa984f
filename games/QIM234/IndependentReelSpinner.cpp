// The movie spinner: each cell waits its delay, plays the outro that takes its old symbol away, blurs while the cell before it
// holds anticipation, and plays its new symbol's intro. Cells that can still complete a bonus play numbered stop sounds.
// The pack's Start, Seek, picture and refresh stay; the records, the motion, the slam and the landing are the game's.
#include "common/Library/LayoutSeconds.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/StageUtility.h"
#include "games/QIM234/QIM234.h"
#include "host/Host.h"

namespace rw {
namespace {

int ReelCount(Game& game) {
    return game.Stage->GetReelCount();
}

int SegmentCount(Game& game, int reel) {
    return game.Stage->GetSegmentCount(reel);
}

// The cell's one-entry column of the visible symbols, as the reel library's members take it.
template <class Visit>
void WithColumns(Game& game, int reel, int segment, Visit visit) {
    int& visible = game.Utility().VisibleSymbols.Grow(reel).Grow(segment);
    Column shown{visible}, above, below;
    visit(shown, above, below);
}

// Records.

void IntroStarted(SpinRecord& cell);
void CellLanded(SpinRecord& cell);
void NothingMore(SpinRecord&) {}

// A rebuilt record rests until a start gives it a target, so that a refresh never sets a cell moving towards nothing.
void InitSpinnerState(SpinnerInit& self) {
    Game& game = self.game;
    IndependentSpinner& spinner = IndependentSpinnerOf(game);
    const double speed = game.LYT.Number("SPINNER.SPEED");
    game.SpinnerState.clear();
    for (int reel = 1; reel <= ReelCount(game); ++reel) {
        SpinRecord& column = *game.SpinnerState.push_back(game.Make<SpinRecord>());
        column.reelIndex = reel;
        column.segCount = SegmentCount(game, reel);
        for (int segment = 1; segment <= column.segCount; ++segment) {
            SpinRecord& cell = *column.cells.push_back(game.Make<SpinRecord>());
            cell.reelIndex = spinner.GetIndependentReel(reel, segment);
            cell.segCount = 1;
            cell.splineTime = StartDelay(game, reel, segment);
            cell.speed = speed;
        }
    }
    self.OnSpinDone(ReelCount(game));
}

void InstallCallbacks(SpinnerInit& self, int numReels) {
    for (int reel = 1; reel <= numReels; ++reel)
        if (const Ref<SpinRecord> column = self.game.SpinnerState.ValueOr(reel))
            for (const Ref<SpinRecord>& cell : column->cells) {
                cell->Ext<CellIntro>().OnIntroStart = IntroStarted;
                cell->OnReelLand = CellLanded;
                cell->OnSpinDone = NothingMore;
            }
}

// A missing or non-digit place of SYMBOL_BY_REEL is a cell that shows no bonus symbol.
void InitAnticipationHandler(SpinnerInit& self) {
    Game& game = self.game;
    game.AnticipationHandler = game.Make<AnticipationHandler>();
    AnticipationHandler& record = *game.AnticipationHandler;
    record.threshold = game.LYT.Int("SPINNER.ANTICIPATION.SYMBOL.THRESHOLD");
    // Has no default: a layout without it fails here, at the first start, rather than in the marking.
    game.LYT.Int("SPINNER.ANTICIPATION.SYMBOL.THRESHOLD_OFFSET");
    record.symbol = game.Stage->GetBonusSymbol();
    // Read as a text: the typed layout would make "01110" a number.
    const std::string digits = LayoutScenes(game).GetSceneString("SPINNER.INDEPENDENT_REELS.SMART_SOUNDS", "SYMBOL_BY_REEL");
    int cells = 0;
    for (int reel = 1; reel <= ReelCount(game); ++reel) cells += SegmentCount(game, reel);
    for (int cell = 1; cell <= cells; ++cell) {
        const char digit = cell <= static_cast<int>(digits.size()) ? digits[cell - 1] : '0';
        record.symbolByReel.push_back(std::string(1, digit >= '0' && digit <= '9' ? digit : '0'));
    }
}

// Start.

void RewindBlurMovie(IndependentSpinner& self) {
    Game& game = self.game;
    for (const Ref<SpinRecord>& column : game.SpinnerState)
        for (const Ref<SpinRecord>& cell : column->cells) {
            game.Slot->RewindMovie("SpinBlur1");
            game.Slot->RewindMovie(Cat("SpinOutro", MovieSlot(game, cell->reelIndex)));
        }
}

bool UpgradeTrigger(IndependentSpinner& self) {
    Game& game = self.game;
    return game.Random(1, 100) <= game.LYT.Int("FEATURE.UPGRADE.POSSIBILITY");
}

// The independent reel of an award's cell: the host names cells by independent reel until the parsing converts them.
int StripOfAwardCell(Game& game, const host::Award& award, const host::Cell& cell) {
    const IndependentAward* const flags = award.FindExt<IndependentAward>();
    if (flags && flags->ChangeToDisp) return cell.reel + 1;
    return IndependentSpinnerOf(game).GetIndependentReel(cell.reel + 1, cell.segment + 1);
}

// Of each major award's cells that land on a split symbol, one may upgrade.
void DetermineUpgrade(IndependentSpinner& self) {
    Game& game = self.game;
    CellSpinner& cells = self.Ext<CellSpinner>();
    cells.UpgradeMatrix.clear();
    for (const host::Award& award : game.CurrentAct().awards) {
        if (!game.Symbol->Attr(award.type, "Major")) continue;
        List<int> split;
        for (const host::Cell& cell : award.involved) {
            const int strip = StripOfAwardCell(game, award, cell);
            const DisplayCell shown = self.GetDispReelAndSegment(strip, 1);
            SpinRecord& record = CellRecord(game, shown.reel, shown.segment);
            const int symbol = game.Reel->ReplacementCheck(record, game.Stage->GetSymbolFromReel(strip, record.targetStop + 1));
            if (game.Symbol->Attr(symbol, "Split")) split.push_back(strip);
        }
        if (!split.empty() && cells.UpgradeTrigger()) cells.UpgradeMatrix.insert(split[game.Random(1, split.size())]);
    }
}

void SpinnerStart(IndependentStart& self) {
    Game& game = self.game;
    IndependentSpinner& spinner = IndependentSpinnerOf(game);
    CellSpinner& cells = spinner.Ext<CellSpinner>();
    if (!HasCellRecords(game)) spinner.start().Init->SpinnerState();
    const double now = game.Now();
    for (int reel = 1; reel <= ReelCount(game); ++reel)
        for (int segment = 1; segment <= SegmentCount(game, reel); ++segment) {
            SpinRecord& cell = CellRecord(game, reel, segment);
            if (!spinner.targetStops.Has(reel) || !spinner.targetStops[reel].Has(segment))
                Fail("the independent stops have no stop for reel {} segment {}", reel, segment);
            cell.targetStop = spinner.targetStops[reel][segment];
            cell.smartReel = false;
            const std::map<int, int>* const map =
                spinner.replacementData && spinner.replacementData->Has(reel) ? (*spinner.replacementData)[reel].Find(segment) : nullptr;
            cell.replacementData = map ? std::optional(*map) : std::nullopt;
            cell.lastUpdateTime = now;
            cell.slammed = false;
        }
    const double speed = game.LYT.Number("SPINNER.SPEED");
    for (int reel = 1; reel <= ReelCount(game); ++reel)
        for (int segment = 1; segment <= SegmentCount(game, reel); ++segment) {
            SpinRecord& cell = CellRecord(game, reel, segment);
            cell.state = "Outro";
            game.Event->Trigger("ReelSpinnerBuckUp", reel);
            cell.splineTime = StartDelay(game, reel, segment);
            cell.speed = speed;
        }
    cells.RewindBlurMovie();
    cells.DetermineUpgrade();
    spinner.runningBonusCount = 0;
    cells.stopSmart = false;
    game.Event->Trigger("ReelSpinnerStart");
}

// Update.

bool Update(IndependentUpdate& self) {
    Game& game = self.game;
    IndependentSpinner& spinner = IndependentSpinnerOf(game);
    const CellSpinner& cells = spinner.Ext<CellSpinner>();
    game.Utility().timer = game.Now();
    bool finished = true;
    for (int reel = 1; reel <= ReelCount(game); ++reel)
        for (int segment = 1; segment <= SegmentCount(game, reel); ++segment) {
            SpinRecord& cell = CellRecord(game, reel, segment);
            WithColumns(game, reel, segment, [&](Column& visible, Column& above, Column& below) {
                if (cell.state != "Done" && !game.Reel->Spin(cell, visible, above, below, game.AnticipationHandler.get())) finished = false;
                const bool locked = game.InBonus() && reel == game.LYT.Int("FEATURE.WILD_LOCK.REEL") &&
                                    segment == game.LYT.Int("FEATURE.WILD_LOCK.SEGMENT");
                if (locked) {
                    game.Symbol->Animate(reel, segment, "WD1Idle", false, game.Layer("WildIdle"), std::nullopt, std::nullopt, std::nullopt,
                                         std::nullopt);
                    if (SymbolSurface(game).MovieIsDone("WD1Idle")) SymbolSurface(game).RewindMovie("WD1Idle");
                } else {
                    game.Reel->Draw(cell, visible, above, below);
                }
            });
            if (cell.smartReel && !cells.stopSmart) self.DrawSmartAnimation(cell.reelIndex);
        }
    if (finished && std::exchange(spinner.RefreshLayout, false)) {
        SpinnerInit& init = *spinner.start().Init;
        init.SpinnerState();
        init.AnticipationHandler();
    }
    return finished;
}

// Slam.

void Slam(SpinnerStep& self) {
    Game& game = self.game;
    for (int reel = 1; reel <= ReelCount(game); ++reel)
        for (int segment = 1; segment <= SegmentCount(game, reel); ++segment)
            WithColumns(game, reel, segment, [&](Column& visible, Column& above, Column& below) {
                (*game.Reel->Slam)(CellRecord(game, reel, segment), visible, above, below);
            });
    game.Stage->StopSound("Anticipation");
}

// Landing.

// An optional sound plays on the stage when it has it, else on the shared assets.
void PlayStageOrSlot(Game& game, std::string_view sound, std::optional<std::string_view> option = std::nullopt) {
    if (game.Stage->SoundExists(sound))
        game.Stage->PlaySound(sound, option);
    else
        game.Slot->PlaySound(sound, option);
}

void IntroStarted(SpinRecord& cell) {
    Game& game = cell.game;
    IndependentSpinner& spinner = IndependentSpinnerOf(game);
    const AnticipationHandler& record = *game.AnticipationHandler;
    const DisplayCell shown = spinner.GetDispReelAndSegment(cell.reelIndex, 1);
    if (record.smartSound.ValueOr(cell.reelIndex)) {
        ++spinner.runningBonusCount;
        PlayStageOrSlot(game, spinner.GetSmartSound(shown.reel, shown.segment));
        if (record.antiTrigger.ValueOr(cell.reelIndex)) game.Stage->PlaySound("Anticipation", std::nullopt);
        cell.smartReel = true;
    }
    if (!game.AnticipationHandler->Ext<CellAnticipation>().bonusPossible.ValueOr(cell.reelIndex) && shown.segment == 2)
        spinner.Ext<CellSpinner>().stopSmart = true;
}

// The bottom row sounds its reel's stop. The pan divides by the reel count, so the last reel stays short of the right.
void CellLanded(SpinRecord& cell) {
    Game& game = cell.game;
    IndependentSpinner& spinner = IndependentSpinnerOf(game);
    const DisplayCell shown = spinner.GetDispReelAndSegment(cell.reelIndex, 1);
    if (shown.segment != 3) return;
    const double pan = game.LYT.IsSet("SOUND.PAN_REEL_STOP") ? -1 + 2.0 * (shown.reel - 1) / ReelCount(game) : 0;
    PlayStageOrSlot(game, spinner.GetReelStopSound(shown.reel, shown.segment), Cat("pan=", NumberText(pan)));
}

// Slots.

double PhaseTime(Game& game, std::string_view phase) {
    const double time = CheckLayoutSeconds(game.LYT.Number(Cat("FEATURE.SPINTIME.", phase)), Cat("FEATURE.SPINTIME.", phase));
    if (!(time > 0)) Fail("the layout's FEATURE.SPINTIME.{} must be a positive number of seconds", phase);
    return time;
}

// A cell takes over a slot only once the cell before it there has had a whole cell spin time.
void OnBootUp(Game& game, const EventArgs&) {
    const double spin = PhaseTime(game, "Outro") + PhaseTime(game, "Blur") + PhaseTime(game, "Intro");
    const double first = -StartDelay(game, 1, 1);
    const Settings& settings = ActiveSettings(game);
    int slots = 0;
    for (int reel = 1; reel <= settings.reel.size(); ++reel)
        for (int segment = 1; segment <= settings.reel[reel].size(); ++segment)
            if (spin > -StartDelay(game, reel, segment) - first) ++slots;
    CellSpinnerOf(game).maxReelPlaying = std::max(1, slots);
}

void Load(Game& game) {
    IndependentSpinner& spinner = IndependentSpinnerOf(game);
    CellSpinner& cells = spinner.Ext<CellSpinner>();
    cells.RewindBlurMovie = RewindBlurMovie;
    cells.DetermineUpgrade = DetermineUpgrade;
    cells.UpgradeTrigger = UpgradeTrigger;
    cells.OnBootUp = OnBootUp;
    IndependentStart& start = spinner.start();
    start.SpinnerStart = SpinnerStart;
    SpinnerInit& init = *start.Init;
    init.SpinnerState = InitSpinnerState;
    init.OnSpinDone = InstallCallbacks;
    init.AnticipationHandler = InitAnticipationHandler;
    spinner.update().exec = Update;
    spinner.Slam->exec = Slam;
    game.Event->Register("JustBootedUp", cells.OnBootUp);
}

const Module module{"IndependentReelSpinner", Load};

}  // namespace
}  // namespace rw
