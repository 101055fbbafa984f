// The reels spin in pairs, 1-2, 3-4 and 5-6, so that both halves of a super symbol move and land together. Each reel's strip
// is laid out for the spin: it continues the previous picture upward while a super symbol is cut above the window, lets one
// that enters first come in whole, and ends with the act's window and the rows above it.
#include "common/Library/AdvanceCount.h"
#include "common/Library/Events.h"
#include "common/Library/Reel.h"
#include "common/Library/ReelLanding.h"
#include "common/Library/Settings.h"
#include "common/Library/Sound.h"
#include "common/StageUtility.h"
#include "common/UnderscoreMusic.h"
#include "core/Error.h"
#include "families/QIM162/QIM162.h"

namespace rw {

// Lays out each reel's strip for a spin and lengthens it when an anticipation begins. SpinnerStart
// initialises the records, settles reel 1's advance count, asks for the extra entries and then
// fills every strip. As a right-hand reel finishes, SpinDone may slow the next pair, with
// AdjustAdvanceCount choosing the run and PullLast fitting the strips to it. PairedStart's
// lastTargetStop carries each stop over to the next spin. Strip entries come from DisplayValue,
// which prefers the act's replacement for a reel and position and falls back to the strip's own
// symbol.
int DisplayValue(Game& game, int reel, int position) {
    if (const SuperSymbolAct* act = game.CurrentAct().FindExt<SuperSymbolAct>(); act && act->BigReelReplacement)
        if (const auto column = act->BigReelReplacement->find(reel); column != act->BigReelReplacement->end())
            if (const auto shown = column->second.find(position); shown != column->second.end()) return shown->second;
    return game.StandardSpinner->start().GetSymbolFromReel(reel, position);
}

namespace {

StandardSpinner& Standard(Game& game) {
    return *game.StandardSpinner;
}

int StopCount(Game& game, int reel) {
    return Standard(game).start().GetStopCount(reel);
}

// A strip position from 1, wrapped round the strip.
int Position(Game& game, int reel, int offset) {
    // The offset counts from 0, so passing a position p gives the one below it, and p - 2 gives
    // the one above. On a strip of 40, offset 40 gives position 1.
    return Modulo(offset, StopCount(game, reel)) + 1;
}

int AboveRows(Game& game, int reel) {
    return game.Utility().VisibleSymbols.Above.ValueOr(reel).size();
}

int StripValue(Game& game, int reel, int position) {
    return Standard(game).start().GetSymbolFromReel(reel, position);
}

// The second digit of an indicator value is its height, so 230 gives 3. A value of one digit
// counts as one row.
int Height(int value) {
    const std::string digits = std::to_string(value);
    return digits.size() >= 2 ? digits[1] - '0' : 1;
}

// The height of the super symbol whose top-left strip position is `position`; 1 where the act names none.
int IndicatorHeight(Game& game, int reel, int position) {
    const int shown = DisplayValue(game, reel, position);
    // An indicator that merely stands on the strip gives no height; only a value that the act puts
    // in its place does.
    return Supers(game).IsIndicator(shown) && shown != StripValue(game, reel, position) ? Height(shown) : 1;
}

int ReelCount(Game& game) {
    return game.SpinnerState.size();
}

// Needs reel 1's final advance count and the previous spin's stops, so SpinnerStart calls it after
// setting the first and before overwriting the second.
std::pair<List<int>, List<int>> CalculateExtraSuperSymbolData(StandardStart& start) {
    Game& game = start.game;
    SuperSymbols& supers = Supers(game);
    PairedStart& self = start.Ext<PairedStart>();
    const int reels = ReelCount(game);
    List<int> pre = List<int>::Filled(reels, 0), post = List<int>::Filled(reels, 0);
    const int base = game.SpinnerState[1]->currentAdvanceCount - 1;
    const StandardSpinner& spinner = Standard(game);

    // Before the first spin there is no earlier picture to continue, and every count in pre stays
    // 0.
    if (self.lastTargetStop.contains(1)) {
        List<bool> candidate = List<bool>::Filled(reels, false);
        for (int reel = 1; reel <= reels; ++reel) {
            const List<int>* above = game.Utility().VisibleSymbols.Above.Find(reel);
            // Row 1 is the topmost of the rows above the window, so a filler there means that the
            // super symbol's top lies still higher on the strip.
            if (!above || above->empty() || !supers.IsFiller((*above)[1])) continue;
            candidate[reel] = true;
            // A right-hand reel has no indicator of its own to end a count, so it takes over the
            // left-hand reel's, settled one step earlier. This also keeps both halves moving by
            // the same number of entries.
            if (reel % 2 == 0) {
                pre[reel] = candidate[reel - 1] ? pre[reel - 1] : 0;
                continue;
            }
            // The filler rows above the previous picture's top row belong to the super symbol cut there.
            int position = Position(game, reel, self.lastTargetStop[reel] - AboveRows(game, reel));
            int count = 0;
            // With the previous stop at 20 and one row above the window, the count starts at
            // position 20. If 20 and 19 are fillers and 18 is the indicator, the count is 2, and
            // the two entries pulled first are 19 and 18, which completes the super symbol. The
            // bound ends the count on a strip of nothing but fillers.
            while (supers.IsFiller(start.GetSymbolFromReel(reel, position)) && count < StopCount(game, reel)) {
                ++count;
                position = Position(game, reel, position - 2);
            }
            pre[reel] = count;
        }
    }

    for (int reel = 1; reel <= reels; ++reel) {
        // The entry that would open the new picture's part of the strip if nothing were added:
        // with base 20 and target stop 10 it is position 29.
        const int first = Position(game, reel, spinner.targetStops[reel] + base - 2);
        const int value = start.GetSymbolFromReel(reel, first);
        if (supers.IsIndicator(value)) {
            // The top would come in with no body beneath it, so the rows below it, one fewer than
            // its height, are pulled before it.
            post[reel] = IndicatorHeight(game, reel, first) - 1;
        } else if (supers.IsFiller(value)) {
            // Here d counts the fillers from the first entry up to the super symbol's top. For a
            // height of 4 entered at its second row, d is 1, and 4 - 1 - 1 = 2 rows are still
            // missing below.
            int d = 0, q = first;
            while (supers.IsFiller(start.GetSymbolFromReel(reel, q)) && d < StopCount(game, reel)) {
                ++d;
                q = Position(game, reel, q - 2);
            }
            if (supers.IsIndicator(start.GetSymbolFromReel(reel, q))) {
                post[reel] = std::max(0, IndicatorHeight(game, reel, q) - d - 1);
            } else {
                // The right-hand half of a super symbol: its left-hand reel counted for both.
                const int below = Position(game, reel, q);
                // The row searched is that of the topmost filler, level with the indicator on the
                // left-hand reel. Reel 1 ends the search even without an indicator there. Reels
                // are handled in ascending order, so post[left] is already final.
                for (int left = reel - 1; left >= 1; --left)
                    if (supers.IsIndicator(start.GetSymbolFromReel(left, below)) || left == 1) {
                        post[reel] = post[left];
                        break;
                    }
            }
        }
    }
    return {pre, post};
}

// Both halves of a super symbol land together, so an answer that stops the reels of a pair apart has no one picture: the
// right-hand reel would show the body of a super symbol whose top the left-hand reel does not land on.
void RefuseSplitPairs(Game& game, const List<int>& stops) {
    // Only super symbols span a pair; without them unequal stops are accepted.
    if (!Supers(game).On()) return;
    for (int right = 2; right <= stops.size(); right += 2)
        if (stops[right] != stops[right - 1])
            Fail("the act stops reel {} at {} but reel {}, which lands with it, at {}", right - 1, stops[right - 1], right, stops[right]);
}

void SpinnerStart(StandardStart& self) {
    Game& game = self.game;
    StandardSpinner& spinner = Standard(game);
    PairedStart& paired = self.Ext<PairedStart>();
    // The stops are checked before this start changes anything, so that a refused act does not
    // leave the records half set up.
    RefuseSplitPairs(game, spinner.targetStops);
    ForgetBreakUps(game);
    spinner.AnticipationNumber = 0;
    spinner.RefreshLayout = false;
    self.Init->SpinnerState();
    // Reel 1 adds its stop delay to its initialised count, which holds it already. The strips hold one advance fewer than
    // the count: the shortest spin needs one more to pull the whole window.
    SpinRecord& lead = *game.SpinnerState[1];
    lead.currentAdvanceCount = WholeWindowCount(game, lead.currentAdvanceCount + lead.stopDelay);
    const double now = game.Now();
    std::tie(paired.extraPre, paired.extraPost) = paired.CalculateExtraSuperSymbolData();
    const int first = game.SpinnerState[1]->currentAdvanceCount;
    const int base = first - 1;

    for (int reel = 1; reel <= ReelCount(game); ++reel) {
        SpinRecord& record = *game.SpinnerState[reel];
        record.currentAdvanceCount = reel == 1 ? first : first + record.stopDelay;
        record.segCount = game.Utility().SymbolAttr()[reel].size();
        record.targetStop = spinner.targetStops[reel];
        record.smartReel = record.anticipating = record.isAnticipating = record.dontStop = false;
        game.Stage->RewindMovie(Cat("FGSmartIntro", reel));
        const int above = AboveRows(game, reel), pre = paired.extraPre[reel], post = paired.extraPost[reel];
        const int last = paired.lastTargetStop.contains(reel) ? paired.lastTargetStop[reel] : 0;
        record.advanceReelStrip.clear();
        // Entries run up the strip, the last one being the top row above the window. With base 20,
        // pre 2, post 1, one row above, last stop 30 and target stop 10 on a strip of 40, there
        // are 23 entries: positions 29 and 28 from the previous picture, then 30 down to 10. The
        // window itself is 11 to 14.
        for (int entry = 1; entry <= base + pre + post + above - 1; ++entry) {
            const int offset = entry <= pre ? last - above - entry : record.targetStop + base + pre + post - entry - 1;
            record.advanceReelStrip.push_back(DisplayValue(game, reel, Position(game, reel, offset)));
        }
        record.replacementData =
            spinner.replacementData && spinner.replacementData->Has(reel) ? std::optional((*spinner.replacementData)[reel]) : std::nullopt;
        record.state = "BuckUp";
        game.Event->Trigger("ReelSpinnerBuckUp", reel);
        record.advances = 0;
        record.splineIndex = 1;
        record.lastUpdateTime = now;
        record.slammed = false;
        // Overwritten only now that the strip has been built from the old value; the next spin
        // continues upward from this stop.
        paired.lastTargetStop[reel] = record.targetStop;
        record.splineTime = ReelStartDelay(game, reel);
        record.speed = game.LYT.Number("SPINNER.SPEED");
    }
    // A slam left over from the previous spin must not stop this one.
    game.Reel->DidBigSlam = game.Reel->ShouldBigSlam = false;
    game.Event->Trigger("ReelSpinnerStart");
    game.Stage->StopSound("Anticipation");
    game.Stage->StopSound("SSAnticipation");
}

void InitAnticipationHandler(SpinnerInit& self) {
    Game& game = self.game;
    const double spinSpeed = LayoutScenes(game).GetSceneFloat("SPINNER", "SPEED");
    AnticipationHandler& record = MakeAnticipationHandler(game, spinSpeed);
    PairedAnticipation& paired = record.Ext<PairedAnticipation>();
    paired.ssLength = game.LYT.Number("SOUND.SS_ANTICIPATION_LENGTH", 0);
    // The sound's length, 0 where the layout names none, becomes a number of advances at the
    // anticipation speed. SpinDone uses it as the run when a super symbol alone triggers.
    paired.ssAdvance = game.SpinnerConfig->CalculateAdvanceCount(paired.ssLength, 0, record.speed, false);
}

// The act's picture, and the one the super-symbol anticipation is judged on: the indicator value at each super symbol's
// top-left cell.
void AnticipationHandlerStart(StandardStart& self) {
    Game& game = self.game;
    AnticipationHandler& record = *game.AnticipationHandler;
    PairedAnticipation& paired = record.Ext<PairedAnticipation>();
    const std::optional<ReplacementMaps>& replacement = Standard(game).replacementData;
    GameStage& stage = *game.Stage;
    const int act = game.Utility().CurrentAct;
    // The lists are refilled by appending, so they are emptied first; otherwise reel 1 would still
    // find the previous spin's rows.
    record.ReelPicture.clear();
    record.smartSound.clear();
    record.antiTrigger.clear();
    paired.BigReelPicture.clear();
    for (int reel = 1; reel <= stage.GetReelCount(); ++reel) {
        record.smartSound.push_back(false);
        record.antiTrigger.push_back(false);
        const std::map<int, int>* const map = replacement ? replacement->Find(reel) : nullptr;
        List<int>& picture = record.ReelPicture.push_back({});
        List<int>& big = paired.BigReelPicture.push_back({});
        const int stop = Standard(game).targetStops[reel];
        for (int segment = 1; segment <= stage.GetSegmentCount(reel); ++segment) {
            const int shown = stage.GetReelPicture(act, reel, segment);
            const int position = Position(game, reel, stop + segment - 1);
            const int value = DisplayValue(game, reel, position);
            // The act's super symbol takes precedence over the evaluated symbol where it differs
            // from the strip. The reel's replacement map is applied to ReelPicture alone.
            big.push_back(value != StripValue(game, reel, position) ? value : shown);
            // Without a map this iterator is only a placeholder, and the test of map on the next
            // line keeps it from being used.
            const auto mapped = map ? map->find(shown) : std::map<int, int>::const_iterator();
            picture.push_back(map && mapped != map->end() ? mapped->second : shown);
        }
    }
    const Tree& movie = game.LYT.Find("SPINNER.ANTICIPATION.SMART_MOVIE");
    if (movie.IsTable()) {
        const std::string bonus = stage.GetSymbolName(stage.GetBonusSymbol());
        for (int reel = 1; reel <= 6; ++reel) stage.RewindMovie(Cat(bonus, movie.Text("INTRO", ""), reel));
        if (const std::optional<std::string_view> loop = movie.FindText("LOOP")) stage.RewindMovie(Cat(bonus, *loop));
    }
    // SpinDone sets these flags so that each anticipation sound starts at most once in a spin.
    paired.playedAnti = paired.playedSSAnti = false;
}

// Only the right-hand reel of a pair sounds, for both.
void ReelLand(SpinRecord& self) {
    Game& game = self.game;
    const int reel = self.reelIndex, reels = ReelCount(game);
    // The pan runs evenly from -1 at reel 1 to 1 at the last reel; of six reels, reel 2 gets -0.6
    // and reel 4 gets 0.2. A single reel stays at 0, which also avoids dividing by zero.
    const double pan = game.LYT.IsSet("SOUND.PAN_REEL_STOP") && reels > 1 ? -1 + 2.0 * (reel - 1) / (reels - 1) : 0;
    if (reel % 2 == 0) game.Stage->PlaySound(Cat("ReelStop", reel - 1), Cat("pan=", NumberText(pan)));
    if (game.AnticipationHandler->smartSound.ValueOr(reel)) {
        self.smartReel = true;
        game.Stage->PlaySound(Standard(game).GetSmartSound(reel));
    }
}

// The reel's next `run` entries end its strip; a strip too short for them grows upward first.
void PullLast(Game& game, SpinRecord& record, int run) {
    List<int>& strip = record.advanceReelStrip;
    if (run > strip.size()) {
        const int reel = record.reelIndex;
        List<int> grown;
        const int top = Modulo(record.targetStop + strip.size() - 2 + run - strip.size() + 1, StopCount(game, reel));
        for (int entry = 1; entry <= run - strip.size(); ++entry)
            grown.push_back(DisplayValue(game, reel, Position(game, reel, top - entry + 1)));
        // The added entries go in front, because the strip's end holds the picture to land on.
        for (const int value : strip) grown.push_back(value);
        strip = std::move(grown);
    }
    // With 30 entries and a run of 12, advances becomes 18, which leaves the last 12 to pull. A
    // strip that had to grow is exactly as long as the run and starts at 0.
    record.advances = strip.size() - run;
}

void SpinDone(SpinRecord& self) {
    Game& game = self.game;
    const int reel = self.reelIndex;
    // The left-hand reel leaves the decision to its partner, so it is taken once for the pair.
    if (reel % 2 == 1) return;
    AnticipationHandler& record = *game.AnticipationHandler;
    PairedAnticipation& paired = record.Ext<PairedAnticipation>();
    const bool bonus = record.antiTrigger.ValueOr(reel);
    const bool super = record.Ext<SuperAnticipation>().SuperSymbolAnti.ValueOr(reel);
    const int reels = ReelCount(game);
    if ((bonus || super) && !self.slammed) {
        game.Print("*****Aniticipation triggered on reel {}", reel);
        if (bonus && !paired.playedAnti) {
            paired.playedAnti = true;
            game.Stage->PlaySound("Anticipation");
        } else if (!paired.playedSSAnti) {
            paired.playedSSAnti = true;
            game.Stage->PlaySound("SSAnticipation");
        }
        if (reel + 2 <= reels) {
            SpinRecord& left = *game.SpinnerState[reel + 1];
            SpinRecord& right = *game.SpinnerState[reel + 2];
            left.speed = right.speed = record.speed;
            left.anticipating = right.anticipating = true;
            // When both kinds trigger, the bonus run is the one used. The window's rows are added
            // on top of it.
            const int run = (bonus ? record.advance : paired.ssAdvance) + left.segCount;
            const int X = game.StandardSpinner->start().Ext<PairedStart>().AdjustAdvanceCount(reel + 1, run) + self.stopDelay;
            // Both reels of the pair land after the same run, whether they had more or fewer advances to go.
            if (left.currentAdvanceCount <= X) left.currentAdvanceCount = right.currentAdvanceCount = X;
            // Both strips are set to their last X entries, so the longer run changes when the
            // reels land but not the picture that they land on.
            PullLast(game, left, X);
            PullLast(game, right, X);
        }
    } else if (reel < reels && self.speed == record.speed) {
        game.Print("**** Cancel Anticipation *****");
        game.SpinnerState[reel + 1]->speed = LayoutScenes(game).GetSceneFloat("SPINNER", "SPEED");
    }
    // After a big slam the last reel's end silences both anticipation sounds, as no further reel
    // is left to wait for.
    if (reel == reels && game.Reel->DidBigSlam) {
        game.Stage->StopSound("Anticipation");
        game.Stage->StopSound("SSAnticipation");
    }
}

// SpinDone passes the left-hand reel of the next pair. The run is lengthened until the entry that
// it begins with is below SuperSymbolFillerIndex, since beginning inside a super symbol would show
// it cut.
int AdjustAdvanceCount(StandardStart& self, int q, int run) {
    Game& game = self.game;
    SuperSymbols& supers = Supers(game);
    List<int>& above = game.Utility().VisibleSymbols.Above.Grow(q);
    const int rows = above.size(), target = game.SpinnerState[q]->targetStop;
    // Counts the filler rows from the top of the rows above the window: filler, filler, symbol
    // gives 2. If all the rows are fillers, or there are none, it goes back to 0 and no row is
    // rewritten.
    int c = 0;
    while (c < rows && supers.IsFiller(above[c + 1])) ++c;
    if (c == rows) c = 0;
    run += c;
    // Past the super symbols' bodies and tops, but never more than once round a strip that holds nothing else.
    for (int grown = 0;
         grown < StopCount(game, q) && StripValue(game, q, Position(game, q, target + run - 1 - rows)) >= supers.SuperSymbolFillerIndex;
         ++grown)
        ++run;
    // These positions depend on the final run, so this has to follow the loop that lengthens it.
    // One position serves both reels, which keeps the two halves of a super symbol level.
    for (int s = 1; s <= c; ++s) {
        const int position = Position(game, q, target + run - 2 - rows + s);
        above[s] = DisplayValue(game, q, position);
        if (List<int>* partner = game.Utility().VisibleSymbols.Above.Find(q + 1); partner && partner->Has(s))
            (*partner)[s] = DisplayValue(game, q + 1, position);
    }
    return run;
}

// The handler goes on every reel, left-hand ones included; SpinDone itself sorts out which half of
// a pair it was called for.
void InstallSpinDone(SpinnerInit& self, int reels) {
    InstallOnEveryReel(self.game, reels, &SpinRecord::OnSpinDone, SpinDone);
}

void InstallReelLand(SpinnerInit& self, int reels) {
    InstallOnEveryReel(self.game, reels, &SpinRecord::OnReelLand, ReelLand);
}

// With super symbols the reels stop together, where none would be cut: the spin step carries it out.
void Slam(SpinnerStep& self) {
    Game& game = self.game;
    if (Supers(game).On()) {
        game.Reel->ShouldBigSlam = true;
    } else {
        for (int reel = 1; reel <= game.Stage->GetReelCount(); ++reel) {
            const Ref<SpinRecord> record = game.SpinnerState.ValueOr(reel);
            if (!record || record->isDisabled) continue;
            VisibleSymbolGrid& grid = game.Utility().VisibleSymbols;
            (*game.Reel->Slam)(*record, grid.Grow(reel), grid.Above.Grow(reel), grid.Below.Grow(reel));
        }
    }
    // The music returns to full volume whichever way the reels are stopped.
    if (game.Utility().UnderscoreVoice) game.UnderscoreMusic->SetUnderscoreVolume(1);
}

std::string GetSmartSound(StandardSpinner&, int reel, std::optional<int>) {
    // Integer division gives one sound for each pair: reels 1 and 2 both give BonusStop1, reels 5
    // and 6 both give BonusStop3.
    return Cat("BonusStop", (reel + 1) / 2);
}

void Load(Game& game) {
    StandardSpinner& spinner = *game.StandardSpinner;
    StandardStart& start = spinner.start();
    // This is assigned, not wrapped, so the standard start does not run beneath it and
    // SpinnerStart has to set up the records itself. The mobile module wraps the same hook and has
    // to load after this one, or its wrapper would be replaced here.
    start.SpinnerStart = SpinnerStart;
    start.AnticipationHandlerStart = AnticipationHandlerStart;
    start.Init->AnticipationHandler = InitAnticipationHandler;
    start.Init->OnSpinDone = InstallSpinDone;
    start.Init->OnReelLand = InstallReelLand;
    PairedStart& paired = start.Ext<PairedStart>();
    paired.CalculateExtraSuperSymbolData = CalculateExtraSuperSymbolData;
    paired.AdjustAdvanceCount = AdjustAdvanceCount;
    spinner.Slam->exec = Slam;
    spinner.GetSmartSound = GetSmartSound;
}

const Module module{"ReelSpinner", Load};

}  // namespace
}  // namespace rw
