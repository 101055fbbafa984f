// The row family's spinner: reel 1, which holds the lead symbols, spins on after the value reels at its own speed; a value
// landing on reel 3 or 2 in a playing row anticipates it with a ramped speed; each landing plays a sound chosen from the
// playing rows, and a landed value starts the fade-in of the zeros it has made significant.
#include <algorithm>

#include "common/Game.h"
#include "common/Library/AdvanceStrip.h"
#include "common/Library/Events.h"
#include "common/Library/Reel.h"
#include "common/Library/ReelLanding.h"
#include "common/Library/ReelStart.h"
#include "common/Library/Settings.h"
#include "common/Library/Spinner.h"
#include "common/Library/Stage.h"
#include "common/ReelSpinSound.h"
#include "common/StageUtility.h"
#include "core/Text.h"
#include "families/QIM208/QIM208.h"

namespace rw::QIM208 {
namespace {

int ReelCount(Game& game) {
    return game.SpinnerState.size();
}

int FinalSymbol(Game& game, int reel, int segment) {
    const AnticipationHandler* const handler = game.AnticipationHandler.get();
    if (!handler || !handler->ReelPicture.Has(reel) || !handler->ReelPicture[reel].Has(segment)) return -1;
    return handler->ReelPicture[reel][segment];
}

// The curve of the reels: the standard one with a bounce twice as quick.
MotionTable RowMotion() {
    return {
        {"BuckUp", {{0, -0.132795, -0.341463, -0.372, 0.1}, {-0.372, -0.372348, -0.372, -0.372, 0.01}}},
        {"BuckDown", {{-0.372, -0.368067, -0.348501, -0.292455, 0.045}, {-0.292455, -0.237003, -0.14622, 0, 0.045}}},
        {"Advance", {{0, 0.33, 0.67, 1.0, 0.057}}},
        {"BounceDown",
         {{0, 0.080598, 0.091887, 0.117723, 0.006},
          {0.117723, 0.138141, 0.151806, 0.162378, 0.0065},
          {0.162378, 0.181221, 0.19104, 0.194490, 0.0125}}},
        {"BounceUp", {{0.194490, 0.193605, 0.179565, 0.161349, 0.0125}, {0.161349, 0.108471, 0.008355, 0, 0.0375}}},
    };
}

// Reel 1's strip towards its stop for its advance count; with `leadOnly` only lead symbols stay, the rest becoming blanks.
List<int> LeadStrip(StandardStart& start, const SpinRecord& record, bool leadOnly) {
    const RowTables& rows = RowsOf(start.game);
    List<int> strip;
    for (int entry = 1; entry <= record.currentAdvanceCount; ++entry) {
        const int symbol = start.GetSymbolFromReel(record.reelIndex, AdvanceStripPosition(start, record, entry));
        strip.push_back(!leadOnly || symbol >= rows.dollarSymbol ? symbol : rows.blankSymbol);
    }
    return strip;
}

// The progressive image covers the segments either side of it, so the strip shows blanks there.
void FlankProgressives(SpinRecord& record, const RowTables& rows) {
    List<int>& strip = record.advanceReelStrip;
    for (int entry = 1; entry <= strip.size(); ++entry) {
        const auto found = record.replacementData->find(strip[entry]);
        if (found == record.replacementData->end() || found->second != rows.progressiveSymbol) continue;
        if (entry < strip.size()) strip[entry + 1] = rows.blankSymbol;
        if (entry > 1) {
            strip[entry - 1] = rows.blankSymbol;
        } else {
            List<int> grown{rows.blankSymbol};
            for (const int symbol : strip) grown.push_back(symbol);
            strip = std::move(grown);
            ++record.currentAdvanceCount;
            ++entry;
        }
    }
}

// Reel 1 runs on for the family's extra advances, at its own speed, and a progressive symbol that its replacements bring in
// is flanked by blanks: the image covers the segments either side.
void RestartFirstReel(Previous<&StandardStart::SpinnerStart> previous, StandardStart& self) {
    previous(self);
    Game& game = self.game;
    if (game.SpinnerState.empty()) return;
    StandardSpinner& spinner = *game.StandardSpinner;
    const RowTables& rows = RowsOf(game);
    SpinRecord& record = *game.SpinnerState[1];
    const double speed = game.LYT.Number("SPINNER.SPEED_FIRST_REEL");
    record.speed = speed;
    record.currentAdvanceCount = game.SpinnerConfig->CalculateAdvanceCount(game.LYT.Number("SPINNER.DURATION"),
                                                                           ReelStartDelay(game, 1) - ReelStartDelay(game, ReelCount(game)),
                                                                           speed, game.LYT.IsSet("SPINNER.START_BOUNCE")) +
                                 RowSettingsOf(game).extraAdvance + record.stopDelay;
    record.segCount = game.Utility().VisibleSymbols[1].size();
    record.targetStop = spinner.targetStops[1];
    record.smartReel = false;
    record.advanceReelStrip = LeadStrip(self, record, false);
    record.replacementData =
        spinner.replacementData && spinner.replacementData->Has(1) ? std::optional((*spinner.replacementData)[1]) : std::nullopt;
    record.advances = 1;
    record.splineIndex = 1;
    record.lastUpdateTime = game.Now();
    record.slammed = record.dontStop = false;
    if (record.replacementData) FlankProgressives(record, rows);
    SeedEnteringRow(game, record);
}

void StartSpin(Previous<&SpinnerStartStep::exec> previous, SpinnerStartStep& self, const Grid<bool>* pops) {
    previous(self, pops);
    RowsOf(self.game).isAnticipating = false;
}

// The speed of reel 1 through an anticipation: up from the normal speed towards the anticipation speed at the rate that
// reaches it in SLOW_DURATION, rising on past it until the slowing point (a ramp down to a slower anticipation speed stops
// at it), then down to TARGET_SPEED over SLOW_DURATION again. A slam does not end it: it goes on setting reel 1's speed
// over the slam speed until its own end.
struct SpeedController : Kind<SpeedController, SpecialFunction> {
    using Kind::Kind;
    double start = 0, slowStart = -1, target = 0, duration = 0;
};

void Remove(Game& game, SpecialFunction& controller) {
    const Ref<SpecialFunction> entry(&controller);
    List<Ref<SpecialFunction>>& controllers = RowsOf(game).speedControllers;
    if (const int index = controllers.IndexOf(entry)) controllers.Remove(index);
    game.specialFunction->RemoveSpecialFunction(entry);
}

void StartController(SpecialFunction& self, int) {
    SpeedController& controller = self.As<SpeedController>();
    Game& game = self.game;
    controller.called = true;
    controller.start = game.Now();
    controller.duration = game.LYT.Number("SPINNER.ANTICIPATION.SYMBOL.SLOW_DURATION");
    controller.target = game.LYT.Number("SPINNER.ANTICIPATION.SYMBOL.TARGET_SPEED");
    // A reel slowed to nothing would never land.
    if (controller.target <= 0) {
        game.Print("SPINNER.ANTICIPATION.SYMBOL.TARGET_SPEED must be above 0; reel 1 slows to SPINNER.SPEED instead");
        controller.target = game.LYT.Number("SPINNER.SPEED");
    }
}

// The share of the duration since `from`; a duration of 0 counts as passed.
double Progress(const SpeedController& controller, double now, double from) {
    return controller.duration > 0 ? (now - from) / controller.duration : 1.0;
}

void ControlSpeed(SpecialFunction& self, int) {
    SpeedController& controller = self.As<SpeedController>();
    Game& game = self.game;
    SpinRecord& reel = *game.SpinnerState[1];
    // A reel at rest is not advancing towards a slow-down, and would otherwise keep this controller for later spins.
    if (reel.state == "Done") return Remove(game, controller);
    const double anticipation = game.AnticipationHandler->speed, now = game.Now();
    const double slowFrom = reel.currentAdvanceCount - reel.segCount - game.LYT.Number("SPINNER.ANTICIPATION.SYMBOL.BEGIN_SLOW", 0);
    if (controller.slowStart < 0 && reel.advances < slowFrom) {
        const double normal = game.LYT.Number("SPINNER.SPEED");
        // A rising ramp goes on past the anticipation speed; a falling one stops there, as it would otherwise go through 0.
        const double share = Progress(controller, now, controller.start);
        reel.speed = normal + (anticipation - normal) * (anticipation < normal ? std::min(share, 1.0) : share);
        return;
    }
    if (controller.slowStart < 0) controller.slowStart = now;
    // Held at the target: the frame past the duration would otherwise leave the reel below it, or at no speed at all.
    reel.speed = anticipation + (controller.target - anticipation) * std::min(Progress(controller, now, controller.slowStart), 1.0);
    if (now - controller.slowStart > controller.duration || reel.state != "Advance") Remove(game, controller);
}

void Anticipate(Game& game, int reel) {
    StandardSpinner& spinner = *game.StandardSpinner;
    RowTables& rows = RowsOf(game);
    game.Print("Anticipate!!!!");
    game.Event->Trigger("AnticipationTriggered", 1);
    rows.isAnticipating = true;
    GameStage& stage = *game.Stage;
    double length = game.AnticipationHandler->length;
    if (reel == 3) {
        stage.PlaySound("Anticipation1", {});
    } else {
        if (stage.IsSoundPlaying("Anticipation1")) stage.StopSound("Anticipation1");
        stage.PlaySound("Anticipation2", {});
        length += game.LYT.Number("SOUND.ADDITIONAL_ANTICIPATION_LENGTH", 0);
    }
    AnticipationHandler& handler = *game.AnticipationHandler;
    handler.advance = game.SpinnerConfig->CalculateAdvanceCount(length, 0, handler.speed, false);
    SpinRecord& first = *game.SpinnerState[1];
    if (first.currentAdvanceCount > handler.advance) {
        first.advances = first.currentAdvanceCount - handler.advance;
    } else {
        first.currentAdvanceCount = handler.advance - 1;
        first.advances = 1;
    }
    first.dontStop = false;
    if (first.currentAdvanceCount > first.advanceReelStrip.size())
        first.advanceReelStrip = spinner.Ext<RowSpinner>().AnticipationStrip(first);
    const Ref<SpeedController> controller = game.Make<SpeedController>();
    controller->onfirstfunccall = StartController;
    controller->func = ControlSpeed;
    rows.speedControllers.push_back(controller);
    game.specialFunction->AddSpecialFunction(controller);
}

// Zeros right of a landed value fade in; a value on reel 3 or 2 in a playing row anticipates reel 1.
void SpinDone(SpinRecord& self) {
    Game& game = self.game;
    RowTables& rows = RowsOf(game);
    const int reel = self.reelIndex, reels = ReelCount(game);
    const VisibleSymbolGrid& visible = game.MainUtility->VisibleSymbols;
    if (reel > 1 && reel < reels)
        for (int segment = 1; segment <= visible[reel].size(); ++segment) {
            if (visible[reel][segment] <= 0) continue;
            for (int later = reel + 1; later <= reels; ++later)
                if (visible[later].ValueOr(segment) == 0 && rows.fadeMatrix[later][segment] == 0)
                    rows.fadeMatrix[later][segment] = game.Now();
        }
    const SpinSound* const sound = SpinSoundOf(game);
    if ((reel == 2 || reel == 3) && game.StandardSpinner->Ext<RowSpinner>().CheckToAnticipate(reel) && !(sound && sound->Slammed))
        Anticipate(game, reel);
}

List<int> LeadOnlyStrip(StandardSpinner& self, const SpinRecord& first) {
    return LeadStrip(self.start(), first, true);
}

bool CheckToAnticipate(StandardSpinner& self, int reel) {
    Game& game = self.game;
    for (int segment = 1; segment <= Rows; ++segment)
        if (FinalSymbol(game, reel, segment) > 0 && RowPlays(game, segment)) return true;
    return false;
}

// The sound of the lead symbols on reel 1, of the largest playing value on the others; the stop sound when there is none.
std::string SmartSound(Game& game, int reel) {
    const RowTables& rows = RowsOf(game);
    const int reels = ReelCount(game);
    if (reel == 1) {
        int shift = reels;
        bool progressive = false;
        for (int segment = 1; segment <= Rows; ++segment) {
            if (!RowPlays(game, segment)) continue;
            const int lead = FinalSymbol(game, 1, segment);
            if (lead == rows.progressiveSymbol) progressive = true;
            if (lead != rows.dollarSymbol) continue;
            for (int value = 2; value <= reels; ++value)
                if (FinalSymbol(game, value, segment) > 0) {
                    shift = std::min(shift, value - 1);
                    break;
                }
            if (shift == reels) shift = reels + 1;
        }
        if (progressive) return "JP1SmartIntro";
        if (shift < reels) return Cat("SF1IntroReel", shift);
        if (shift > reels) return "SFSmartSound2";
        return {};
    }
    int largest = 0;
    for (int segment = 1; segment <= Rows; ++segment)
        if (RowPlays(game, segment)) largest = std::max(largest, FinalSymbol(game, reel, segment));
    return largest > 0 ? Cat("Smart", largest, "Reel", reel) : std::string();
}

void ReelLand(SpinRecord& self) {
    Game& game = self.game;
    const int reel = self.reelIndex, reels = ReelCount(game);
    if (const std::string smart = SmartSound(game, reel); !smart.empty()) {
        game.Stage->PlaySound(smart, {});
        return;
    }
    const double pan = game.LYT.IsSet("SOUND.PAN_REEL_STOP") && reels > 1 ? -1 + 2.0 * (reel - 1) / (reels - 1) : 0;
    game.Stage->PlaySound(game.StandardSpinner->GetReelStopSound(reel, std::nullopt), Cat("pan=", NumberText(pan)));
}

void InstallSpinDone(SpinnerInit& self, int numReels) {
    InstallOnEveryReel(self.game, numReels, &SpinRecord::OnSpinDone, SpinDone);
}

void InstallReelLand(SpinnerInit& self, int numReels) {
    InstallOnEveryReel(self.game, numReels, &SpinRecord::OnReelLand, ReelLand);
}

// The landing sounds one advance before the final picture shows; the end of the bounce, not the landing, runs OnSpinDone.
// The rows outside the window settle on the picture that the last shift leaves, since a landed reel still draws them.
void EndAdvance(Reel& self, SpinRecord& record, Column& visible, Column& above, Column& below) {
    ++record.advances;
    bool landed = false;
    if (record.advances > record.currentAdvanceCount - 1) {
        if (record.dontStop) {
            ++record.advances;
        } else {
            record.state = "BounceDown";
            self.game.Event->Trigger("ReelSpinnerBounceDown", record.reelIndex);
            record.OnReelLand();
            landed = true;
        }
    }
    self.ShiftSymbolMatrix(record, visible, above, below);
    if (StandardSpinner& spinner = *self.game.StandardSpinner; landed && spinner.SettleTrailingRows) spinner.SettleTrailingRows(record);
}

// The progressive's art fills the rows either side of it. So on reel 1 a row outside the window is a blank beside a
// progressive at the window's edge, and a progressive waiting outside the window gives way to a blank: its art would reach
// into the window's edge row, which the picture at rest shows without it.
void SettleBesideProgressives(Previous<&StandardSpinner::SettleTrailingRows> previous, StandardSpinner& self, SpinRecord& record) {
    previous(self, record);
    if (record.reelIndex != 1) return;
    Game& game = self.game;
    const RowTables& rows = RowsOf(game);
    VisibleSymbolGrid& symbols = game.Utility().VisibleSymbols;
    const List<int>& visible = symbols[1];
    List<int>& above = symbols.Above.Grow(1);
    List<int>& below = symbols.Below.Grow(1);
    if (visible.empty()) return;
    const auto settle = [&](int& waiting, int edge) {
        if (waiting == rows.progressiveSymbol || edge == rows.progressiveSymbol) waiting = rows.blankSymbol;
    };
    if (!above.empty()) settle(above.back(), visible.front());
    if (!below.empty()) settle(below.front(), visible.back());
}

void EndState(Previous<&Reel::EndState> previous, Reel& self, SpinRecord& record, Column& visible, Column& above, Column& below) {
    const bool bouncingUp = record.state == "BounceUp";
    previous(self, record, visible, above, below);
    if (bouncingUp && record.state == "Done") record.OnSpinDone();
}

// The dim flags move with the symbols; every symbol entering the window brings a set flag unless it is a lead symbol.
void ShiftDimFlags(Previous<&Reel::ShiftSymbolMatrix> previous, Reel& self, SpinRecord& record, Column& visible, Column& above,
                   Column& below) {
    previous(self, record, visible, above, below);
    RowTables& rows = RowsOf(self.game);
    const int reel = record.reelIndex;
    if (!rows.VisibleDimMatrix.Has(reel)) return;
    List<bool>& dim = rows.VisibleDimMatrix[reel];
    for (int segment = dim.size(); segment >= 2; --segment) dim[segment] = dim[segment - 1];
    if (!dim.empty()) dim[1] = rows.Above[reel];
    rows.Above[reel] = !above.empty() && above.back() < rows.dollarSymbol;
}

// A slammed reel lands after its window's height of advances, at the normal speed; a reel already past that keeps going.
void SlamReel(ReelSlam& self, SpinRecord& record, Column&, Column&, Column&) {
    if (record.slammed) return;
    record.splineTime = std::max(record.splineTime, 0.0);
    if (record.state != "Done" && record.advances < record.currentAdvanceCount - record.segCount)
        record.advances = record.currentAdvanceCount - record.segCount - 1;
    record.dontStop = false;
    record.speed = self.game.LYT.Number("SPINNER.SPEED");
    record.slammed = true;
}

void Load(Game& game) {
    StandardSpinner& spinner = *game.StandardSpinner;
    spinner.Start->exec.Wrap(StartSpin);
    spinner.start().SpinnerStart.Wrap(RestartFirstReel);
    spinner.start().Init->OnSpinDone = InstallSpinDone;
    spinner.start().Init->OnReelLand = InstallReelLand;
    spinner.Ext<RowSpinner>().CheckToAnticipate = CheckToAnticipate;
    spinner.Ext<RowSpinner>().AnticipationStrip = LeadOnlyStrip;
    spinner.SettleTrailingRows.Wrap(SettleBesideProgressives);
    game.SpinnerConfig->states = RowMotion();
    Reel& reel = *game.Reel;
    reel.EndAdvance = EndAdvance;
    reel.EndState.Wrap(EndState);
    reel.ShiftSymbolMatrix.Wrap(ShiftDimFlags);
    reel.Slam->exec = SlamReel;
}

const Module module{"ReelSpinner", Load};

}  // namespace
}  // namespace rw::QIM208
