// One spinner for both stages: the main stage spins all five reels; the free games spin only the superstack's reels, each
// started in the rhythm of reels 1, 2, 3 ... wherever it stands, with a credit value on every symbol, while the others stand
// still with the trigger spin's symbols.
#include "common/Library/AdvanceStrip.h"
#include "common/Library/ReelStart.h"
#include "common/Library/Settings.h"
#include "common/Library/Spinner.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/Platform.h"
#include "families/QIM192/QIM192.h"
#include "features/SCATTERTALLEX/CreditValueReels.h"

namespace rw {

ReelRange StageReels(Game& game) {
    const StackReels& range = RangeOf(game.Utility());
    const int reels = game.SpinnerState.empty() ? game.Stage->GetReelCount() : game.SpinnerState.size();
    return {range.startReel.value_or(1), range.endReel.value_or(reels)};
}

int FramedSymbol(Game& game, int symbol) {
    // The stand-in on the bonus strips for the frame of the stacked symbol; a stacked symbol that the list lacks keeps it.
    static const List<int> symbolToFrame{9, 11, 12};
    if (symbol != 9 || game.StageName() != "Bonus") return symbol;
    const List<int>& stacked = RangeOf(*game.MainUtility).symbolIndex;
    return !stacked.empty() && symbolToFrame.Has(stacked[1]) ? symbolToFrame[stacked[1]] : symbol;
}

namespace {

bool InBonus(Game& game) {
    return game.StageName() == "Bonus";
}

CreditValueSpinner& ValueSpinner(Game& game) {
    return game.StandardSpinner->update().Ext<CreditValueSpinner>();
}

// The act's values of the i-th bonus reel by strip position from 1 of the screen reel that it spins.
List<Money> BonusReelValues(Game& game, int bonusReel, int reel) {
    List<Money> values;
    const int stops = game.StandardSpinner->start().GetStopCount(reel);
    for (int position = 1; position <= stops; ++position) values.push_back(CellValue(game.CurrentAct(), bonusReel, position));
    return values;
}

// The act's picture counts its reels from the range's first: the anticipation reads screen reel r from the act's reel
// r - first + 1, and the reels outside the range show nothing that it counts.
void ReadBonusPicture(Game& game, const ReelRange& range) {
    GameStage& stage = *game.Stage;
    const int act = game.Utility().CurrentAct;
    Grid<int>& picture = game.AnticipationHandler->ReelPicture;
    for (int reel = 1; reel <= picture.size(); ++reel)
        for (int segment = 1; segment <= picture[reel].size(); ++segment)
            picture[reel][segment] =
                reel < range.first || reel > range.last ? -1 : stage.GetReelPicture(act, reel - range.first + 1, segment);
}

void SpinnerStart(StandardStart& self) {
    Game& game = self.game;
    const ReelRange range = StageReels(game);
    const double now = game.Now();
    // The records are kept from spin to spin, and reel 1's count with them; a reel 1 with a stop delay would gain it at
    // every start, so then its count is worked out afresh from the spin's length.
    if (SpinRecord& lead = *game.SpinnerState[1]; lead.stopDelay != 0)
        lead.currentAdvanceCount = StandardAdvanceCount(game) + lead.stopDelay;
    const double speed = game.LYT.Number("SPINNER.SPEED");
    for (int reel = range.first; reel <= range.last; ++reel)
        StartReelRecord(self, *game.SpinnerState[reel], now, ReelStartDelay(game, reel), speed, BuildStageAdvanceStrip);
    if (InBonus(game))
        for (int reel = range.first; reel <= range.last; ++reel) {
            SpinRecord& record = *game.SpinnerState[reel];
            for (int& symbol : record.advanceReelStrip) symbol = FramedSymbol(game, symbol);
            SeedEnteringRowOfShortSpin(game, record);
        }
    game.Event->Trigger("ReelSpinnerStart");
}

void Start(StandardStart& self) {
    Game& game = self.game;
    StandardSpinner& spinner = *game.StandardSpinner;
    const host::Act& act = game.CurrentAct();
    const ReelRange range = StageReels(game);
    // The i-th reel of the range takes the act's i-th stop: the free games' acts are evaluated on the bonus reels alone.
    List<int>& stops = spinner.targetStops;
    while (stops.size() < game.SpinnerState.size()) stops.push_back(0);
    for (int reel = range.first; reel <= range.last; ++reel)
        if (act.stops.Has(reel - range.first + 1)) stops[reel] = act.stops[reel - range.first + 1];
    spinner.replacementData = act.replacement ? std::optional(act.replacement->reels) : std::nullopt;
    self.SpinnerStart();
    self.AnticipationHandlerStart();
    if (InBonus(game)) ReadBonusPicture(game, range);
    game.IntelliSymbols->ProcessBySymbol(*game.AnticipationHandler);
    // Only the range spins: no reel outside it plays a smart sound, and the last reel of the range has none after it to slow.
    AnticipationHandler& anticipation = *game.AnticipationHandler;
    for (int reel = 1; reel <= anticipation.antiTrigger.size(); ++reel)
        if (reel < range.first || reel >= range.last) anticipation.antiTrigger[reel] = false;
    for (int reel = 1; reel <= anticipation.smartSound.size(); ++reel)
        if (reel < range.first || reel > range.last) anticipation.smartSound[reel] = false;
    if (InBonus(game)) {
        for (int reel = range.first; reel <= range.last; ++reel) {
            SpinRecord& record = *game.SpinnerState[reel];
            const int bonusReel = reel - range.first + 1;
            record.splineTime = ReelStartDelay(game, bonusReel);
            record.Ext<ValueStripReel>().advanceValueReelStrip =
                AdvanceStripValues(self, record, BonusReelValues(game, bonusReel, reel), Money(0));
        }
        return;
    }
    for (int reel = 1; reel <= game.SpinnerState.size(); ++reel) {
        SpinRecord& record = *game.SpinnerState[reel];
        record.isDisabled = record.isAnticipating = false;
        record.splineTime = ReelStartDelay(game, reel);
    }
}

// The standard reel drawing skips disabled reels: the reels outside the range are drawn still, cell by cell.
bool Update(Previous<&SpinnerUpdate::exec> previous, SpinnerUpdate& self) {
    const bool done = previous(self);
    Game& game = self.game;
    const ReelRange range = StageReels(game);
    if (InBonus(game))
        for (int reel = range.first; reel <= range.last; ++reel)
            if (!game.SpinnerState[reel]->isDisabled) ValueSpinner(game).DrawValues(*game.SpinnerState[reel]);
    const Grid<int>& visible = game.Utility().VisibleSymbols;
    for (int reel = 1; reel <= visible.size(); ++reel) {
        if (reel >= range.first && reel <= range.last) continue;
        for (int segment = 1; segment <= visible[reel].size(); ++segment)
            game.Symbol->Draw(reel, segment, game.Stage->GetSymbolName(visible[reel][segment]), {}, {}, {}, {}, {}, {});
    }
    return done;
}

void DrawSegmentValue(StandardUpdate& self, const Money& value, int reel, int segment, double xOffset, double yOffset,
                      double symbolOffset) {
    Game& game = self.game;
    CreditValueUtility& credits = CreditValues(game);
    const std::string text = credits.formatCredits(value);
    Settings& settings = ActiveSettings(game);
    const CellPoint* const cell = FindCell(settings.reel, reel, segment);
    if (text.empty() || !cell) return;
    const auto& place = settings.Ext<SuperstackSettings>().WYSIOffset;
    game.Stage->DrawString(credits.creditFont, text, cell->x + place.x + xOffset,
                           cell->y + place.y + yOffset + symbolOffset * settings.symbolHeight, place.z, Align::Center, {}, place.scale,
                           place.scale, {});
}

// The values of a spinning reel, then the background over those that have left the window: the phone's own background
// where the stage's game background is not used on it. On a phone the strips keep a divider's width off the window,
// whichever background they are cut from.
void DrawValues(StandardUpdate& self, SpinRecord& record) {
    DrawMovingValues(self, record);
    Game& game = self.game;
    const double inset = game.OnPhone() ? ActiveSettings(game).dividerWidth : 0;
    if (game.OnPhone() && !LayoutScenes(game).GetSceneBool(Cat("GAME_BG.", game.StageName()), "USETHIS"))
        DrawBackgroundMasks(game, *game.Slot, "GLOBAL_BG", "PhoneBackground", 3, inset);
    else
        DrawBackgroundMasks(game, *game.Stage, "GAME_BG", "GameBackground", 3, inset);
}

void Load(Game& game) {
    StandardSpinner& spinner = *game.StandardSpinner;
    StandardStart& start = spinner.start();
    start.exec = Start;
    start.SpinnerStart = SpinnerStart;
    spinner.Update->exec.Wrap(Update);
    spinner.Slam->exec.Wrap(SlamCreditValues);
    CreditValueSpinner& values = spinner.update().Ext<CreditValueSpinner>();
    values.PullNewValue = PullStripValue;
    values.DrawValues = DrawValues;
    values.DrawSegmentValue = DrawSegmentValue;
    game.Reel->ShiftSymbolMatrix.Wrap(ShiftCreditValues);
}

const Module module{"ReelSpinner", Load};

}  // namespace
}  // namespace rw
