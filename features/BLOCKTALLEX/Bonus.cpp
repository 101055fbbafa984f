// The block bonus's stage: its record, its start, and its animate and bell states, derived anew from the main ones. A free
// spin's collect awards are taken out at the animation's end: a jackpot that remains rings the bell and shows its pop-up,
// then the gems fly; without one the gems fly at once.
#include "common/BonusRoot.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/Library/VisibleSymbolAttr.h"
#include "common/MainStates/Animate.h"
#include "common/MainStates/Bell.h"
#include "common/MainUtility/MainCommonRender.h"
#include "common/MainUtility/MainDrawSymbols.h"
#include "common/MainUtility/MainGotoWinCycle.h"
#include "common/MainUtility/MainParseAwards.h"
#include "features/BLOCKTALLEX/BlockTallex.h"

namespace rw {
namespace {

// The symbol-animation layer that the bonus animation lends to its intro layer, put back as it ends.
struct LentLayer {
    Tree kept;
};

struct BlockBell : Extension<State> {
    HOOK(ReelShouldNotDim, bool(int reel));
};

void ResetGroups(BlockStage& block, int groups) {
    for (int group = 1; group <= groups; ++group) {
        block.pays[Cat("SF", group)] = 0;
        if (block.maxReached.Has(group)) block.maxReached[group] = false;
    }
}

// Replaces the common start entirely: the underscore, the first act, the groups' shown values, and the first symbols.
void OnStageStart(StageUtility& self) {
    Game& game = self.game;
    GameStage& stage = *game.Stage;
    if (!self.UnderscoreVoice) {
        self.UnderscoreVoice = stage.PlaySound("Underscore", "loop");
        const std::optional<double> start = game.LYT.FindNumber("SOUND.BONUS_UNDERSCORE_LOOP_START");
        const std::optional<double> end = game.LYT.FindNumber("SOUND.BONUS_UNDERSCORE_LOOP_END");
        if (start && end && *start > 0) stage.SetSoundLoopPoints(self.UnderscoreVoice, *start, *end);
    }
    self.CurrentAct = 1;
    BlockStage& block = BlockOf(self);
    ResetGroups(block, block.collectPaysGroups);
    if (!game.Utility().symbolAttr) game.VisibleSymbolAttr->Init();
}

void StartAnimation(State& state, State*) {
    Animate& self = state.As<Animate>();
    Game& game = self.game;
    self.Finished = self.Slammed = false;
    StageUtility& utility = game.Utility();
    utility.parseAwards->AudioControl(game.CurrentAct().awards);
    self.Ext<LentLayer>().kept = game.LYT.Find("LAYERS.SymbolAnimation");
    game.LYT.Set("LAYERS.SymbolAnimation", game.LYT.Find("LAYERS.SymbolAnimation_Intro"));
    self.animatestarttimer = game.Now();
    BlockStage& block = BlockOf(utility);
    block.flyUpTimer = game.Now();
    block.collectDone = false;
    block.numGroups = NumGroups(game);
    block.startIndex = StartingIndex(game);
    for (int group = 1; group <= block.numGroups; ++group) {
        game.Stage->RewindMovie(Cat("SF", group, "FlyUp"));
        game.Stage->RewindMovie(Cat("SF", group, "Burst"));
    }
    for (int group = 1; group <= block.numGroups; ++group) block.collectMatrix[block.startIndex + group - 1].clear();
    const VisibleSymbolGrid& visible = utility.VisibleSymbols;
    for (int reel = 1; reel <= visible.size(); ++reel)
        for (int segment = 1; segment <= visible[reel].size(); ++segment)
            if (GroupOf(game, visible[reel][segment]))
                block.collectMatrix[visible[reel][segment]].push_back({reel - block.reelPos + 1, segment});
}

void MarkFinished(Animate& self) {
    self.Finished = true;
}

// With the counter state doing the counting, the animation counts nothing; otherwise its first finishing frame counts too.
void CountOnScreen(Game& game, BlockStage& block) {
    if (block.collectDone || LayoutScenes(game).GetSceneBool("METERS", "USE_COUNTER_STATE")) return;
    const VisibleSymbolGrid& visible = game.Utility().VisibleSymbols;
    for (int reel = 1; reel <= visible.size(); ++reel)
        for (const int symbol : visible[reel])
            if (const std::optional<int> group = GroupOf(game, symbol); group && block.collect.Has(*group)) ++block.collect[*group];
    block.collectDone = true;
}

std::string SortOutCollectAwards(Animate& self, std::string_view next) {
    if (!self.Finished && !self.Slammed) return std::string(next);
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    CountOnScreen(game, BlockOf(utility));
    List<host::Award>& awards = game.CurrentAct().awards;
    awards.RemoveIf([&](const host::Award& award) { return award.type && GroupOf(game, *award.type).has_value(); });
    if (!awards.empty()) {
        game.Stage->PlaySound("Bell", std::nullopt);
        return "bell";
    }
    utility.GoToWinCycle->exec();
    return "collectIncrement";
}

void GiveTheLayerBack(Previous<&State::OnStateEnd> previous, State& self, State* next) {
    previous(self, next);
    self.game.LYT.Set("LAYERS.SymbolAnimation", self.Ext<LentLayer>().kept);
}

bool HoldsAJackpot(State& self, int reel) {
    Game& game = self.game;
    const VisibleSymbolGrid& visible = game.Utility().VisibleSymbols;
    if (!visible.Has(reel)) return false;
    for (const int symbol : visible[reel])
        if (game.Stage->CheckSymbolAttr(symbol, "Progressive")) return true;
    return false;
}

// The block's reels without a jackpot fade; the reels beside the block are faded by the bonus render.
void DimBlockReels(Bell& self) {
    Game& game = self.game;
    const BlockStage& block = BlockOf(game.Utility());
    const Settings& settings = ActiveSettings(game);
    const int reels = game.Utility().SymbolAttr().size();
    for (int reel = block.reelPos; reel < block.reelPos + block.boxWidth && reel <= reels; ++reel) {
        if (self.Ext<BlockBell>().ReelShouldNotDim(reel)) continue;
        game.Stage->DrawSprite("SReelFade", settings.reelStripStart.x + (reel - 1) * (settings.symbolWidth + settings.dividerWidth),
                               settings.reelStripStart.y, game.Layer("ReelFade"), {}, nullptr, 1, 1);
    }
}

Ref<State> RingForTheJackpot(State& state) {
    Bell& self = state.As<Bell>();
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    utility.CommonRender->exec();
    utility.DrawSymbols->exec();
    self.DrawDim();
    const auto duration = self.BellDuration.find("Bonus");
    const double length = duration == self.BellDuration.end() ? 0 : duration->second;
    return self.DeriveNextState(game.Now() - utility.timer > length ? "progressivePopup" : "invalid");
}

// The go-to-win-cycle rolls up nothing for an act whose awards have all been taken out.
Money NothingWithoutAwards(Previous<&GoToWinCycle::ComputeWin> previous, GoToWinCycle& self) {
    return self.game.CurrentAct().awards.empty() ? Money() : previous(self);
}

// The first award's cells come relative to the block; only that award's are moved.
std::string ToStageReels(Previous<&ParseAwards::exec> previous, ParseAwards& self) {
    Game& game = self.game;
    List<host::Award>& awards = game.CurrentAct().awards;
    if (!awards.empty() && !awards[1].involved.empty())
        for (host::Cell& cell : awards[1].involved) cell.reel += BlockValues(game).pos - 1;
    return previous(self);
}

std::string AlwaysAnimate(ParseAwards&, List<host::Award>&) {
    return "animate";
}

void DeriveStates(Game& game) {
    const Ref<State> animate = extendWithId("animate", game.MainStates.Find("animate"), "BonusStates.animate");
    game.BonusStates["animate"] = animate;
    Animate& bonusAnimate = animate->As<Animate>();
    bonusAnimate.OnStateStart = StartAnimation;
    bonusAnimate.ProcessAnimations = MarkFinished;
    bonusAnimate.FinishState = SortOutCollectAwards;
    bonusAnimate.OnStateEnd.Wrap(GiveTheLayerBack);

    const Ref<State> bell = extendWithId("bell", game.MainStates.Find("bell"), "BonusStates.bell");
    game.BonusStates["bell"] = bell;
    Bell& bonusBell = bell->As<Bell>();
    bonusBell.exec = RingForTheJackpot;
    bonusBell.DrawDim = DimBlockReels;
    bonusBell.Ext<BlockBell>().ReelShouldNotDim = HoldsAJackpot;
}

void Load(Game& game) {
    StageUtility& bonus = *game.BonusUtility;
    BlockStage& block = BlockOf(bonus);
    block.reelPos = 1;
    block.boxWidth = 5;
    block.collectPaysGroups = NumGroups(game);
    block.collect = List<int>::Filled(block.collectPaysGroups);
    block.hold = List<bool>::Filled(block.collectPaysGroups);
    block.maxReached = List<bool>::Filled(block.collectPaysGroups);
    ResetGroups(block, block.collectPaysGroups);
    bonus.OnStageStart = OnStageStart;
    DeriveStates(game);
    game.MainUtility->GoToWinCycle->ComputeWin.Wrap(NothingWithoutAwards);
    bonus.parseAwards->exec.Wrap(ToStageReels);
    bonus.parseAwards->DetermineNextState = AlwaysAnimate;
    game.Load({"BonusStates/BonusCollectIncrement", "BonusStates/BonusProgressivePopup"});
}

const Module module{"Bonus", Load};

}  // namespace
}  // namespace rw
