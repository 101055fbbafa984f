// The free spins' reels: they move up, start one after another, make a fixed number of advances along the common spline
// curves and land on the act's stops. Their stops sound the bonus symbols and activators they land; the third bonus symbol
// slows every reel but the last into anticipation, and the last reel then makes one more pass. The main stage spins the
// common reels.
#include <algorithm>
#include <cmath>

#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Library/Spinner.h"
#include "common/Library/Stage.h"
#include "common/StageUtility.h"
#include "core/Text.h"
#include "families/QIM091/QIM091.h"

namespace rw {
namespace {

// The family's reels have three rows: after the last advance the window shows the act's stop and the two below it.
constexpr int Rows = 3;
// Caps the number in the BonusStop sound's name: any higher result still plays BonusStop5.
constexpr int LoudestBonusStop = 5;

BonusReels& ReelsOf(Game& game) {
    return game.StandardSpinner->Ext<BonusReels>();
}

int ReelCount(Game& game) {
    return game.Utility().VisibleSymbols.size();
}

void Start(SpinnerStartStep& self, const Grid<bool>* pops) {
    Game& game = self.game;
    // The id must match the one Load gives to extendWithId, since Parent uses it to reach the
    // common start that this step replaced.
    if (!game.InBonus()) return self.Parent("QIM091.Start").CallFor(self, pops);
    BonusReels& spin = ReelsOf(game);
    const int reels = ReelCount(game);
    spin.runningBonus = true;
    // Each spin begins at full speed with no bonus symbols counted; LandingSounds raises both
    // values as the reels land.
    spin.anticipateMode = 0;
    spin.scatterCount = 0;
    spin.lastUpdateTime = game.Now();
    // Kept as a fraction: with five reels it is 2.5, so a bonus stop on reel 1 or 2 sounds
    // whatever the count, while reels 3 to 5 need more than bonusFactor bonus symbols.
    spin.bonusSoundThreshold = reels / 2.0;
    // PullSymbol counts back from this number and NextPhase lands the reel at it. Both must use
    // the same value, or the reel would stop with the wrong part of the strip in the window.
    spin.currentAdvanceCount = spin.masterAdvanceCount;
    // Allows the last reel its one extra pass; Land clears it when the pass begins.
    spin.extensionArmed = true;
    const List<int>& stops = game.CurrentAct().stops;
    game.StandardSpinner->targetStops = stops;
    spin.reels.clear();
    spin.altStaticAdvances.clear();
    for (int reel = 1; reel <= reels; ++reel) {
        // A negative time makes the reel wait for its turn. With a uniformDelay of 0.2, reel 3
        // begins at -0.4, and Offset holds it at the curve's first point until its time reaches
        // zero.
        spin.reels.push_back({.splineTime = -(reel - 1) * game.StandardSpinner->uniformDelay, .state = "BuckUp"});
        spin.altStaticAdvances.push_back(0);
        game.Stage->RewindMovie(Cat("U1Smart", reel));
    }
    spin.smartActivators.clear();
}

// The symbol that enters the reel from below: the act's replacement where the strip holds none.
void PullSymbol(Game& game, int reel, int advances) {
    BonusReels& spin = ReelsOf(game);
    GameStage& stage = *game.Stage;
    const int length = stage.GetStopCount(reel);
    const int target = game.StandardSpinner->targetStops.ValueOr(reel, 0);
    // Counts back from the landing so that the stop ends in row 1. With 20 advances in all and
    // target 7, advance 17 pulls position 7 - (20 - 17 - 3) = 7 into the cell below the window,
    // and three more advances carry it to the top row, with 8 and 9 beneath it.
    const int offset = target - (spin.currentAdvanceCount - advances - Rows);
    // The remainder of a negative number is negative in C++, so the length is added before the
    // second remainder. On a strip of 30, offset -2 becomes 28. An empty strip gives position 0
    // instead of a division by zero.
    const int position = length > 0 ? ((offset % length) + length) % length : 0;
    // Positions here count from 0, while the reel's symbols are asked for from 1.
    int symbol = stage.GetSymbolFromReel(reel, position + 1);
    const std::string name = stage.GetSymbolName(symbol);
    if (name.empty() || name == "R1") {
        const std::optional<host::Act::Replacement>& replacement = game.CurrentAct().replacement;
        if (!replacement) {
            game.Print("unknown symbol spinning onto reel {}", reel);
            // Leaving early keeps the previous symbol in the cell below the window. That symbol
            // has just entered the bottom row, so it shows twice in a row.
            return;
        }
        const std::map<int, int>* const shown = replacement->reels.Find(reel);
        // Without an entry for this reel the iterator is only a filler; the next line tests shown
        // first, so the filler is never compared.
        const auto found = shown ? shown->find(symbol) : std::map<int, int>::const_iterator();
        if (!shown || found == shown->end()) return;
        symbol = found->second;
    }
    game.Utility().VisibleSymbols.Below[reel][1] = symbol;
}

// The reel moves up one cell.
void Advance(Game& game, int reel) {
    BonusReels& spin = ReelsOf(game);
    BonusReels::Reel& record = spin.reels[reel];
    // Counted before PullSymbol runs, because the strip position is worked out from the advances
    // made so far, this one included.
    ++record.advances;
    // Counts the cells really moved, apart from record.advances, which Slam can push forward.
    // StartedMarked needs the true number to find where a symbol began.
    ++spin.altStaticAdvances[reel];
    VisibleSymbolGrid& visible = game.Utility().VisibleSymbols;
    List<int>& column = visible[reel];
    // The order matters: the top symbol is saved above the window before the shift overwrites it,
    // the bottom row then takes the symbol from below, and only after that is a new one pulled
    // into that cell.
    visible.Above[reel][1] = column[1];
    for (int segment = 1; segment < column.size(); ++segment) column[segment] = column[segment + 1];
    column[column.size()] = visible.Below[reel][1];
    PullSymbol(game, reel, record.advances);
}

void PrintTimings(Game& game) {
    const BonusReels& spin = ReelsOf(game);
    for (int reel = 1; reel <= spin.reels.size(); ++reel) {
        const BonusReels::Reel& record = spin.reels[reel];
        game.Print("reel {}: {} {} advances {}", reel, record.state, NumberText(record.splineTime), record.advances);
    }
}

// The landing's sounds; gives the bonus symbols that the reel landed.
int LandingSounds(Game& game, int reel) {
    BonusReels& spin = ReelsOf(game);
    GameStage& stage = *game.Stage;
    const List<int>& column = game.Utility().VisibleSymbols[reel];
    // May be empty, in which case no symbol on the reel counts as an activator.
    const std::optional<int> activator = MainFlagsOf(game).activatorID;
    int landed = 0;
    bool bonusStop = false;
    for (int segment = 1; segment <= column.size(); ++segment) {
        const int symbol = column[segment];
        if (symbol == stage.GetBonusSymbol()) {
            game.Print("Found bonus symbol on reel {}", reel);
            // Counted even when the bonus is out of reach; runningBonus decides only whether the
            // landing sounds as a bonus stop.
            ++spin.scatterCount;
            ++landed;
            bonusStop = bonusStop || spin.runningBonus;
        } else if (activator && symbol == *activator &&
                   std::find(spin.smartActivators.begin(), spin.smartActivators.end(), ReelCell{reel, segment}) ==
                       spin.smartActivators.end()) {
            // Each cell is kept once a spin, so the last reel's second landing neither repeats the
            // activator's sound nor adds its movie again. DrawBonusReelSymbol reads this list.
            spin.smartActivators.push_back({reel, segment});
            stage.PlaySound(Cat("BonusStop", reel));
        }
    }
    // The first landing of an extended last reel is not its last.
    if (bonusStop && reel == spin.reels.size() && spin.anticipateMode != 0 && spin.extensionArmed) bonusStop = false;
    if (bonusStop) {
        if (reel <= spin.bonusSoundThreshold || spin.scatterCount > spin.bonusFactor) {
            game.Print("Bonus stop on reel {}", reel);
            // Whole-number division picks the sound: with a bonusFactor of 2, five bonus symbols
            // play BonusStop2 and twelve play BonusStop5, held there by the cap.
            stage.PlaySound(Cat("BonusStop", std::min(spin.scatterCount / spin.bonusFactor, LoudestBonusStop)));
            stage.PlaySound("FGSmart");
            game.SmartReels[reel] = 1;
        }
        // Tested for equality once the whole column is counted, so a later reel that takes the
        // count past the threshold does not slow the reels further.
        if (spin.scatterCount == spin.anticipateThreshold) {
            ++spin.anticipateMode;
            game.Print("Anticipation on at reel {}", reel);
            PrintTimings(game);
        }
    } else {
        stage.PlaySound(Cat("ReelStop", reel));
    }
    for (const int symbol : column) {
        const std::string name = stage.GetSymbolName(symbol);
        stage.ThrowEvent("Symbol", name, 1, Cat("Scatter_", name));
    }
    stage.PlayEventSound();
    return landed;
}

void Land(Game& game, int reel) {
    BonusReels& spin = ReelsOf(game);
    BonusReels::Reel& record = spin.reels[reel];
    // Set before the test for the extra pass, which replaces it with Advance when the reel must go
    // round again.
    record.state = "BounceDown";
    // Must come before the test below: this landing may itself raise anticipateMode, so a last
    // reel that brings the count to the threshold also makes the extra pass.
    const int landed = LandingSounds(game, reel);
    if (reel != spin.reels.size() || spin.anticipateMode == 0 || !spin.extensionArmed) return;
    // Once a spin, under anticipation, the last reel goes round once more and lands on the same picture; its bonus symbols
    // count again at that landing.
    spin.extensionArmed = false;
    record.state = "Advance";
    // From zero the reel makes the full number of advances again, and PullSymbol's countdown
    // brings back the same stops.
    record.advances = 0;
    spin.altStaticAdvances[reel] = 0;
    spin.scatterCount -= landed;
}

void Finish(Game& game, int reel) {
    BonusReels& spin = ReelsOf(game);
    spin.reels[reel].state = "Done";
    game.Print("Reel {} done", reel);
    // The string counts from 0 and the reels from 1. Reels beyond its end, or without a '1', are
    // not tested.
    const bool tested = reel <= static_cast<int>(spin.bonusSymbolsByReel.size()) && spin.bonusSymbolsByReel[reel - 1] == '1';
    // Asks for at least one bonus symbol for each reel before this one: reel 3 finishing with a
    // count of 1 gives 1 < 2 and ends the chance. Later bonus symbols then land with the plain
    // ReelStop sound and cannot start anticipation.
    if (tested && reel >= 2 && spin.scatterCount < reel - 1) {
        if (spin.runningBonus) game.Print("Bonus no longer possible after reel {}", reel);
        spin.runningBonus = false;
    }
}

// The end of a phase's last segment.
void NextPhase(Game& game, int reel) {
    BonusReels& spin = ReelsOf(game);
    BonusReels::Reel& record = spin.reels[reel];
    // Reset first, as every phase, and each repeat of Advance, begins at its curve's first
    // segment.
    record.splineIndex = 1;
    if (record.state == "BuckUp") {
        record.state = "BuckDown";
    } else if (record.state == "BuckDown") {
        record.state = "Advance";
    } else if (record.state == "BounceDown") {
        record.state = "BounceUp";
    } else if (record.state == "BounceUp") {
        Finish(game, reel);
    } else if (record.state == "Advance") {
        Advance(game, reel);
        // Until the count is reached the state stays Advance, so the same curve runs once for each
        // cell. Testing with >= lets the landing follow even if the count has passed the total.
        if (record.advances >= spin.currentAdvanceCount) Land(game, reel);
    }
}

// At most one segment boundary a frame; the surplus carries into the next segment.
void Move(Game& game, int reel, double step) {
    BonusReels::Reel& record = ReelsOf(game).reels[reel];
    record.splineTime += step;
    const List<SplineSegment>& segments = MotionSegments(game, record.state);
    const double length = segments[record.splineIndex].time;
    // A waiting reel also leaves here, as its time is still negative.
    if (record.splineTime <= length) return;
    // With a segment of 0.10 and a time of 0.12, the next segment starts at 0.02, so the speed
    // does not depend on the frame rate.
    record.splineTime -= length;
    if (++record.splineIndex > segments.size()) NextPhase(game, reel);
}

// Upward: the curve's offset in symbol heights, negated.
double Offset(Game& game, const BonusReels::Reel& record) {
    const SplineSegment& segment = MotionSegments(game, record.state)[record.splineIndex];
    // A segment without length counts as finished, which gives its last point and avoids dividing
    // by zero.
    const double t = segment.time > 0 ? record.splineTime / segment.time : 1;
    // The cap holds a waiting reel still: at t = -0.5, l would be 1.5 but becomes 1, m is 0 and
    // the curve stays at p1.
    const double l = std::min(1 - t, 1.0), m = 1 - l;
    const double curve = segment.p1 * l * l * l + segment.p2 * 3 * l * l * m + segment.p3 * 3 * l * m * m + segment.p4 * m * m * m;
    return -curve * game.Settings2->symbolHeight;
}

void DrawReel(Game& game, int reel) {
    const BonusReels::Reel& record = ReelsOf(game).reels[reel];
    const Settings& settings = *game.Settings2;
    const VisibleSymbolGrid& visible = game.Utility().VisibleSymbols;
    const List<int>& column = visible[reel];
    const double x = settings.Cell(reel, 1).x;
    // A finished reel is drawn straight from its cells and needs no neighbours; Offset must not be
    // asked for a curve for this state.
    if (record.state == "Done") {
        for (int segment = 1; segment <= column.size(); ++segment)
            DrawBonusReelSymbol(game, column[segment], reel, segment, x, settings.Cell(reel, segment).y);
        return;
    }
    const double offset = Offset(game, record), height = settings.symbolHeight;
    const int rows = column.size();
    // One symbol below the window and one above are drawn too, numbered rows + 1 and 0, to fill
    // the gaps while the reel is between cells. DrawBonusReelSymbol cuts off what falls outside.
    DrawBonusReelSymbol(game, visible.Below[reel][1], reel, rows + 1, x, settings.Cell(reel, rows).y + height + offset);
    for (int segment = rows; segment >= 1; --segment)
        DrawBonusReelSymbol(game, column[segment], reel, segment, x, settings.Cell(reel, segment).y + offset);
    DrawBonusReelSymbol(game, visible.Above[reel][1], reel, 0, x, settings.Cell(reel, 1).y - height + offset);
}

bool Update(SpinnerUpdate& self) {
    Game& game = self.game;
    if (!game.InBonus()) return self.Parent("QIM091.Update").CallFor(self);
    BonusReels& spin = ReelsOf(game);
    const double now = game.Now(), step = (now - spin.lastUpdateTime) * spin.spinSpeed;
    spin.lastUpdateTime = now;
    const int reels = spin.reels.size();
    bool done = true;
    for (int reel = 1; reel <= reels; ++reel) {
        if (spin.reels[reel].state == "Done") continue;
        // Under anticipation each reel but the last takes a third of the step in mode 1 and a
        // sixth in mode 2. The mode is read for each reel, so a landing in this loop slows the
        // reels after it in the same frame.
        Move(game, reel, spin.anticipateMode != 0 && reel != reels ? step / (3 * spin.anticipateMode) : step);
        done = done && spin.reels[reel].state == "Done";
    }
    // Drawn after every reel has moved, finished reels included, so that the window is complete in
    // each frame.
    for (int reel = 1; reel <= reels; ++reel) DrawReel(game, reel);
    if (!done) return false;
    // Ends the marked symbols' other picture, which DrawBonusReelSymbol shows while this flag is
    // set.
    MainFlagsOf(game).altFlag = false;
    return true;
}

// Every reel starts at once and makes its last advances; anticipation stays.
void Slam(SpinnerStep& self) {
    Game& game = self.game;
    if (!game.InBonus()) return self.Parent("QIM091.Slam").CallFor(self);
    BonusReels& spin = ReelsOf(game);
    const VisibleSymbolGrid& visible = game.Utility().VisibleSymbols;
    for (int reel = 1; reel <= spin.reels.size(); ++reel) {
        BonusReels::Reel& record = spin.reels[reel];
        // Cancels what is left of the reel's waiting time.
        record.splineTime = std::max(record.splineTime, 0.0);
        // Leaves just enough advances to bring in the act's symbols: with 20 advances and three
        // rows the count jumps to 16, the next advance pulls the stop itself, and the reel lands
        // at 20 with all three rows replaced.
        const int last = spin.masterAdvanceCount - visible[reel].size() - 1;
        if (record.state != "Done" && record.advances < last) record.advances = last;
    }
    for (const List<int>& column : visible)
        for (const int symbol : column) game.Stage->StopSound(game.Stage->GetSymbolName(symbol));
}

void Load(Game& game) {
    StandardSpinner& spinner = *game.StandardSpinner;
    spinner.Start = extendWithId(spinner.Start, "QIM091.Start");
    // The step must be extended before exec is set, or the common step that Start hands over to
    // outside the free spins would be overwritten. The same holds for the two below.
    spinner.Start->exec = Start;
    spinner.Update = extendWithId(spinner.Update, "QIM091.Update");
    spinner.Update->exec = Update;
    spinner.Slam = extendWithId(spinner.Slam, "QIM091.Slam");
    spinner.Slam->exec = Slam;
}

const Module module{"ReelSpinner", Load};

// Whether the cell that the symbol started the spin from is marked for animation: the kept matrix of a fly sequence first.
bool StartedMarked(Game& game, int reel, int segment) {
    // The reel moves up, so after two advances the symbol now in row 1 began in row 3.
    const int start = segment + ReelsOf(game).altStaticAdvances.ValueOr(reel, 0);
    // A start outside the window means that the symbol came in during the spin, or is the one
    // drawn above it, and has no mark to look up.
    if (start < 1 || start > game.Utility().VisibleSymbols[reel].size()) return false;
    const std::optional<Grid<bool>>& saved = BonusOf(game).savedAnimateMatrix;
    return MarkedForAnimation(game.InBonus() && saved ? *saved : game.Utility().AnimateMatrix, reel, start);
}

}  // namespace

void DrawBonusReelSymbol(Game& game, int index, int reel, int segment, double x, double y) {
    GameStage& stage = *game.Stage;
    Settings& settings = *game.Settings2;
    std::string name = stage.GetSymbolName(index);
    host::Point shift;
    if (const auto found = settings.symbolOffsets.find(name); found != settings.symbolOffsets.end() && found->second.offset)
        shift = *found->second.offset;
    const double top = settings.reelStripStart.y, height = settings.symbolHeight;
    // topGap is how far the symbol reaches above the window, and bottomGap is the room from its
    // top edge down to the window's lower edge.
    const double topGap = top - y, bottomGap = top + height * game.Utility().VisibleSymbols[reel].size() - y;
    const double imageWidth = settings.symbolImageWidth, imageHeight = settings.symbolImageHeight;
    std::optional<host::Rect> clip;
    if (topGap > 0 && topGap < height) {
        // Cuts the hidden part off the image's top. With a cell 100 high, an image 200 high and 30
        // hidden, the source starts at 200 - 0.7 * 200 = 60, and the rest is drawn from the
        // window's edge.
        clip = host::Rect{0, std::floor(imageHeight - (height - topGap) / height * imageHeight), imageWidth, imageHeight};
        y = top;
    } else if (bottomGap > 0 && bottomGap < height) {
        // Keeps only the part that still fits: with room for 25 of 100, an image 200 high is cut
        // at 50. Rounding down can leave nothing, and then nothing is drawn.
        clip = host::Rect{0, 0, imageWidth, std::floor(bottomGap * imageHeight / height)};
        if (clip->bottom == 0) return;
    } else if (bottomGap <= 0 || topGap >= height) {
        return;
    }
    if (name.starts_with("W")) stage.DrawString("Meter", name, x, y, 2, Align::Center, {}, std::nullopt, std::nullopt, {});
    const host::Rect* const source = clip ? &*clip : nullptr;
    const auto draw = [&](std::string_view sprite) {
        stage.DrawSprite(sprite, x + shift.x, y + shift.y, 2, {}, source, settings.horizontalSymbolScale, settings.verticalSymbolScale);
    };
    if (name.empty() || name == "R1") return draw("M1");
    const MultiplierMain& flags = MainFlagsOf(game);
    if (flags.altFlag && !flags.justReturnedFromBonus && StartedMarked(game, reel, segment)) name += 'b';
    draw(name);
    // An empty activatorID differs from every index, so without an activator the drawing ends
    // here.
    if (index != flags.activatorID) return;
    for (const ReelCell& cell : ReelsOf(game).smartActivators)
        if (cell == ReelCell{reel, segment})
            stage.DrawMovie(Cat(name, "Smart", reel), x + settings.symbolAnimationOffset.x, y + settings.symbolAnimationOffset.y, 3,
                            settings.symbolAnimationScale.x, settings.symbolAnimationScale.y);
}

}  // namespace rw
