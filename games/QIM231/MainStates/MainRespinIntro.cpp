// "RespinIntro": before each respin the symbol on top of the middle reel becomes the stack symbol and the first run of reels
// that it covers whole the locked block; the block's corners and every other locked cell play their lock movies, and a spin
// press cuts them short.
#include "common/Game.h"
#include "common/Library/Banners.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/MainUtility/MainCommonRender.h"
#include "common/MainUtility/MainDrawSymbols.h"
#include "common/Platform.h"
#include "games/QIM231/QIM231.h"

namespace rw {
namespace {

void Reset(RespinIntroState& self) {
    self.game.Utility().Ext<LockedBlock>() = {};
}

bool StackSymbolsOnReel(RespinIntroState& self, int reel, int symbol) {
    const List<SymbolCell>& cells = self.game.Utility().SymbolAttr()[reel];
    for (const SymbolCell& cell : cells)
        if (cell.index != symbol) return false;
    return true;
}

// The first run of two or more covered reels; with none, the last covered reel alone.
void StackCheck(RespinIntroState& self) {
    Game& game = self.game;
    LockedBlock& block = BlockOf(game);
    const int reels = game.Stage->GetReelCount();
    const int stack = game.Utility().SymbolAttr()[(reels + 1) / 2][1].index;
    for (int reel = 1; reel <= reels; ++reel) {
        if (self.StackSymbolsOnReel(reel, stack)) {
            game.Print("YOLO:{}", reel);
            if (!block.startReel || (reel > *block.startReel + 1 && block.LockReelWidth == 1)) {
                block.startReel = reel;
                block.LockReelWidth = 0;
            }
            ++block.LockReelWidth;
        } else if (block.LockReelWidth > 1) {
            break;
        }
    }
    block.StackMajor = stack;
}

void OnStateStart(RespinIntroState& self, State*) {
    Game& game = self.game;
    for (const std::string_view movie : {"LockIntroStackCorner", "BezelFX"}) game.Slot->RewindMovie(movie);
    // Rewound where it is drawn.
    SymbolSurface(game).RewindMovie("LockIntroSymbol");
    self.Reset();
    self.StackCheck();
    DuckBonusMusic(game, "UNDERSCORE_DUCKING_RESPIN_INTRO");
    game.Stage->PlaySound(self.GetLockingSound());
    game.BannerManager->GoTo("ReSpinBanner", true);
}

// True while either corner still plays; a spin without a block has none.
bool DrawCorners(RespinIntroState& self) {
    Game& game = self.game;
    const LockedBlock& block = BlockOf(game);
    if (!block.startReel) return false;
    const Settings& settings = ActiveSettings(game);
    const double k = SymbolSceneScale(game), cx = game.LYT.Number("FEATURE.STACK_CORNER_OFFSET.X"),
                 cy = game.LYT.Number("FEATURE.STACK_CORNER_OFFSET.Y");
    const int last = *block.startReel + block.LockReelWidth - 1;
    const CellPoint& first = settings.Cell(*block.startReel, 1);
    const CellPoint& end = settings.Cell(last, settings.reel[last].size());
    const std::string movie = self.GetLockStackMovie();
    const int layer = game.Layer("SymbolAnimation");
    const double sx = settings.horizontalSymbolScale, sy = settings.verticalSymbolScale;
    const bool top = game.Slot->DrawMovie(movie, first.x + cx * k, first.y + cy, layer, sx, sy, {}, nullptr);
    const bool bottom = game.Slot->DrawMovie(movie, end.x + settings.symbolWidth - cx * k, end.y + settings.symbolHeight - cy, layer, sx,
                                             sy, {}, nullptr, {.rotation = HalfTurn});
    return top || bottom;
}

// True while some locked cell outside the block still plays its lock movie.
bool DrawLocks(RespinIntroState& self) {
    Game& game = self.game;
    Grid<SymbolCell>& cells = game.Utility().SymbolAttr();
    bool playing = false;
    for (int reel = 1; reel <= cells.size(); ++reel) {
        if (InBlock(game, reel)) continue;
        for (int segment = 1; segment <= cells[reel].size(); ++segment)
            if (IsLockedCell(game, reel, segment) &&
                game.Symbol->Animate(reel, segment, "LockIntroSymbol", false, game.Layer("SymbolAnimation"), std::nullopt, std::nullopt,
                                     std::nullopt, std::nullopt))
                playing = true;
    }
    return playing;
}

Ref<State> IntroFrame(RespinIntroState& self) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    (*utility.CommonRender)();
    (*utility.DrawSymbols)();
    const bool corners = DrawCorners(self);
    const bool locks = DrawLocks(self);
    if ((corners || locks) && !game.Platform->Input->SpinPressed()) return self.DeriveNextState("invalid");
    game.Print("goRespinScale");
    return self.DeriveNextState("RespinScale");
}

void Load(Game& game) {
    const Ref<RespinIntroState> intro = game.Make<RespinIntroState>("RespinIntro");
    intro->exec = IntroFrame;
    intro->OnStateStart = OnStateStart;
    intro->OnStateEnd = [](RespinIntroState&, State*) {};
    intro->Reset = Reset;
    intro->StackCheck = StackCheck;
    intro->StackSymbolsOnReel = StackSymbolsOnReel;
    intro->GetLockStackMovie = [](RespinIntroState&) -> std::string { return "LockIntroStackCorner"; };
    intro->GetLockingSound = [](RespinIntroState&) -> std::string { return "LockIntro"; };
    game.MainStates.Add(intro);
}

const Module module{"MainStates/MainRespinIntro", Load};

}  // namespace
}  // namespace rw
