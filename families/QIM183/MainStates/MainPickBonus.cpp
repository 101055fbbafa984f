// The climb pick on a screen of its own: nine covered cells beside two ladders of eleven levels. Each pick shows the host's
// next outcome: climb left, right or both (which deals a new tier), or Grobble, which ends it like a top level does. It pays
// the two ladders' current values. This module holds the pick's record, its set-up and its loop "pickBonus", whose first
// three members draw the screen for the intro, the tier reset and the outro as well; those three states have modules of
// their own.
#include <algorithm>
#include <vector>

#include "common/Library/Banners.h"
#include "common/Library/Color.h"
#include "common/Library/Helper.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/Library/State.h"
#include "common/Library/Symbol.h"
#include "common/MainStates/AddState.h"
#include "common/StageUtility.h"
#include "families/QIM183/QIM183.h"
#include "host/Host.h"
#include "host/Keys.h"

namespace rw::QIM183 {

// The record hangs on the game and not on a state, so the loop, OfferCells and ClimbPay all work
// on one copy, which lasts from one entry of the loop to the next.
PickBonus& PickBonusOf(Game& game) {
    return game.Ext<PickBonus>();
}

// The name must be the one under which Load registers the loop.
PickBonusLoop& PickBonusLoopOf(Game& game) {
    return *game.MainStates.Slot<PickBonusLoop>("pickBonus");
}

// The pay is the sum of one entry from each ladder: with the left at level 3 and the right at
// level 2 it is leftAward[3] plus rightAward[2]. Both sides start at level 1, so a pick that ends
// on its first Grobble still has the two level 1 values to pay.
Money ClimbPay(Game& game) {
    const PickBonus& pick = PickBonusOf(game);
    // Until InitPickBonus has built the ladders there is no level to read, and the pay is zero.
    if (pick.leftAward.empty() || pick.rightAward.empty()) return {};
    return pick.leftAward[pick.currentLeftLevel].award + pick.rightAward[pick.currentRightLevel].award;
}

namespace {

// The pick art is drawn from images of this size.
constexpr double ArtWidth = 160, ArtHeight = 272;
// The other cells of a tier fade in over this long.
constexpr double FadeTime = 0.5;
// A climb-both reveal gives up waiting for its climb movies after this long.
constexpr double ClimbBothLimit = 5.8;

// The presence of z is tested and not its value, so a panel that sets z to 0 gets layer 0 and not
// the layout's background layer.
int BackgroundLayer(Game& game) {
    const std::optional<PanelPoint>& at = ActiveSettings(game).background;
    return at && at->z ? *at->z : game.Layer("Background");
}

int PickLayer(Game& game, std::string_view name) {
    return game.LYT.Int(Cat("FEATURE.PICK_BONUS_LAYERS.", name));
}

bool Released(Game& game) {
    return game.Input->GetMouseButtonReleased(MOUSE_LEFT);
}

// One ladder at its top is enough to end the climb; the other may stand at any level.
bool AtTop(const PickBonus& pick) {
    return pick.currentLeftLevel >= Levels || pick.currentRightLevel >= Levels;
}

// currentPick holds the number of the touched cell, not the order of the pick, so it indexes
// pickResults directly. There is no outcome before the first pick.
std::optional<int> LatestOutcome(const PickBonus& pick) {
    if (!pick.currentPick) return std::nullopt;
    return pick.pickResults[*pick.currentPick];
}

// The outcome's number is itself the last part of the movie, sprite and sound names, so the host's
// outcome values and the asset names must stay in step.
std::string OutcomeName(int outcome) {
    return Cat(outcome);
}

// --- the record ---

void InitPickBonus(Game& game) {
    // Prepares a whole new pick, and must run before the loop does: the loop indexes the result
    // lists, the permutation and the ladders without checking that they have been filled.
    PickBonus& pick = PickBonusOf(game);
    const Act& act = game.CurrentAct();
    pick.optionsList = act.optionsList;
    pick.pickedList = act.pickedList;
    pick.totalAward = {};
    // The cells come from the layout and do not change with the bet, so they are built on the
    // first entry and kept. The scale fits the art to the cell: a cell 80 wide and 136 high gives
    // 0.5 on both axes, times the bridge scale. The touch width and height stay unscaled.
    if (pick.touchAreas.empty()) {
        const double scale = XBridgeScale(game);
        for (int n = 1; n <= PickCells; ++n) {
            const Tree cell = game.LYT.Section(Cat("FEATURE.PICK", n));
            const double width = cell.Number("WIDTH"), height = cell.Number("HEIGHT");
            pick.touchAreas.push_back({.x = cell.Number("X"),
                                       .y = cell.Number("Y"),
                                       .width = width,
                                       .height = height,
                                       .scaleX = width / ArtWidth * scale,
                                       .scaleY = height / ArtHeight * scale});
        }
    }
    // Unlike the cells, the ladders are rebuilt on each entry, because their awards carry the bet
    // multiplier of the moment. Both sides get the same award at the same level and differ just in
    // their places on the screen.
    const Money multiplier = Money::FromNumber(pick.GetBetMultiplier());
    pick.leftAward.clear();
    pick.rightAward.clear();
    for (int n = 1; n <= Levels; ++n) {
        const Money award = Money::FromNumber(pick.awards[n]) * multiplier;
        for (const auto& [side, ladder] : {std::pair{"LEFT", &pick.leftAward}, std::pair{"RIGHT", &pick.rightAward}}) {
            const Tree level = game.LYT.Section(Cat("FEATURE.LEVEL", n, ".", side));
            ladder->push_back(
                {.pos = {level.Number("X"), level.Number("Y")}, .font = {level.Number("FONTX"), level.Number("FONTY")}, .award = award});
        }
    }
    pick.pickResults.assign(PickCells, std::nullopt);
    pick.chosenResults.assign(PickCells, false);
    // The permutation gives each cell a different entry of the tier, from 1 to PickCells, for the
    // reveal at the tier's end. What a pick itself yields comes from pickedList and does not
    // depend on it.
    pick.permutation = GetShuffle(game, PickCells);
    pick.currentPick.reset();
    pick.currentIndex = 1;
    // The tier counts from 0 because FillAllResults multiplies by it, while the levels and the
    // pick index count from 1 like the lists that they index.
    pick.currentTier = 0;
    pick.currentLeftLevel = pick.currentRightLevel = 1;
    pick.levelUpLeft = pick.levelUpRight = false;
    pick.touchEnabled = true;
    pick.cheat = false;
    pick.ended = false;
    for (const std::string_view movie : {"PBBackground", "PBBackgroundTop", "PBClimbLoopL", "PBClimbLoopR"}) game.Stage->RewindMovie(movie);
    for (int n = 1; n <= PickCells; ++n) game.Stage->RewindMovie(Cat("PBPickLoop", n));
    for (const std::string_view movie : {"PBTransitionIntro", "PBTransitionIntroTop", "BonusToMathscreen", "BonusToMathscreenTop",
                                         "TranOverlayLeft", "TranOverlayRight", "TranOverlayBoth", "TranOverlayNeither"})
        game.Slot->RewindMovie(movie);
    game.Stage->LoadPickAssets();
}

// No reference to a played act is kept: a second entry in one spin is kept out by `returnFromPick`.
bool PickedBonusForCurrentAct(Game&) {
    return false;
}

// The multiplier is read from the main stage's utility, whichever stage is current. InitPickBonus
// reaches it through the record's member, so replacing that member changes the ladders' awards.
double BetMultiplier(Game& game) {
    return game.MainUtility->GetBetMultiplier();
}

// --- the screen ---

void BackgroundMedia(PickBonusLoop& self) {
    Game& game = self.game;
    const Point at = BackgroundPoint(game);
    const int layer = BackgroundLayer(game);
    game.Stage->DrawMovie("PBBackground", at.x, at.y, layer, 1, 1, {}, nullptr, {});
    // The upper display's half takes the layout's background layer; a z set for the panel applies
    // to the main screen alone.
    if (game.DigitalGlass) game.DigitalGlass->DrawMovie("PBBackgroundTop", at.x, at.y, game.Layer("Background"), 1, 1, {}, nullptr, {});
    // The main movie's end rewinds both halves, which keeps the two displays in step.
    if (game.Stage->MovieIsDone("PBBackground")) {
        game.Stage->RewindMovie("PBBackground");
        if (game.DigitalGlass) game.DigitalGlass->RewindMovie("PBBackgroundTop");
    }
}

// Each cell is in one of three conditions: no result yet, and it plays its covered loop; picked by
// the player, and it shows the bright outcome; or filled in at the tier's end, and it fades from
// the loop to the dim outcome.
void DisplayPicks(PickBonusLoop& self) {
    Game& game = self.game;
    PickBonus& pick = PickBonusOf(game);
    const int layer = PickLayer(game, "PICK_LOOP");
    for (int i = 1; i <= pick.touchAreas.size(); ++i) {
        const PickBonus::Cell& cell = pick.touchAreas[i];
        const std::optional<int> result = pick.pickResults.ValueOr(i, std::nullopt);
        const std::string loop = Cat("PBPickLoop", i);
        if (!result) {
            game.Stage->DrawMovie(loop, cell.x, cell.y, layer, cell.scaleX, cell.scaleY, {}, nullptr, {});
            RewindMovieCheck(*game.Stage, loop);
        } else if (pick.chosenResults[i]) {
            game.Stage->DrawSprite(Cat("PBPick", OutcomeName(*result)), cell.x, cell.y, layer, Faded(1), nullptr, cell.scaleX, cell.scaleY,
                                   {});
        } else {
            // The two drawings cross-fade: 0.2 seconds after the fill the dim sprite has alpha 0.2
            // / 0.5 = 0.4 and the loop 0.6. From 0.5 seconds on the loop is no longer drawn.
            const double since = game.Now() - pick.revealTimer;
            const double alpha = since < FadeTime ? std::max(0.0, since / FadeTime) : 1;
            if (since < FadeTime)
                game.Stage->DrawMovie(loop, cell.x, cell.y, layer, cell.scaleX, cell.scaleY, Faded(1 - alpha), nullptr, {});
            game.Stage->DrawSprite(Cat("PBPickDim", OutcomeName(*result)), cell.x, cell.y, layer, Faded(alpha), nullptr, cell.scaleX,
                                   cell.scaleY, {});
        }
    }
}

void DrawTopAward(Game& game) {
    const PickBonus& pick = PickBonusOf(game);
    const Tree top = game.LYT.Section("FEATURE.TOP_AWARD");
    const int layer = top.Int("Z");
    const double scale = XBridgeScale(game);
    const auto draw = [&](std::string_view side) {
        game.Stage->DrawMovie("TopAward", top.Number(Cat(side, ".X")), top.Number(Cat(side, ".Y")), layer, scale, scale, {}, nullptr, {});
    };
    // This runs on each frame while a ladder is at its top, so a sound that is still playing is
    // left alone and starts again only after it has ended.
    const auto start = [&](std::string_view sound) {
        if (!game.Stage->IsSoundPlaying(sound)) game.Stage->PlaySound(sound, {});
    };
    const bool left = pick.currentLeftLevel >= Levels, right = pick.currentRightLevel >= Levels;
    if (left && right) {
        draw("LEFT");
        draw("RIGHT");
        start("TopAwardBoth");
    } else if (left) {
        draw("LEFT");
        start("TopAward");
    }
    if (right) {
        draw("RIGHT");
        start("TopAward");
    }
    RewindMovieCheck(*game.Stage, "TopAward");
}

// What differs between the two ladders. The pointers to members let DrawLadder read and change
// either side's fields of the record with one body. The climb name serves for the movie and for
// its sound, which GoToReveal starts and DrawLadder stops.
struct Side {
    const char* climb;
    const char* marker;
    List<PickBonus::Level> PickBonus::*ladder;
    int PickBonus::*level;
    bool PickBonus::*levelUp;
    const char* layout;
    Align align;
};
constexpr Side LeftSide{"PBClimbL", "PBClimbLoopL", &PickBonus::leftAward, &PickBonus::currentLeftLevel, &PickBonus::levelUpLeft,
                        "LEFT",     Align::Right};
constexpr Side RightSide{"PBClimbR", "PBClimbLoopR", &PickBonus::rightAward, &PickBonus::currentRightLevel, &PickBonus::levelUpRight,
                         "RIGHT",    Align::Left};

// Draws one side as a climb, or as the marker resting at the current level, and then the award
// text. It also ends the climb: clearing levelUp here is what lets DisplayRewards see that the
// reveal is over.
void DrawLadder(Game& game, const Side& side) {
    PickBonus& pick = PickBonusOf(game);
    const List<PickBonus::Level>& ladder = pick.*side.ladder;
    const int level = pick.*side.level;
    if (ladder.empty()) return;
    const double scale = XBridgeScale(game);
    if (pick.*side.levelUp) {
        // GoToReveal has already raised the level, so the climb movie starts from the level below:
        // a climb from 4 to 5 finds the level at 5 and draws at ladder[4].
        const Point at = ladder[std::max(1, level - 1)].pos;
        game.Stage->DrawMovie(side.climb, at.x, at.y, PickLayer(game, "CLIMB"), game.LYT.Number("FEATURE.CLIMB_SCALE.X") * scale,
                              game.LYT.Number("FEATURE.CLIMB_SCALE.Y") * scale, {}, nullptr, {});
        // A slam ends the climb on this frame without waiting for the movie. Both sound names are
        // stopped because a climb-both plays the shared sound in place of the side's own. The
        // marker is rewound so that it starts afresh at the new level on the next frame.
        if (game.Stage->MovieIsDone(side.climb) || pick.slammed) {
            pick.*side.levelUp = false;
            game.Stage->StopSound(side.climb);
            game.Stage->StopSound("PBClimbBoth");
            game.Stage->RewindMovie(side.marker);
        }
    } else if (pick.totalAward == Money()) {
        const Point at = ladder[level].pos;
        game.Stage->DrawMovie(side.marker, at.x, at.y, PickLayer(game, "CLIMB"), scale, scale, {}, nullptr, {});
        RewindMovieCheck(*game.Stage, side.marker);
    }
    const int layer = PickLayer(game, "AWARD");
    const auto text = [&](int n) { return game.SOCIAL_CONCISE_FORMAT(ladder[n].award, 5, true, true, false); };
    // A layout with LEVEL_FONT shows one value for each side, that of the current level, at a
    // fixed place, and the ladder's own text positions go unused.
    if (game.LYT.Has("FEATURE.LEVEL_FONT")) {
        const Tree font = game.LYT.Section(Cat("FEATURE.LEVEL_FONT.", side.layout));
        game.Stage->DrawString("PBLitFont", text(level), font.Number("X"), font.Number("Y"), layer, Align::Center, {},
                               font.Number("SCALEX"), font.Number("SCALEY"), {});
        return;
    }
    // The text starts at level 2, so the starting level has no value on the ladder although
    // ClimbPay counts it.
    for (int n = 2; n <= ladder.size(); ++n)
        game.Stage->DrawString(n == level ? "PBLitFont" : "PBDimFont", text(n), ladder[n].font.x, ladder[n].font.y, layer, side.align, {},
                               1, 1, {});
}

// Besides drawing, this decides when a reveal is over. The slam checks come before the ladders so
// that both drop their climbs on the same frame, and the end check comes after them so that a
// climb that has just ended counts at once.
void DisplayRewards(PickBonusLoop& self) {
    Game& game = self.game;
    PickBonus& pick = PickBonusOf(game);
    game.BannerManager->Update();
    game.BannerManager->Draw();
    DrawTopAward(game);
    // The utility's timer was started by the pick in GoToReveal, so the cut-off limits the last
    // climb's whole presentation, counted from the touch.
    if (AtTop(pick) && game.Now() - game.Utility().timer > game.LYT.Number("FEATURE.LAST_CLIMB_CUT_OFF")) {
        pick.slammed = true;
        pick.revealing = false;
    } else if (pick.levelUpLeft && pick.levelUpRight && !pick.touchEnabled && Released(game)) {
        pick.slammed = true;
        pick.revealing = false;
    }
    DrawLadder(game, LeftSide);
    DrawLadder(game, RightSide);
    const bool climbing = pick.levelUpLeft || pick.levelUpRight;
    // A single climb is over when its climb movie and the reveal movie have both ended; a Grobble
    // has no climb and waits for the reveal movie alone. A climb-both whose flags are still up is
    // released by the time limit.
    if ((!climbing && game.Stage->MovieIsDone("PBPickReveal")) ||
        (pick.levelUpLeft && pick.levelUpRight && game.Now() - pick.resetTimer > ClimbBothLimit))
        pick.revealing = false;
}

// --- the picks ---

void GoToReveal(PickBonusLoop& self) {
    Game& game = self.game;
    PickBonus& pick = PickBonusOf(game);
    const int outcome = *LatestOutcome(pick);
    game.Stage->RewindMovie("PBPickReveal");
    game.Stage->PlaySound(Cat("PBReveal", OutcomeName(outcome)), {});
    game.Stage->RewindMovie("PBClimbR");
    game.Stage->RewindMovie("PBClimbL");
    game.Utility().timer = game.Now();
    if (outcome == upleft) {
        ++pick.currentLeftLevel;
        // The other side's flag is cleared because a new pick may come while that side is still
        // climbing. Its level has already been raised, so only the rest of its movie is lost.
        pick.levelUpLeft = true;
        pick.levelUpRight = false;
        game.Stage->PlaySound("PBClimbL", {});
    } else if (outcome == upright) {
        ++pick.currentRightLevel;
        pick.levelUpRight = true;
        pick.levelUpLeft = false;
        game.Stage->PlaySound("PBClimbR", {});
    } else if (outcome == upboth) {
        ++pick.currentLeftLevel;
        ++pick.currentRightLevel;
        pick.levelUpLeft = pick.levelUpRight = true;
        game.Stage->PlaySound("PBClimbBoth", {});
        pick.resetTimer = game.Now();
    }
    // The levels index the ladders, so they must not pass the last entry.
    pick.currentLeftLevel = std::min(pick.currentLeftLevel, Levels);
    pick.currentRightLevel = std::min(pick.currentRightLevel, Levels);
    // A single climb leaves touches on, except here: a climb from level 10 to 11 ends the bonus
    // and must take no further pick.
    if (AtTop(pick)) pick.touchEnabled = false;
    if (outcome == grobble) pick.levelUpLeft = pick.levelUpRight = false;
    pick.revealing = true;
}

// The host's next outcome. A list that runs out before the bonus has ended reads as Grobble, so the pick ends and reads
// nothing past it.
int NextOutcome(Game& game) {
    PickBonus& pick = PickBonusOf(game);
    const int* const index = pick.pickedList.Find(pick.currentIndex);
    // The host's pick entries count from 0 and the list here from 1: an entry of 7 reads
    // optionsList[8].
    const double* const value = index ? pick.optionsList.Find(*index + 1) : nullptr;
    if (!value) {
        game.Print("QIM183: the climb pick's list ends at pick {}; the pick ends there", pick.currentIndex);
        pick.ended = true;
        return grobble;
    }
    const int outcome = static_cast<int>(*value);
    // A value that is none of the three climbs counts as Grobble, so the loop always gets an
    // outcome that it can act on.
    if (outcome == upleft || outcome == upright || outcome == upboth) return outcome;
    return grobble;
}

// Takes at most one pick a call. A touch on a cell that already has a result changes nothing and
// uses up none of the host's outcomes.
void CheckTouchArea(PickBonusLoop& self) {
    Game& game = self.game;
    PickBonus& pick = PickBonusOf(game);
    for (int i = 1; i <= pick.touchAreas.size(); ++i) {
        const PickBonus::Cell& cell = pick.touchAreas[i];
        const Area area{cell.x, cell.y, cell.width, cell.height, {}};
        if (!game.ButtonPressed(&area)) continue;
        if (pick.pickResults[i]) return;
        // The outcome must be read before currentIndex moves on, and the cell's result and
        // currentPick must be stored before GoToReveal, which reads them back.
        const int outcome = NextOutcome(game);
        pick.pickResults[i] = outcome;
        pick.chosenResults[i] = true;
        pick.currentPick = i;
        ++pick.currentIndex;
        // Grobble and climb-both end the tier, so the remaining cells close at once, before their
        // reveal has played.
        if (outcome == grobble || outcome == upboth) pick.touchEnabled = false;
        self.GoToReveal();
        pick.revealed = false;
        game.Print("Go to Reveal!");
        return;
    }
}

// Gives the cells that the player left covered their outcomes from this tier's block of the
// options list. In tier 1, the second, a cell whose permutation is 4 reads entry 9 * 1 + 4 = 13.
// An entry that the list lacks shows as Grobble, and picked cells keep what they showed.
void FillAllResults(PickBonusLoop& self) {
    PickBonus& pick = PickBonusOf(self.game);
    for (int i = 1; i <= PickCells; ++i) {
        if (pick.chosenResults[i]) continue;
        const double* const value = pick.optionsList.Find(PickCells * pick.currentTier + pick.permutation[i]);
        pick.pickResults[i] = value ? static_cast<int>(*value) : grobble;
    }
}

void DrawReveal(PickBonusLoop& self) {
    Game& game = self.game;
    PickBonus& pick = PickBonusOf(game);
    if (!pick.currentPick) return;
    const PickBonus::Cell& cell = pick.touchAreas[*pick.currentPick];
    game.Stage->DrawMovie("PBPickReveal", cell.x, cell.y, PickLayer(game, "PICK_REVEAL"), cell.scaleX, cell.scaleY, {}, nullptr, {});
    const int outcome = LatestOutcome(pick).value_or(grobble);
    // The revealed flag makes this happen once for each pick, after the layout's delay. The other
    // cells are filled in only when the tier is over: a filled cell no longer takes a touch, so
    // filling them after a single climb would end the picking.
    if (!pick.revealed && game.Now() - game.Utility().timer > game.LYT.Number("FEATURE.UPBOTH_REVEAL_TIMER")) {
        pick.revealed = true;
        if (outcome == upboth || outcome == grobble || pick.slammed || AtTop(pick)) {
            self.FillAllResults();
            // The fade in DisplayPicks counts from here, so the time is set together with the
            // fill.
            pick.revealTimer = game.Now();
        }
    }
    if (game.Stage->MovieIsDone("PBPickReveal") || pick.slammed) pick.slammed = false;
}

// The loop stays while no pick has been made or a reveal is running. Since the latest outcome
// decides, whatever deals a new tier must clear currentPick or its result before the loop runs
// again; otherwise an old climb-both would lead straight out again.
std::string DeterminNextState(PickBonusLoop& self) {
    Game& game = self.game;
    PickBonus& pick = PickBonusOf(game);
    const std::optional<int> outcome = LatestOutcome(pick);
    if (!outcome || pick.revealing) return self.Name;
    // The top is tested before climb-both, so a climb-both from levels 10 and 6 to 11 and 7 goes
    // to the outro and deals no new tier.
    if (*outcome == grobble || AtTop(pick)) {
        pick.touchEnabled = false;
        game.Utility().timer = game.Now();
        return "pickBonusOutro";
    }
    if (*outcome == upboth) {
        pick.touchEnabled = false;
        // The shared timer now counts from the decision to leave, no longer from the pick.
        game.Utility().timer = game.Now();
        game.Print("go to pickBonusTran");
        return "pickBonusTran";
    }
    return self.Name;
}

// An attribute of a choice, from 0, of the host's developer choice list; none where the host keeps no list or the list
// lacks the entry.
const std::string* GetChoiceAttrAtIndex(const Act& act, int choice, std::string_view attribute) {
    if (!act.choiceList || choice < 0 || choice >= static_cast<int>(act.choiceList->size())) return nullptr;
    const auto& attributes = (*act.choiceList)[choice];
    const auto found = attributes.find(attribute);
    return found == attributes.end() ? nullptr : &found->second;
}

// Over each cell, the outcome that the host's developer choice list holds for it on this tier: what the end-of-tier reveal
// shows there.
void DrawCheat(PickBonusLoop& self) {
    Game& game = self.game;
    PickBonus& pick = PickBonusOf(game);
    const Act* const act = game.FindCurrentAct();
    if (!act || !act->choiceList) return;
    // The record's tier counts from 0 and the attribute names from 1, so tier 0 reads "Tier1".
    const std::string attribute = Cat("Tier", pick.currentTier + 1);
    const int layer = PickLayer(game, "CHEAT");
    for (int i = 1; i <= std::min(pick.touchAreas.size(), pick.permutation.size()); ++i) {
        // The same permutation as in FillAllResults picks the entry, less one because choices
        // count from 0: permutation 4 with an offset of 0 reads choice 3.
        const std::string* const value = GetChoiceAttrAtIndex(*act, pick.permutation[i] - 1 + pick.ccloffset, attribute);
        if (!value) continue;
        const std::optional<double> outcome = ParseNumber(*value);
        const char* name = !outcome              ? nullptr
                           : *outcome == grobble ? "Grobble"
                           : *outcome == upleft  ? "UpLeft"
                           : *outcome == upright ? "UpRight"
                           : *outcome == upboth  ? "UpBoth"
                                                 : nullptr;
        if (!name) continue;
        const PickBonus::Cell& cell = pick.touchAreas[i];
        game.Slot->DrawString("Message", name, cell.x, cell.y, layer, Align::Left, {}, 1, 1);
    }
}

// --- the state ---

Ref<State> Loop(PickBonusLoop& self) {
    Game& game = self.game;
    PickBonus& pick = PickBonusOf(game);
    self.BackgroundMedia();
    self.DisplayPicks();
    self.DisplayRewards();
    const std::string next = self.DeterminNextState();
    if (pick.touchEnabled) self.CheckTouchArea();
    if (pick.revealing) self.DrawReveal();
    if (game.Input->GetBufferedKey(KEY_H)) pick.cheat = !pick.cheat;
    if (pick.cheat) self.DrawCheat();
    // A stay is passed on as "invalid" and not as the loop's own name.
    return self.DeriveNextState(next == self.Name ? "invalid" : next);
}

// Runs on each entry of the loop, so it resets just what one tier needs; levels, tier, results and
// the pick index are left as they are.
void LoopStart(PickBonusLoop& self, State*) {
    Game& game = self.game;
    PickBonus& pick = PickBonusOf(game);
    for (const std::string_view movie : {"PBClimbL", "PBClimbR", "PBReset", "PBPickReveal"}) game.Stage->RewindMovie(movie);
    // The music carries on where it is already playing, so entering the loop again does not
    // restart it.
    if (!game.Stage->IsSoundPlaying("PBUnderscore")) game.Stage->PlaySound("PBUnderscore", "loop");
    pick.touchEnabled = true;
    pick.revealing = false;
}

// The covered cells are where a touch may land while the loop takes picks.
std::vector<Area> OfferCells(Previous<&Game::PickTargets> previous, Game& game) {
    std::vector<Area> targets = previous(game);
    if (!IsNamed(game.CurrentState().get(), "pickBonus")) return targets;
    const PickBonus& pick = PickBonusOf(game);
    if (!pick.touchEnabled) return targets;
    for (int i = 1; i <= pick.touchAreas.size(); ++i)
        if (!pick.pickResults.ValueOr(i, std::nullopt))
            targets.push_back({pick.touchAreas[i].x, pick.touchAreas[i].y, pick.touchAreas[i].width, pick.touchAreas[i].height, {}});
    return targets;
}

// The steps are set as members, and the loop calls them through those members, so a later module
// can replace one step without touching the frame. The three companion states are loaded last,
// when the loop and its drawing members are in place.
void Load(Game& game) {
    PickBonus& pick = PickBonusOf(game);
    pick.InitPickBonus = InitPickBonus;
    pick.PickedBonusForCurrentAct = PickedBonusForCurrentAct;
    pick.GetBetMultiplier = BetMultiplier;
    const Ref<PickBonusLoop> loop = AddMainState<PickBonusLoop>(game, "pickBonus");
    loop->exec = Loop;
    loop->OnStateStart = LoopStart;
    loop->BackgroundMedia = BackgroundMedia;
    loop->DisplayPicks = DisplayPicks;
    loop->DisplayRewards = DisplayRewards;
    loop->DeterminNextState = DeterminNextState;
    loop->CheckTouchArea = CheckTouchArea;
    loop->GoToReveal = GoToReveal;
    loop->DrawReveal = DrawReveal;
    loop->FillAllResults = FillAllResults;
    loop->DrawCheat = DrawCheat;
    game.PickTargets.Wrap(OfferCells);
    game.Load({"MainStates/MainPickBonusIntro", "MainStates/MainPickBonusTran", "MainStates/MainPickBonusOutro"});
}

// The family's start-up loads this module by this very name, so the two strings must agree.
const Module module{"MainStates/MainPickBonus", Load};

}  // namespace
}  // namespace rw::QIM183
