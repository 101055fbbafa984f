// The spin state of both stages: an act that another follows lists the reels of its respin symbols and raises the stage's
// count; awards of the outcome type "Empty" count as none; a respin act starts under the respin banner, with its sound, and
// draws the highlight over each respinning reel; an act without awards starts the next act in place. The bonus copy takes
// all of it and branches on the stage.
#include "common/Game.h"
#include "common/Library/Banners.h"
#include "common/Library/Settings.h"
#include "common/Library/Spinner.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/MainStates/Spin.h"
#include "common/StageUtility.h"
#include "families/QIM120/QIM120.h"

namespace rw {
namespace {

constexpr std::string_view Id = "QIM120.spin";
constexpr std::string_view Highlight = "RespinHighlight";
// Respin symbols of a free-game act add this many times the main count.
constexpr int RespinStep = 2;

bool IsEmpty(const host::Award& award) {
    return award.outcomeType == "Empty";
}

bool MoreActsFollow(Game& game) {
    return game.Utility().CurrentAct < game.CurrentResult().acts.size();
}

// As the act's reels stop; an act decided again while its end waits counts its symbols once.
void CountRespinSymbols(Game& game) {
    RespinSymbols& respins = RespinSymbolsOf(game);
    const int act = game.Utility().CurrentAct;
    if (respins.countedAct == act && respins.countedStage == game.StageName()) return;
    respins.countedStage = game.StageName();
    respins.countedAct = act;
    respins.ReSpinReels.clear();
    if (!MoreActsFollow(game)) return;
    const Grid<CellPoint>& cells = ActiveSettings(game).reel;
    const VisibleSymbolGrid& visible = game.Utility().VisibleSymbols;
    for (int reel = 1; reel <= cells.size(); ++reel)
        for (int segment = 1; segment <= cells[reel].size(); ++segment) {
            const int* const symbol = FindCell(visible, reel, segment);
            if (!symbol || !game.Symbol->Attr(*symbol, RespinAttribute)) continue;
            respins.ReSpinReels.push_back(reel);
            if (game.InBonus())
                respins.BonusRespinCount += RespinStep * respins.MainRespinCount;
            else
                respins.MainRespinCount += RespinStep;
        }
}

bool HasAwards(Previous<&Spin::HasAwards> previous, Spin& self) {
    Game& game = self.game;
    const bool any = previous(self);
    CountRespinSymbols(game);
    if (!any) return false;
    for (const host::Award& award : game.CurrentAct().awards)
        if (!IsEmpty(award)) return true;
    if (MoreActsFollow(game)) game.Utility().isRespin = true;
    return false;
}

void DropEmptyAwards(Spin&, List<host::Award>& awards) {
    List<host::Award> kept;
    for (host::Award& award : awards)
        if (!IsEmpty(award)) kept.push_back(std::move(award));
    awards = std::move(kept);
}

void ModifyAwardList(Previous<&Spin::ModifyAwardList> previous, Spin& self, List<host::Award>& awards) {
    previous(self, awards);
    DropEmptyAwards(self, awards);
}

void StartAct(Previous<&State::OnStateStart> previous, State& self, State* previousState) {
    previous(self, previousState);
    Game& game = self.game;
    RespinSymbols& respins = RespinSymbolsOf(game);
    respins.countedAct = 0;
    BannerManager& banners = *game.BannerManager;
    const bool respin = game.Utility().CurrentAct > 1;
    if (game.InBonus()) {
        if (respin) {
            game.Stage->PlaySound("RespinStart");
            game.Slot->RewindMovie(Highlight);
        } else {
            respins.BonusRespinCount = respins.MainRespinCount;
        }
        respins.DrawnRespinCount = respins.BonusRespinCount;
        respins.RespinBannerActive = true;
    } else if (respin) {
        game.Slot->RewindMovie(Highlight);
        banners.GoTo("RespinBanner", true);
        respins.RespinBannerActive = true;
        respins.DrawnRespinCount = respins.MainRespinCount;
        game.Stage->PlaySound("RespinStart");
    } else if (respins.RespinBannerActive) {
        banners.GoTo("LogoBanner", false);
        banners.EnableBanner("RespinBanner", false);
        respins.RespinBannerActive = false;
        respins.MainRespinCount = 1;
    }
}

// Once over each respinning reel, from its top cell; it plays once a respin.
void DrawHighlights(Game& game) {
    Surface& slot = *game.Slot;
    if (slot.MovieIsDone(Highlight)) return;
    const Settings& settings = ActiveSettings(game);
    List<int> drawn;
    for (const int reel : RespinSymbolsOf(game).ReSpinReels) {
        // A reel with two respin symbols is listed twice; its highlight plays once.
        if (drawn.Contains(reel) || !settings.reel.Has(reel)) continue;
        drawn.push_back(reel);
        const CellPoint& top = settings.Cell(reel, 1);
        slot.DrawMovie(Highlight, top.x, top.y, game.Layer("SymbolAnimation"), 1, 1);
    }
}

Ref<State> SpinFrame(State& self) {
    Game& game = self.game;
    if (game.Utility().CurrentAct > 1) DrawHighlights(game);
    return self.Parent(Id).exec.Get()(self);
}

// The state stays current: the next act starts in place, and the spinner then starts once more.
void ReturnToSpin(Spin& self, std::string_view next) {
    if (next != self.Name) return;
    RestartSpinInPlace(self);
    (*self.game.StandardSpinner->Start)();
}

void Load(Game& game) {
    RespinSymbolsOf(game) = {};
    const Ref<Spin> spin = extendWithId("spin", game.MainStates.Slot<Spin>("spin"), Id);
    spin->exec = SpinFrame;
    spin->OnStateStart.Wrap(StartAct);
    spin->HasAwards.Wrap(HasAwards);
    if (spin->ModifyAwardList)
        spin->ModifyAwardList.Wrap(ModifyAwardList);
    else
        spin->ModifyAwardList = DropEmptyAwards;
    spin->ReturnToSpin = ReturnToSpin;
    game.MainStates.spin = spin;
}

const Module module{"MainStates/MainSpin", Load};

}  // namespace
}  // namespace rw
