// "Capture": the reels dim, the captured cells light one after another with an effect movie and a sound, a win banner
// counts them, and a frame movie sized by the win plays. Then the award parsing presents the win as usual.
#include <algorithm>

#include "common/Game.h"
#include "common/Library/Banners.h"
#include "common/Library/Bignum.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/MainStates/AddState.h"
#include "common/MainUtility/MainCommonRender.h"
#include "common/MainUtility/MainDrawSymbols.h"
#include "common/MainUtility/MainParseAwards.h"
#include "common/Platform.h"
#include "common/StageUtility.h"
#include "common/SystemText.h"
#include "families/QIM205/QIM205.h"
#include "host/Keys.h"

namespace rw {
namespace {

int SegmentsOfFirstReel(Game& game) {
    return game.Stage->GetSegmentCount(1);
}

// A cell's number, counting down each reel and then across, from 1.
int CellNumber(Game& game, const host::Cell& cell) {
    return cell.reel * game.Stage->GetSegmentCount(cell.reel + 1) + cell.segment + 1;
}

std::string EffectMovie(Game& game, const host::Cell& cell) {
    return Cat("CaptureFX", CellNumber(game, cell));
}

// A movie that the stage lacks has nothing left to play.
bool Ended(Game& game, std::string_view movie) {
    return !game.Stage->MovieExists(movie) || game.Stage->MovieIsDone(movie);
}

void StartEffect(CaptureState& self) {
    Game& game = self.game;
    self.effectStart[++self.effectsStarted] = game.Now();
    game.Stage->PlaySound("ScatterSymbolFX");
}

void OnStateStart(CaptureState& self, State*) {
    Game& game = self.game;
    GameStage& stage = *game.Stage;
    self.bannerType.clear();
    stage.RewindMovie("CaptureFrameLarge");
    stage.RewindMovie("CaptureFrameSmall");
    const host::Act& act = game.CurrentAct();
    self.frameMovie = act.win >= game.Utility().GetBet() * CaptureState::LARGE_FRAME_BETS ? "CaptureFrameLarge" : "CaptureFrameSmall";
    stage.PlaySound(self.frameMovie);

    self.cells.clear();
    // The first capture award names the banner, whatever its name; any further one makes it the wild's.
    bool first = true;
    for (const host::Award& award : act.awards) {
        if (!IsCaptureAward(game, award)) continue;
        self.bannerType = first && award.type ? stage.GetSymbolName(*award.type) : first ? "" : "WD1";
        first = false;
        for (const host::Cell& cell : award.involved)
            if (std::none_of(self.cells.begin(), self.cells.end(),
                             [&](const host::Cell& seen) { return CellNumber(game, seen) == CellNumber(game, cell); }))
                self.cells.push_back(cell);
    }
    if (self.bannerType == "WD1" || self.bannerType.starts_with("L")) self.bannerType = "All";
    game.BannerManager->GoTo(Cat(self.bannerType, "WinBanner"), true);

    const int window = stage.GetReelCount() * SegmentsOfFirstReel(game);
    for (int number = 1; number <= window; ++number) stage.RewindMovie(Cat("CaptureFX", number));
    self.effectStart = List<double>::Filled(window, -1);
    self.effectsStarted = 0;
    StartEffect(self);
}

bool ByReelThenSegment(CaptureState&, const host::Cell& a, const host::Cell& b) {
    return a.reel != b.reel ? a.reel < b.reel : a.segment < b.segment;
}

// The state after the capture: the free games' animation, the award parsing's choice, or the end of the spin.
std::string AfterCapture(CaptureState& self) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    if (game.CurrentAct().nextStageKey == "Bonus") {
        game.BannerManager->WIN_BANNER_QTY = 0;
        return "animate";
    }
    if (!game.CurrentAct().awards.empty()) return (*utility.parseAwards)();
    game.Autoplay->TimeOfLastSpin = game.Now();
    if (!game.InBonus()) game.SystemText->Update->GameOver();
    return "idle";
}

Ref<State> Frame(State& state) {
    CaptureState& self = state.As<CaptureState>();
    Game& game = self.game;
    GameStage& stage = *game.Stage;
    StageUtility& utility = game.Utility();
    const double now = game.Now();
    (*utility.DrawSymbols)();
    const Point& origin = game.Settings2->reelStripStart;
    stage.DrawSprite("ReelFadeCap", origin.x, origin.y, game.Layer("ReelFade"), {}, nullptr, 1, 1, {});

    const int cells = self.cells.size();
    if (now - self.effectStart[self.effectsStarted] > CaptureState::STAGGER && self.effectsStarted < cells) {
        StartEffect(self);
        game.BannerManager->WIN_BANNER_QTY = self.bannerType == "All" ? 0 : self.effectsStarted;
        stage.RewindMovie("BannerFX");
    }
    std::stable_sort(self.cells.begin(), self.cells.end(), [&](const host::Cell& a, const host::Cell& b) { return self.SortAwards(a, b); });

    bool anEffectEnded = false;
    if (self.effectsStarted >= 1 && self.bannerType != "All")
        stage.DrawMovie("BannerFX", 0, 0, game.Layer("Banners"), 1, 1, {}, nullptr, {});
    const int layer = game.Layer("ActivatorFX");
    for (int effect = 1; effect <= std::min(self.effectsStarted, cells); ++effect) {
        const host::Cell& cell = self.cells[effect];
        const int reel = cell.reel + 1, segment = cell.segment + 1;
        if (const SymbolCell* const attributes = FindCell(utility.SymbolAttr(), reel, segment))
            game.Symbol->Draw(reel, segment, attributes->name, layer, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt);
        if (!game.Symbol->Animate(reel, segment, EffectMovie(game, cell), true, layer, std::nullopt, std::nullopt, std::nullopt,
                                  std::nullopt))
            anEffectEnded = true;
    }
    (*utility.CommonRender)();
    stage.DrawMovie(self.frameMovie, 0, 0, layer, 1, 1, {}, nullptr, {});

    // An act that captures without a capture award lights nothing: the frame movie alone ends the state.
    const bool over = Ended(game, self.frameMovie) && (anEffectEnded || cells == 0);
    if (!over && !game.Input->GetBufferedKey(KEY_SPACE)) return self.DeriveNextState("Capture");
    self.cells.clear();
    return self.DeriveNextState(AfterCapture(self));
}

void OnStateEnd(CaptureState& self, State*) {
    Game& game = self.game;
    game.BannerManager->EnableBanner(Cat(self.bannerType, "WinBanner"), false);
    for (const std::string_view sound : {"ScatterSymbolFX", "CaptureFrameLarge", "CaptureFrameSmall"}) game.Stage->StopSound(sound);
}

void Load(Game& game) {
    const Ref<CaptureState> capture = AddMainState<CaptureState>(game, "Capture");
    capture->exec = Frame;
    capture->OnStateStart = OnStateStart;
    capture->OnStateEnd = OnStateEnd;
    capture->SortAwards = ByReelThenSegment;
}

const Module module{"MainStates/Capture", Load};

}  // namespace
}  // namespace rw
