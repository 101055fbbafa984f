// "Transform", after the bonus spin state: once a tumble rests with an activating symbol in view, every visible "Transform"
// symbol becomes the upgraded symbol at once, and plays its upgrade movie in place while the game waits. Where the act has
// awards, their parsing waits for the end, so that the win is presented on the upgraded picture.
#include "common/Game.h"
#include "common/Library/Banners.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/Library/VisibleSymbolAttr.h"
#include "common/MainUtility/MainCommonRender.h"
#include "common/MainUtility/MainDrawSymbols.h"
#include "common/Platform.h"
#include "common/StageUtility.h"
#include "games/QIM185/QIM185.h"
#include "host/Host.h"

namespace rw {
namespace {

constexpr std::string_view UpgradeSound = "SF1Upgrade";
constexpr std::string_view UpgradedBanner = "HP1Upgraded";

// Each cell of the current stage, reel by reel from reel 1, each from its top segment down.
template <class Visit>
void ForEachCell(Game& game, Visit visit) {
    const Grid<CellPoint>& reels = game.Settings2->reel;
    for (int reel = 1; reel <= reels.size(); ++reel)
        for (int segment = 1; segment <= reels[reel].size(); ++segment) visit(reel, segment);
}

bool EntryCondition(BonusTransform& self, std::string_view) {
    Game& game = self.game;
    const VisibleSymbolGrid& visible = game.Utility().VisibleSymbols;
    bool active = false;
    ForEachCell(game, [&](int reel, int segment) { active = active || game.Symbol->Attr(visible[reel][segment], "Activator"); });
    return active;
}

void ReplaceSymbols(BonusTransform& self) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    const int upgraded =
        Require(game.host.evaluator, "the host's evaluator").GetSymbolAtAttributeIndex(game.StageName(), self.UpgradedSymbolAttr, 0);
    const std::string name = game.Stage->GetSymbolName(upgraded);
    for (const BonusTransform::Cell& cell : self.upgradePositions) {
        utility.VisibleSymbols[cell.reel][cell.segment] = upgraded;
        SymbolCell& attributes = utility.SymbolAttr()[cell.reel][cell.segment];
        attributes.index = upgraded;
        attributes.name = name;
    }
}

void OnStateStart(BonusTransform& self, State*) {
    Game& game = self.game;
    self.Slammed = false;
    self.upgradePositions.clear();
    const VisibleSymbolGrid& visible = game.Utility().VisibleSymbols;
    ForEachCell(game, [&](int reel, int segment) {
        const int symbol = visible[reel][segment];
        if (!game.Symbol->Attr(symbol, "Transform")) return;
        self.upgradePositions.push_back({reel, segment, Cat(game.Stage->GetSymbolName(symbol), "Upgrade")});
        game.VisibleSymbolAttr->Hide(reel, segment);
    });
    self.ReplaceSymbols();
    game.Stage->RewindMovie("HP1Upgrade");
    game.Stage->RewindMovie("SF1Upgrade");
    // On screen now, and out of the rotation once the banners move on.
    BannerManager& banners = *game.BannerManager;
    banners.GoTo(UpgradedBanner, false);
    banners.EnableBanner(UpgradedBanner, false);
    game.Stage->PlaySound(UpgradeSound);
}

// A movie that does not exist has nothing left to play.
bool DoTransform(BonusTransform& self) {
    bool playing = false;
    for (const BonusTransform::Cell& cell : self.upgradePositions)
        playing = self.game.Symbol->Animate(cell.reel, cell.segment, cell.movie, false) || playing;
    return !playing;
}

Ref<State> Frame(BonusTransform& self) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    (*utility.CommonRender)();
    (*utility.DrawSymbols)();
    const bool done = self.DoTransform();
    self.Slammed = game.Platform->Input->SpinPressed();
    return self.DeriveNextState(done || self.Slammed ? self.GetNextState() : self.Name);
}

void OnStateEnd(BonusTransform& self, State*) {
    Game& game = self.game;
    game.VisibleSymbolAttr->ShowAll();
    game.BonusUtility->Ext<RetumbleUpgrade>().upgradeOnRetumble = true;
    if (self.Slammed) game.Stage->StopSound(UpgradeSound);
}

void Load(Game& game) {
    const Ref<BonusTransform> transform = game.ShadowState->InsertAfter<BonusTransform>({"spin"}, BonusOnly, "Transform", Frame);
    transform->EntryCondition = EntryCondition;
    transform->OnStateStart = OnStateStart;
    transform->DoTransform = DoTransform;
    transform->ReplaceSymbols = ReplaceSymbols;
    transform->OnStateEnd = OnStateEnd;
    game.ShadowStates["BonusTransform"] = transform;
}

const Module module{"BonusStates/BonusTransform", Load};

}  // namespace
}  // namespace rw
