// The pick of the free games, on the reels: the middle reels' cells turn into covered picks, three picks show the host's
// free-game counts, the host evaluates the act again, and the rest of the cells fill from the options before the outro,
// "pickFGBonusOutro", leads into the bonus. This module holds the pick's record and its loop "pickFGBonusLoop".
#include <algorithm>
#include <vector>

#include "common/Library/Banners.h"
#include "common/Library/Helper.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/Library/State.h"
#include "common/Library/Symbol.h"
#include "common/Library/VisibleSymbolAttr.h"
#include "common/MainStates/AddState.h"
#include "common/MainUtility/MainCommonRender.h"
#include "common/MainUtility/MainDrawSymbols.h"
#include "common/MainUtility/MainGotoWinCycle.h"
#include "common/MainUtility/MainParseAwards.h"
#include "common/StageUtility.h"
#include "families/QIM183/QIM183.h"
#include "host/Keys.h"

namespace rw::QIM183 {

FGBonusPick& FGBonusPickOf(Game& game) {
    return game.Ext<FGBonusPick>();
}

PickFGBonusLoop& PickFGBonusLoopOf(Game& game) {
    return *game.MainStates.Slot<PickFGBonusLoop>("pickFGBonusLoop");
}

// Row by row over reels 2, 3 and 4.
int FGCellReel(int cell) {
    return (cell - 1) % 3 + 2;
}
int FGCellSegment(int cell) {
    return (cell - 1) / 3 + 1;
}

int FGLayer(Game& game, std::string_view name) {
    return game.LYT.Int(Cat("FEATURE.PICK_FG_LAYERS.", name));
}

void DrawFGFrame(Game& game, const FGBonusPick::Cell& cell) {
    const Settings& settings = ActiveSettings(game);
    const double scale = XBridgeScale(game);
    game.Stage->DrawSprite("FGFrame", cell.x, cell.y, FGLayer(game, "PICK_REVEALED"), {}, nullptr, settings.horizontalSymbolScale * scale,
                           settings.verticalSymbolScale * scale, {});
}

void DrawFGValue(Game& game, const FGBonusPick::Cell& cell, double value, bool lit) {
    const Point offset = PickFGBonusLoopOf(game).PickFontOffset;
    game.Stage->DrawString(lit ? "FGFrameFontLit" : "FGFrameFontDim", Cat(static_cast<int>(value)), cell.x + offset.x, cell.y + offset.y,
                           FGLayer(game, "PICK_REVEALED"), Align::Center, {}, 1, 1, {});
}

// The transition that takes the act to its next stage; empty when it has none, or the lookup names none for it.
std::string TransitionOut(Game& game, const Act& act) {
    return act.nextStageKey ? game.TransitionLookup(game.StageName(), *act.nextStageKey) : std::string();
}

namespace {

// The three middle reels of three rows hold nine cells; more options than that have nowhere to show.
constexpr int MostCells = 9;
// A picked value is written this long after its pick, over its reveal movie.
constexpr double ValueDelay = 0.625;

void BackgroundMedia(PickFGBonusLoop&) {}

void InitTouchArea(PickFGBonusLoop& self) {
    Game& game = self.game;
    FGBonusPick& pick = FGBonusPickOf(game);
    const int cells = std::min(pick.totalOptions, MostCells);
    // Built once, and again only for an act that offers another number of options.
    if (pick.touchAreas.size() == cells) return;
    pick.touchAreas.clear();
    const Settings& settings = ActiveSettings(game);
    for (int i = 1; i <= cells; ++i) {
        const int reel = FGCellReel(i), segment = FGCellSegment(i);
        const CellPoint& at = settings.Cell(reel, segment);
        pick.touchAreas.push_back({at.x, at.y, settings.symbolWidth, settings.symbolHeight, reel, segment});
    }
}

void DrawMovieAt(Game& game, std::string_view movie, std::string_view properties, const FGBonusPick::Cell& cell, int layer) {
    const AssetProperties asset = game.Symbol->GetAnimationProperties(properties);
    game.Stage->DrawMovie(movie, cell.x + asset.x, cell.y + asset.y, layer, asset.scaleX, asset.scaleY, {}, nullptr, {});
}

// Covered cells under the one looping movie, picked ones under their reveal movie and then their value, filled ones dim.
void DisplayPicks(PickFGBonusLoop& self) {
    Game& game = self.game;
    FGBonusPick& pick = FGBonusPickOf(game);
    for (int i = 1; i <= pick.touchAreas.size(); ++i) {
        const FGBonusPick::Cell& cell = pick.touchAreas[i];
        const std::optional<double> value = pick.pickResults.ValueOr(i, std::nullopt);
        if (!value) {
            DrawMovieAt(game, "BonusPickLoop", "BonusPickLoop", cell, FGLayer(game, "PICK_LOOP"));
            continue;
        }
        DrawFGFrame(game, cell);
        if (!pick.chosenResults[i]) {
            DrawFGValue(game, cell, *value, false);
            continue;
        }
        const std::string reveal = Cat("BonusPickReveal", i);
        if (!game.Stage->MovieIsDone(reveal)) {
            DrawMovieAt(game, reveal, "BonusPickReveal", cell, FGLayer(game, "PICK_REVEAL"));
            pick.allDone = false;
        }
        if (game.Now() - pick.revealTimer[i] > ValueDelay) DrawFGValue(game, cell, *value, true);
    }
    RewindMovieCheck(*game.Stage, "BonusPickLoop");
}

void ShowPickBanner(Game& game, int remaining) {
    game.BannerManager->EnableBanner(Cat("Pick", remaining), true);
    game.BannerManager->GoTo(Cat("Pick", remaining), true);
}

void CheckTouchArea(PickFGBonusLoop& self) {
    Game& game = self.game;
    FGBonusPick& pick = FGBonusPickOf(game);
    const Act& act = game.CurrentAct();
    for (int i = 1; i <= pick.touchAreas.size(); ++i) {
        const FGBonusPick::Cell& cell = pick.touchAreas[i];
        const Area area{cell.x, cell.y, cell.width, cell.height, {}};
        if (!game.ButtonPressed(&area)) continue;
        if (pick.pickResults[i]) return;
        ++pick.currentPick;
        const int index = act.pickedList[pick.currentPick];
        pick.pickResults[i] = act.optionsList.ValueOr(index + 1, 0);
        pick.chosenResults[i] = true;
        pick.revealTimer[i] = game.Now();
        game.Stage->PlaySound("BonusPickReveal", {});
        --pick.pickRemaining;
        if (pick.pickRemaining > 0) {
            ShowPickBanner(game, pick.pickRemaining);
            return;
        }
        pick.initialized = false;
        for (const std::string_view banner : {"Pick1", "Pick2", "Pick3"}) game.BannerManager->EnableBanner(banner, false);
        game.BannerManager->EnableBanner("FGAwardedBanner", true);
        game.BannerManager->GoTo("FGAwardedBanner", true);
        return;
    }
}

std::string DeterminNextState(PickFGBonusLoop& self) {
    Game& game = self.game;
    FGBonusPick& pick = FGBonusPickOf(game);
    if (pick.pickRemaining > 0 || !pick.allDone) return "invalid";
    if (!pick.reevaluated) {
        game.Print("reveal all");
        game.Stage->RedoChoiceEvaluation(game.MainUtility->CurrentAct);
        pick.reevaluated = true;
    }
    // A host that answers on a later frame raises the wait meanwhile: the act's win is read once it has answered.
    if (game.WAIT_FOR_SERVER_RESPONSE) return "invalid";
    pick.reevaluated = false;
    pick.initialized = false;
    Act& act = game.CurrentAct();
    act.Ext<FreeGamesPickAct>().played = true;
    // No win cycle comes before the free games: the trigger's own win reaches the meters here, as the host evaluated it again.
    // An act left without a way to a next stage shows its win in the win cycle after the outro instead.
    StageUtility& utility = game.Utility();
    if (!TransitionOut(game, act).empty()) utility.GoToWinCycle->AddToMeters(utility.parseAwards->ComputeWin());
    for (int i = 1; i <= pick.touchAreas.size(); ++i)
        if (!pick.chosenResults[i]) pick.pickResults[i] = act.optionsList.ValueOr(pick.permutation.ValueOr(i, i), 0);
    return "pickFGBonusOutro";
}

void Start(PickFGBonusLoop& self, State*) {
    Game& game = self.game;
    FGBonusPick& pick = FGBonusPickOf(game);
    const Act& act = game.CurrentAct();
    if (!pick.initialized) {
        const int reels = game.Utility().VisibleSymbols.size();
        for (int reel = 2; reel < reels; ++reel)
            for (int segment = 1; segment <= game.Utility().VisibleSymbols[reel].size(); ++segment)
                game.VisibleSymbolAttr->Hide(reel, segment);
        pick.totalOptions = act.optionsList.size();
        pick.permutation = GetShuffle(game, pick.totalOptions);
        self.InitTouchArea();
        const int cells = pick.touchAreas.size();
        pick.pickResults.assign(cells, std::nullopt);
        // The host's list gives the picks; a shorter one than three plays only what it gives, so no pick reads past it.
        pick.pickRemaining = std::min({pick.totalPicks, act.pickedList.size(), cells});
        pick.chosenResults.assign(cells, false);
        pick.revealTimer.assign(cells, 0);
        pick.reevaluated = false;
        game.Stage->RewindMovie("BonusPickLoop");
        for (int i = 1; i <= cells; ++i) game.Stage->RewindMovie(Cat("BonusPickReveal", i));
        pick.initialized = true;
    }
    pick.currentPick = 0;
    if (pick.pickRemaining > 0) ShowPickBanner(game, pick.pickRemaining);
    game.Stage->PlaySound("BonusPickLoop", "loop");
}

Ref<State> Frame(PickFGBonusLoop& self) {
    Game& game = self.game;
    FGBonusPick& pick = FGBonusPickOf(game);
    pick.allDone = true;
    self.BackgroundMedia();
    self.DisplayPicks();
    if (pick.pickRemaining > 0) {
        self.CheckTouchArea();
        pick.allDone = false;
    } else if (game.Input->GetMouseButtonReleased(MOUSE_LEFT)) {
        pick.allDone = true;
    }
    StageUtility& utility = game.Utility();
    utility.CommonRender();
    utility.DrawSymbols();
    return self.DeriveNextState(self.DeterminNextState());
}

// The covered cells are where a touch may land while picks remain.
std::vector<Area> OfferCells(Previous<&Game::PickTargets> previous, Game& game) {
    std::vector<Area> targets = previous(game);
    if (!IsNamed(game.CurrentState().get(), "pickFGBonusLoop")) return targets;
    const FGBonusPick& pick = FGBonusPickOf(game);
    if (pick.pickRemaining <= 0) return targets;
    for (int i = 1; i <= pick.touchAreas.size(); ++i)
        if (!pick.pickResults.ValueOr(i, std::nullopt))
            targets.push_back({pick.touchAreas[i].x, pick.touchAreas[i].y, pick.touchAreas[i].width, pick.touchAreas[i].height, {}});
    return targets;
}

void Load(Game& game) {
    const Ref<PickFGBonusLoop> loop = AddMainState<PickFGBonusLoop>(game, "pickFGBonusLoop", Frame, Start);
    loop->BackgroundMedia = BackgroundMedia;
    loop->DisplayPicks = DisplayPicks;
    loop->CheckTouchArea = CheckTouchArea;
    loop->DeterminNextState = DeterminNextState;
    loop->InitTouchArea = InitTouchArea;
    // A layout without the offset writes the values at the cells' points.
    loop->PickFontOffset = {game.LYT.Number("FEATURE.PICK_FG_FONT.OFFSET_X", 0), game.LYT.Number("FEATURE.PICK_FG_FONT.OFFSET_Y", 0)};
    game.PickTargets.Wrap(OfferCells);
    game.Load("MainStates/MainPickFGOutro");
}

const Module module{"MainStates/MainPickFG", Load};

}  // namespace
}  // namespace rw::QIM183
