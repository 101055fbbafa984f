// The block bonus's spinner: only the block's reels spin, in the bonus on the auxiliary strips of the block's width, while the
// other reels rest with the main stage's symbols. Every spin of a stage starts from the same advance counts.
#include "common/Library/Settings.h"
#include "common/Library/Spinner.h"
#include "common/Library/Stage.h"
#include "common/StageUtility.h"
#include "core/Error.h"
#include "core/Numbers.h"
#include "features/BLOCKTALLEX/BlockTallex.h"

namespace rw {
namespace {

// The advance counts that the spinner's initialisation gave each reel (its own stop delay included), which every spin starts
// from.
struct InitialCounts {
    // Indexed by reel number from 1, in step with SpinnerState; EnsureRecords rebuilds both when
    // their sizes differ.
    List<int> counts;
};

// The lengths come with the bonus result's first act.
const List<int>& AuxSizes(Game& game, int stops) {
    const auto bonus = game.GameResults.find("Bonus");
    const host::Act* first = bonus == game.GameResults.end() ? nullptr : bonus->second.acts.Find(1);
    const BlockTallexAct* fields = first ? first->FindExt<BlockTallexAct>() : nullptr;
    const std::string key = Cat("AuxSize", stops);
    // The key carries the number of stops, so a block of three reels looks for "AuxSize3". A
    // missing act, table or key fails by name here, before the strip lookup would wrap positions
    // by an unknown length.
    if (!fields || !fields->sizes || !fields->sizes->contains(key))
        Fail("the bonus result's first act has no sizes.{}, the auxiliary strip lengths that the block bonus spins on", key);
    // The reference points into the stored result, so it must not be kept beyond the result's
    // life; StartTheBlock uses it within one call only.
    return fields->sizes->find(key)->second;
}

void EnsureRecords(StandardStart& self) {
    Game& game = self.game;
    InitialCounts& initial = self.Ext<InitialCounts>();
    // Records are kept from spin to spin. The separate test for an empty list is needed because
    // zero records would match zero counts and nothing would ever be initialised.
    if (!game.SpinnerState.empty() && initial.counts.size() == game.SpinnerState.size()) return;
    self.Init->SpinnerState();
    initial.counts.clear();
    for (const Ref<SpinRecord>& record : game.SpinnerState) {
        initial.counts.push_back(record->currentAdvanceCount);
        // Reels outside the block keep this state through the spin, so DrawAnticipation passes
        // over them and counts them as landed neighbours.
        record->state = "Done";
    }
}

int StripPosition(const SpinRecord& record, int count, int entry) {
    // Maps an entry of the advance list to a strip position, with the last entry ending at the
    // target. For a target stop of 10, a count of 20 and 3 segments, "Up" runs from -6 to 13, and
    // the other direction runs from 28 down to 9. Both can leave the strip, so the caller wraps
    // the result.
    return record.direction == "Up" ? record.targetStop - count + entry + record.segCount : record.targetStop + (count - entry) - 1;
}

void StartTheBlock(StandardStart& self) {
    Game& game = self.game;
    StandardSpinner& spinner = *game.StandardSpinner;
    spinner.AnticipationNumber = 0;
    EnsureRecords(self);
    const bool bonus = game.InBonus();
    const int offset = BlockOf(game.Utility()).reelPos;
    const int stops = spinner.targetStops.size();
    const List<int>* sizes = bonus ? &AuxSizes(game, stops) : nullptr;
    Grid<SymbolCell>& cells = game.Utility().SymbolAttr();
    GameStage& stage = *game.Stage;
    const double now = game.Now();
    // Read from the saved counts, not from the record, because the loop below overwrites
    // currentAdvanceCount and each spin would otherwise grow longer than the one before. With a
    // saved count of 20 and stop delays of 2, 5 and 8, the block's three reels get 22, 27 and 30
    // advances.
    const int firstCount = self.Ext<InitialCounts>().counts[offset] + game.SpinnerState[offset]->stopDelay;
    // The block covers as many reels as there are target stops, cut off at the last record: a
    // start at reel 2 with 3 stops gives reels 2 to 4.
    const int last = std::min(offset + stops - 1, game.SpinnerState.size());
    for (int reel = offset; reel <= last; ++reel) {
        // Position inside the block, from 1. Target stops, strip lengths and the bonus's
        // replacement maps go by this number, while records, cells and strip symbols go by the
        // reel number.
        const int k = reel - offset + 1;
        SpinRecord& record = *game.SpinnerState[reel];
        record.currentAdvanceCount = reel == offset ? firstCount : firstCount + record.stopDelay;
        record.segCount = cells.Has(reel) ? cells[reel].size() : 0;
        record.targetStop = spinner.targetStops[k];
        record.smartReel = false;
        // The record is reused, so the last spin's symbols must go before the new ones are
        // appended.
        record.advanceReelStrip.clear();
        for (int entry = 1; entry <= record.currentAdvanceCount; ++entry) {
            const int position = StripPosition(record, record.currentAdvanceCount, entry);
            if (bonus) {
                const int length = sizes->Has(k) ? (*sizes)[k] : 0;
                // A zero length would make the modulo below meaningless, so it stops here with the
                // reel named.
                if (length <= 0) Fail("sizes.AuxSize{} has no length for block reel {}", stops, k);
                // Strip stops count from 1, hence the + 1 after wrapping: position 28 on a strip
                // of 20 gives stop 9. The first argument picks the strip set by block width, 0 for
                // two reels and 1 for three.
                record.advanceReelStrip.push_back(stage.GetSymbolFromAuxReel(stops - 2, reel, Modulo(position, length) + 1));
            } else {
                record.advanceReelStrip.push_back(stage.GetSymbolFromReel(reel, Modulo(position, stage.GetStopCount(reel)) + 1));
            }
        }
        const std::optional<ReplacementMaps>& replacement = spinner.replacementData;
        const int entry = bonus ? k : reel;
        // An entry without a map resets the field, so no replacement from an earlier spin stays on
        // the reel.
        record.replacementData = replacement && replacement->Has(entry) ? std::optional((*replacement)[entry]) : std::nullopt;
        record.advances = 1;
        record.splineIndex = 1;
        record.lastUpdateTime = now;
        record.slammed = record.dontStop = false;
    }
    // A second pass, so that every record of the block is filled before the first
    // ReelSpinnerBuckUp handler runs.
    for (int reel = offset; reel <= last; ++reel) {
        SpinRecord& record = *game.SpinnerState[reel];
        record.state = "BuckUp";
        game.Event->Trigger("ReelSpinnerBuckUp", reel);
        record.advances = 1;
        record.splineIndex = 1;
        record.splineTime = ReelStartDelay(game, reel);
        record.speed = game.LYT.Number("SPINNER.SPEED");
    }
    game.Event->Trigger("ReelSpinnerStart");
}

// An anticipating reel whose left neighbour has landed wears the smart loop movie.
bool DrawAnticipation(Previous<&SpinnerUpdate::exec> previous, SpinnerUpdate& self) {
    Game& game = self.game;
    GameStage& stage = *game.Stage;
    const Tree& smart = game.LYT.Find("SPINNER.ANTICIPATION.SMART_MOVIE");
    const std::string_view movie = smart.Text("LOOP", "");
    const double speed = game.LYT.Number("SPINNER.SPEED", 0);
    for (int reel = 1; reel <= game.SpinnerState.size(); ++reel) {
        const SpinRecord& record = *game.SpinnerState[reel];
        // StartTheBlock gives each reel the layout's SPINNER.SPEED, so a spinning reel whose speed
        // still equals it exactly is not anticipating. Reel 1 has no left neighbour to wait for.
        if (record.state == "Done" || record.speed == speed || (reel > 1 && game.SpinnerState[reel - 1]->state != "Done")) continue;
        if (movie.empty() || !stage.MovieExists(movie)) continue;
        const Settings& settings = *game.Settings2;
        host::Scenes& scenes = LayoutScenes(game);
        const double x = settings.Cell(reel, 1).x + scenes.GetSceneX("SMART_OFFSET", "X");
        const double y = settings.Cell(reel, 1).y + scenes.GetSceneY("SMART_OFFSET", "Y");
        stage.DrawMovie(movie, x, y, game.Layer("Anticipation"), smart.Number("XSCALE", 1), smart.Number("YSCALE", 1), {}, nullptr);
        // Rewinding the finished movie makes it loop for as long as the reel anticipates.
        if (stage.MovieIsDone(movie)) stage.RewindMovie(movie);
    }
    return previous(self);
}

// Builds the sound name from the count stored for the reel, so a count of 3 gives "BonusStop3".
// Without a record or an entry for the reel the name is empty.
std::string BonusStop(StandardSpinner& self, int reel, std::optional<int>) {
    const AnticipationHandler* record = self.game.AnticipationHandler.get();
    const BlockSmartCounts* smart = record ? record->FindExt<BlockSmartCounts>() : nullptr;
    if (!smart) return "";
    const auto found = smart->counts.find(reel);
    return found == smart->counts.end() ? "" : Cat("BonusStop", found->second);
}

void Load(Game& game) {
    StandardSpinner& spinner = *game.StandardSpinner;
    spinner.start().SpinnerStart = StartTheBlock;
    spinner.Update->exec.Wrap(DrawAnticipation);
    spinner.GetSmartSound = BonusStop;
}

const Module module{"ReelSpinner", Load};

}  // namespace
}  // namespace rw
