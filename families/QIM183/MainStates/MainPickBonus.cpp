// The climb pick on a screen of its own: nine covered cells beside two ladders of eleven levels. Each pick shows the host's
// next outcome: climb left, right or both (which deals a new tier), or Grobble, which ends it like a top level does. It pays
// the two ladders' current values. "pickBonusIntro" comes in from the finish act, "pickBonusTran" deals a tier and
// "pickBonusOutro" hands the pay to the win cycle.
#include <algorithm>
#include <vector>

#include "common/Library/Banners.h"
#include "common/Library/Color.h"
#include "common/Library/Easing.h"
#include "common/Library/Helper.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/Library/State.h"
#include "common/MainStates/AddState.h"
#include "common/MainUtility/MainCommonRender.h"
#include "common/MainUtility/MainDrawSymbols.h"
#include "common/MainUtility/MainGotoWinCycle.h"
#include "common/MetaGame.h"
#include "common/Platform.h"
#include "common/StageUtility.h"
#include "common/SystemText.h"
#include "families/QIM183/QIM183.h"
#include "host/Host.h"
#include "host/Keys.h"
#include "host/MetaGame.h"

namespace rw::QIM183 {

PickBonus& PickBonusOf(Game& game) {
    return game.Ext<PickBonus>();
}

namespace {

// The pick art is drawn from images of this size.
constexpr double ArtWidth = 160, ArtHeight = 272;
// The other cells of a tier fade in over this long, and the tier reset deals the new tier this long after it starts.
constexpr double FadeTime = 0.5, DealDelay = 0.5;
// A climb-both reveal gives up waiting for its climb movies after this long.
constexpr double ClimbBothLimit = 5.8;

double BridgeScale(Game& game) {
    const host::XBridge* const bridge = game.host.xBridge;
    return bridge && bridge->Enabled ? bridge->Scale : 1;
}

Point BackgroundPoint(Game& game) {
    const std::optional<PanelPoint>& at = ActiveSettings(game).background;
    return at ? Point{at->x, at->y} : Point{};
}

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

bool AtTop(const PickBonus& pick) {
    return pick.currentLeftLevel >= Levels || pick.currentRightLevel >= Levels;
}

std::optional<int> LatestOutcome(const PickBonus& pick) {
    if (!pick.currentPick) return std::nullopt;
    return pick.pickResults[*pick.currentPick];
}

host::Color Faded(double alpha) {
    return {.alpha = alpha, .red = 1, .green = 1, .blue = 1};
}

std::string OutcomeName(int outcome) {
    return Cat(outcome);
}

}  // namespace

Money ClimbPay(Game& game) {
    const PickBonus& pick = PickBonusOf(game);
    if (pick.leftAward.empty() || pick.rightAward.empty()) return {};
    return pick.leftAward[pick.currentLeftLevel].award + pick.rightAward[pick.currentRightLevel].award;
}

void InitPickBonus(Game& game) {
    PickBonus& pick = PickBonusOf(game);
    const Act& act = game.CurrentAct();
    pick.optionsList = act.optionsList;
    pick.pickedList = act.pickedList;
    pick.totalAward = {};
    if (pick.touchAreas.empty()) {
        const double scale = BridgeScale(game);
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
    pick.permutation = GetShuffle(game, PickCells);
    pick.currentPick.reset();
    pick.currentIndex = 1;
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

void BackgroundMedia(Game& game) {
    const Point at = BackgroundPoint(game);
    const int layer = BackgroundLayer(game);
    game.Stage->DrawMovie("PBBackground", at.x, at.y, layer, 1, 1, {}, nullptr, {});
    if (game.DigitalGlass) game.DigitalGlass->DrawMovie("PBBackgroundTop", at.x, at.y, game.Layer("Background"), 1, 1, {}, nullptr, {});
    if (game.Stage->MovieIsDone("PBBackground")) {
        game.Stage->RewindMovie("PBBackground");
        if (game.DigitalGlass) game.DigitalGlass->RewindMovie("PBBackgroundTop");
    }
}

void DisplayPicks(Game& game) {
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
            const double since = game.Now() - pick.revealTimer;
            const double alpha = since < FadeTime ? std::max(0.0, since / FadeTime) : 1;
            if (since < FadeTime)
                game.Stage->DrawMovie(loop, cell.x, cell.y, layer, cell.scaleX, cell.scaleY, Faded(1 - alpha), nullptr, {});
            game.Stage->DrawSprite(Cat("PBPickDim", OutcomeName(*result)), cell.x, cell.y, layer, Faded(alpha), nullptr, cell.scaleX,
                                   cell.scaleY, {});
        }
    }
}

namespace {

void DrawTopAward(Game& game) {
    const PickBonus& pick = PickBonusOf(game);
    const Tree top = game.LYT.Section("FEATURE.TOP_AWARD");
    const int layer = top.Int("Z");
    const double scale = BridgeScale(game);
    const auto draw = [&](std::string_view side) {
        game.Stage->DrawMovie("TopAward", top.Number(Cat(side, ".X")), top.Number(Cat(side, ".Y")), layer, scale, scale, {}, nullptr, {});
    };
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

void DrawLadder(Game& game, const Side& side) {
    PickBonus& pick = PickBonusOf(game);
    const List<PickBonus::Level>& ladder = pick.*side.ladder;
    const int level = pick.*side.level;
    if (ladder.empty()) return;
    const double scale = BridgeScale(game);
    if (pick.*side.levelUp) {
        const Point at = ladder[std::max(1, level - 1)].pos;
        game.Stage->DrawMovie(side.climb, at.x, at.y, PickLayer(game, "CLIMB"), game.LYT.Number("FEATURE.CLIMB_SCALE.X") * scale,
                              game.LYT.Number("FEATURE.CLIMB_SCALE.Y") * scale, {}, nullptr, {});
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
    if (game.LYT.Has("FEATURE.LEVEL_FONT")) {
        const Tree font = game.LYT.Section(Cat("FEATURE.LEVEL_FONT.", side.layout));
        game.Stage->DrawString("PBLitFont", text(level), font.Number("X"), font.Number("Y"), layer, Align::Center, {},
                               font.Number("SCALEX"), font.Number("SCALEY"), {});
        return;
    }
    for (int n = 2; n <= ladder.size(); ++n)
        game.Stage->DrawString(n == level ? "PBLitFont" : "PBDimFont", text(n), ladder[n].font.x, ladder[n].font.y, layer, side.align, {},
                               1, 1, {});
}

}  // namespace

void DisplayRewards(Game& game) {
    PickBonus& pick = PickBonusOf(game);
    game.BannerManager->Update();
    game.BannerManager->Draw();
    DrawTopAward(game);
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
    if ((!climbing && game.Stage->MovieIsDone("PBPickReveal")) ||
        (pick.levelUpLeft && pick.levelUpRight && game.Now() - pick.resetTimer > ClimbBothLimit))
        pick.revealing = false;
}

void DrawBaseGame(Game& game) {
    StageUtility& utility = game.Utility();
    utility.DrawSymbols();
    utility.CommonRender();
}

namespace {

// --- pickBonus ---

void GoToReveal(Game& game) {
    PickBonus& pick = PickBonusOf(game);
    const int outcome = *LatestOutcome(pick);
    game.Stage->RewindMovie("PBPickReveal");
    game.Stage->PlaySound(Cat("PBReveal", OutcomeName(outcome)), {});
    game.Stage->RewindMovie("PBClimbR");
    game.Stage->RewindMovie("PBClimbL");
    game.Utility().timer = game.Now();
    if (outcome == upleft) {
        ++pick.currentLeftLevel;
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
    pick.currentLeftLevel = std::min(pick.currentLeftLevel, Levels);
    pick.currentRightLevel = std::min(pick.currentRightLevel, Levels);
    if (AtTop(pick)) pick.touchEnabled = false;
    if (outcome == grobble) pick.levelUpLeft = pick.levelUpRight = false;
    pick.revealing = true;
}

// The host's next outcome. A list that runs out before the bonus has ended reads as Grobble, so the pick ends and reads
// nothing past it.
int NextOutcome(Game& game) {
    PickBonus& pick = PickBonusOf(game);
    const int* const index = pick.pickedList.Find(pick.currentIndex);
    const double* const value = index ? pick.optionsList.Find(*index + 1) : nullptr;
    if (!value) {
        game.Print("QIM183: the climb pick's list ends at pick {}; the pick ends there", pick.currentIndex);
        pick.ended = true;
        return grobble;
    }
    const int outcome = static_cast<int>(*value);
    if (outcome == upleft || outcome == upright || outcome == upboth) return outcome;
    return grobble;
}

void CheckTouchArea(Game& game) {
    PickBonus& pick = PickBonusOf(game);
    for (int i = 1; i <= pick.touchAreas.size(); ++i) {
        const PickBonus::Cell& cell = pick.touchAreas[i];
        const Area area{cell.x, cell.y, cell.width, cell.height, {}};
        if (!game.ButtonPressed(&area)) continue;
        if (pick.pickResults[i]) return;
        const int outcome = NextOutcome(game);
        pick.pickResults[i] = outcome;
        pick.chosenResults[i] = true;
        pick.currentPick = i;
        ++pick.currentIndex;
        if (outcome == grobble || outcome == upboth) pick.touchEnabled = false;
        GoToReveal(game);
        pick.revealed = false;
        game.Print("Go to Reveal!");
        return;
    }
}

void FillAllResults(Game& game) {
    PickBonus& pick = PickBonusOf(game);
    for (int i = 1; i <= PickCells; ++i) {
        if (pick.chosenResults[i]) continue;
        const double* const value = pick.optionsList.Find(PickCells * pick.currentTier + pick.permutation[i]);
        pick.pickResults[i] = value ? static_cast<int>(*value) : grobble;
    }
}

void DrawReveal(Game& game) {
    PickBonus& pick = PickBonusOf(game);
    if (!pick.currentPick) return;
    const PickBonus::Cell& cell = pick.touchAreas[*pick.currentPick];
    game.Stage->DrawMovie("PBPickReveal", cell.x, cell.y, PickLayer(game, "PICK_REVEAL"), cell.scaleX, cell.scaleY, {}, nullptr, {});
    const int outcome = LatestOutcome(pick).value_or(grobble);
    if (!pick.revealed && game.Now() - game.Utility().timer > game.LYT.Number("FEATURE.UPBOTH_REVEAL_TIMER")) {
        pick.revealed = true;
        if (outcome == upboth || outcome == grobble || pick.slammed || AtTop(pick)) {
            FillAllResults(game);
            pick.revealTimer = game.Now();
        }
    }
    if (game.Stage->MovieIsDone("PBPickReveal") || pick.slammed) pick.slammed = false;
}

std::string DeterminNextState(Game& game) {
    PickBonus& pick = PickBonusOf(game);
    const std::optional<int> outcome = LatestOutcome(pick);
    if (!outcome || pick.revealing) return "pickBonus";
    if (*outcome == grobble || AtTop(pick)) {
        pick.touchEnabled = false;
        game.Utility().timer = game.Now();
        return "pickBonusOutro";
    }
    if (*outcome == upboth) {
        pick.touchEnabled = false;
        game.Utility().timer = game.Now();
        game.Print("go to pickBonusTran");
        return "pickBonusTran";
    }
    return "pickBonus";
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
void DrawCheat(Game& game) {
    PickBonus& pick = PickBonusOf(game);
    const Act* const act = game.FindCurrentAct();
    if (!act || !act->choiceList) return;
    const std::string attribute = Cat("Tier", pick.currentTier + 1);
    const int layer = PickLayer(game, "CHEAT");
    for (int i = 1; i <= std::min(pick.touchAreas.size(), pick.permutation.size()); ++i) {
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

Ref<State> Loop(State& self) {
    Game& game = self.game;
    PickBonus& pick = PickBonusOf(game);
    BackgroundMedia(game);
    DisplayPicks(game);
    DisplayRewards(game);
    const std::string next = DeterminNextState(game);
    if (pick.touchEnabled) CheckTouchArea(game);
    if (pick.revealing) DrawReveal(game);
    if (game.Input->GetBufferedKey(KEY_H)) pick.cheat = !pick.cheat;
    if (pick.cheat) DrawCheat(game);
    return self.DeriveNextState(next == "pickBonus" ? "invalid" : next);
}

void LoopStart(State& self, State*) {
    Game& game = self.game;
    PickBonus& pick = PickBonusOf(game);
    for (const std::string_view movie : {"PBClimbL", "PBClimbR", "PBReset", "PBPickReveal"}) game.Stage->RewindMovie(movie);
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

// --- pickBonusIntro ---

void AnimatePickSymbols(Game& game) {
    StageUtility& utility = game.Utility();
    ForEachCell(utility.VisibleSymbols, [&](int reel, int segment, int symbol) {
        if (!game.Stage->CheckSymbolAttr(symbol, "PickBonus")) return;
        const std::string movie(game.Stage->GetSymbolName(symbol));
        const CellPoint& cell = ActiveSettings(game).Cell(reel, segment);
        game.Stage->DrawMovie(movie, cell.x, cell.y, game.Layer("SymbolAnimation"), 1, 1, {}, nullptr, {});
        RewindMovieCheck(*game.Stage, movie);
    });
}

void IntroStart(State& self, State*) {
    Game& game = self.game;
    StageUtility& utility = *game.MainUtility;
    utility.timer = game.Now();
    if (utility.UnderscoreVoice)
        game.Stage->StopVoice(utility.UnderscoreVoice);
    else
        game.Stage->StopSound("Underscore");
    utility.UnderscoreVoice = {};
    game.Slot->PlaySound("PBTransitionIntro", {});
    game.Slot->RewindMovie("PBTransitionIntro");
    game.Slot->RewindMovie("PBTransitionIntroTop");
    game.Stage->RewindMovie("BO2");
    Quillon(game, "OnTransitionStart", {game.LYT.IsTrue("PRESENTATION.SHOW_METER_IN_TRANSITION")});
}

Ref<State> Intro(State& self) {
    Game& game = self.game;
    game.Platform->UI->Update();
    const Point at = BackgroundPoint(game);
    const int layer = game.Layer("TransitionIntoBonus");
    game.TransitionPlaying = game.Slot->DrawMovie("PBTransitionIntro", at.x, at.y, layer, 1, 1, {}, nullptr, {});
    if (game.DigitalGlass) game.DigitalGlass->DrawMovie("PBTransitionIntroTop", at.x, at.y, layer, 1, 1, {}, nullptr, {});
    if (game.Now() - game.Utility().timer <= game.LYT.Number("FEATURE.PICK_INTRO_SWAP_TIMER")) {
        DrawBaseGame(game);
        AnimatePickSymbols(game);
    } else {
        BackgroundMedia(game);
        DisplayPicks(game);
        DisplayRewards(game);
        BannerManager& banners = *game.BannerManager;
        for (const std::string_view banner : {"LogoBanner", "3InitiatesBanner", "PBAwardedBanner", "Banner03"})
            banners.EnableBanner(banner, false);
        banners.EnableBanner("PickBanner1", true);
        banners.GoTo("PickBanner1", true);
    }
    return self.DeriveNextState(game.Slot->MovieIsDone("PBTransitionIntro") ? "pickBonus" : "invalid");
}

void IntroEnd(State& self, State*) {
    Game& game = self.game;
    BannerManager& banners = *game.BannerManager;
    banners.GoTo("PickBanner1", false);
    banners.EnableBanner("PickBanner1", true);
    banners.EnableBanner("PickBanner2", true);
    game.Stage->RewindMovie("BO2");
}

// --- pickBonusTran ---

void TranStart(State& self, State*) {
    Game& game = self.game;
    game.Stage->RewindMovie("PBReset");
    PickBonusOf(game).swap = false;
    PickBonusOf(game).tranStart = game.Now();
}

void DealTier(Game& game) {
    PickBonus& pick = PickBonusOf(game);
    ++pick.currentTier;
    pick.permutation = GetShuffle(game, PickCells);
    pick.currentPick.reset();
    pick.pickResults.assign(PickCells, std::nullopt);
    pick.chosenResults.assign(PickCells, false);
    pick.touchEnabled = true;
    pick.swap = true;
}

// The board is dealt again under the reset movie; the state leaves only once it has been, whatever the movie's length, since
// the pick loop would otherwise see the old climb-both pick and come straight back.
Ref<State> Tran(State& self) {
    Game& game = self.game;
    PickBonus& pick = PickBonusOf(game);
    BackgroundMedia(game);
    DisplayPicks(game);
    DisplayRewards(game);
    const Point at = BackgroundPoint(game);
    game.Stage->DrawMovie("PBReset", at.x, at.y, game.Layer("TransitionIntoBonus"), 1, 1, {}, nullptr, {});
    if (!game.Stage->IsSoundPlaying("PBReset")) game.Stage->PlaySound("PBReset", {});
    if (!pick.swap && game.Now() - pick.tranStart > DealDelay) DealTier(game);
    return self.DeriveNextState(pick.swap && game.Stage->MovieIsDone("PBReset") ? "pickBonus" : "invalid");
}

void TranEnd(State& self, State*) {
    PickBonusOf(self.game).touchEnabled = true;
}

// --- pickBonusOutro ---

struct OutroAssets {
    const char* overlay;
    const char* sound;
};

OutroAssets OutroFor(const PickBonus& pick) {
    const bool left = pick.currentLeftLevel >= Levels, right = pick.currentRightLevel >= Levels;
    if (left && right) return {"TranOverlayBoth", "PBTotalWin_Both"};
    if (left) return {"TranOverlayLeft", "PBTotalWin_Left"};
    if (right) return {"TranOverlayRight", "PBTotalWin_Right"};
    return {"TranOverlayNeither", "PBTotalWin_None"};
}

void OutroStart(State& self, State*) {
    Game& game = self.game;
    PickBonus& pick = PickBonusOf(game);
    game.Stage->StopSound("PBUnderscore");
    game.SystemText->Update->Clear("left");
    game.Utility().timer = pick.TransitionTimer = game.Now();
    game.Slot->PlaySound(OutroFor(pick).sound, {});
    BannerManager& banners = *game.BannerManager;
    for (const std::string_view banner : {"LogoBanner", "3InitiatesBanner", "Banner03"}) banners.EnableBanner(banner, true);
    for (const std::string_view banner : {"PBAwardedBanner", "PickBanner1", "PickBanner2"}) banners.EnableBanner(banner, false);
    banners.GoTo("LogoBanner", false);
    game.Slot->RewindMovie("BonusToMathscreen");
}

std::string PayText(Game& game, const Money& pay) {
    if (TournamentEnabled(game) && game.host.control) return game.host.control->MoneyFormat(pay.ToText(), "");
    return game.MONETARY_FORMAT(pay, false);
}

Ref<State> Outro(State& self) {
    Game& game = self.game;
    PickBonus& pick = PickBonusOf(game);
    pick.totalAward = ClimbPay(game);
    const Point at = BackgroundPoint(game);
    const int layer = game.Layer("TransitionIntoBonus");
    game.TransitionPlaying = game.Slot->DrawMovie("BonusToMathscreen", at.x, at.y, layer, 1, 1, {}, nullptr, {});
    if (game.DigitalGlass) game.DigitalGlass->DrawMovie("BonusToMathscreenTop", at.x, at.y, layer, 1, 1, {}, nullptr, {});
    const Tree fade = game.LYT.Section("FEATURE.PICK_OUTRO");
    const double alpha =
        EaseFade(game, game.LYT.Text("PRESENTATION.EASING_FUNCTION.TRANSITION_FADE_TEXT"), fade.Number("FADEIN"),
                 fade.Number("FADEIN_DURATION"), fade.Number("FADEOUT"), fade.Number("FADEOUT_DURATION"), pick.TransitionTimer);
    game.Slot->DrawString("PBTotalWinFont", PayText(game, pick.totalAward), game.LYT.Number("FEATURE.PICK_BONUS_TOTAL_WIN.X"),
                          game.LYT.Number("FEATURE.PICK_BONUS_TOTAL_WIN.Y"), layer, Align::Center, Faded(alpha), 1, 1, {});
    game.Slot->DrawMovie(OutroFor(pick).overlay, 0, 0, layer, 1, 1, {}, nullptr, {});
    if (game.Now() - pick.TransitionTimer < FadeTime) {
        game.Platform->UI->Update();
        BackgroundMedia(game);
        DisplayPicks(game);
        DisplayRewards(game);
    } else {
        DrawBaseGame(game);
    }
    if (!game.Slot->MovieIsDone("BonusToMathscreen")) return self.DeriveNextState("invalid");
    MysteryOf(game).returnFromPick = true;
    (*game.Utility().GoToWinCycle)();
    return self.DeriveNextState("winCycle");
}

void OutroEnd(State& self, State*) {
    Game& game = self.game;
    game.Stage->UnloadPickAssets();
    Quillon(game, "OnTransitionEnd");
}

double BetMultiplier(Game& game) {
    return game.MainUtility->GetBetMultiplier();
}

void Load(Game& game) {
    PickBonus& pick = PickBonusOf(game);
    pick.GetBetMultiplier = BetMultiplier;
    AddMainState(game, "pickBonusIntro", Intro, IntroStart, IntroEnd);
    AddMainState(game, "pickBonus", Loop, LoopStart);
    AddMainState(game, "pickBonusTran", Tran, TranStart, TranEnd);
    AddMainState(game, "pickBonusOutro", Outro, OutroStart, OutroEnd);
    game.PickTargets.Wrap(OfferCells);
}

const Module module{"MainStates/MainPickBonus", Load};

}  // namespace
}  // namespace rw::QIM183
