// The reveal on the tumbling pack's states: values in digit movies, the revealed cells' explode movies gone once played, an
// intro that sounds only with the side bet, and after the free games the experience of the spin's last main act. The
// bonus symbol's movies stand at a scale and offset of their own.
#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/StageUtility.h"
#include "families/QIM049/QIM049.h"
#include "families/QIM117/QIM117.h"
#include "features/TUMBLING/Tumbling.h"

namespace rw {
namespace {

constexpr std::string_view LoopId = "QIM049.revealLoop";
// The digits' draw depth.
constexpr int DigitsDepth = 5;

// The value centred over the cell by its drawn width.
void DrawValueDigits(RevealState& self, const Money& value, int reel, int segment, std::optional<int>, const host::Tint&) {
    Game& game = self.game;
    Settings& settings = *game.Settings2;
    const Point offset = settings.Ext<RevealSettings>().revealNumOffset;
    MysteryDrawing& drawing = game.MainUtility->Ext<MysteryDrawing>();
    const Money whole = value.Ceil();
    const std::string text = drawing.MysteryTallexFormat(whole);
    const CellPoint& cell = settings.reel[reel][segment];
    const double x = cell.x + offset.x - drawing.GetNumberMovieScale(text).x * drawing.GetNumberMovieWidth(text) / 2;
    drawing.DrawNumberMovie(whole, x, cell.y + offset.y, DigitsDepth);
}

// After its last frame a revealed cell shows nothing.
bool AnimateUntilDone(RevealState& self, int reel, int segment, std::string_view movie) {
    Game& game = self.game;
    if (game.Stage->MovieIsDone(movie)) return false;
    return game.Symbol->Animate(reel, segment, movie, false);
}

// Back from the free games the spin's experience is the last main act's.
void TakeLastMainExperience(Previous<&State::OnStateStart> previous, State& self, State* before) {
    previous(self, before);
    Game& game = self.game;
    if (!game.MainUtility->returnFromBonus) return;
    const List<Act>& acts = game.GameResults["Main"].acts;
    if (acts.empty()) return;
    const Act& last = acts[acts.size()];
    Act& act = game.CurrentAct();
    act.gameXP = last.gameXP, act.gameXPPrev = last.gameXPPrev, act.gameXPNext = last.gameXPNext, act.gameLV = last.gameLV;
    act.playerXP = last.playerXP, act.playerXPPrev = last.playerXPPrev, act.playerXPNext = last.playerXPNext, act.playerLV = last.playerLV;
}

// The reveal pays what the award parsing kept back from the win cycle: the act's mystery awards, so that the act's win is
// paid once and whole even where the revealed values on the animated cells add up to less.
Money MysteryWinToPay(RevealState& self) {
    return Mystery(self.game.Utility()).MysteryWin;
}

// The intro sounds only with the side bet on.
void PlayIntroSoundWithSideBet(Previous<&RevealState::PlayIntroSound> previous, RevealState& self) {
    if (SideBet(*self.game.MainUtility).betLevel == 1) previous(self);
}

bool IsBonusMovie(std::string_view movie) {
    return movie.starts_with("B1");
}

bool AnimateSymbol(Previous<&Symbol::Animate> previous, Symbol& self, int reel, int segment, std::string_view movie, bool oversize,
                   std::optional<int> depth, std::optional<double> scaleX, std::optional<double> scaleY, std::optional<double> x,
                   std::optional<double> y) {
    Game& game = self.game;
    if (IsBonusMovie(movie)) {
        const Point scale = scaleX ? Point{*scaleX, scaleY.value_or(1)} : Point{1, 1};
        const Point shift = scaleX ? Point{x.value_or(0), y.value_or(0)} : Point{};
        return DrawBonusSymbolMovie(game, reel, segment, movie, depth.value_or(game.Layer("SymbolAnimation")), scale, shift);
    }
    // The reveal movies stand where the cell is, whatever the symbol's own animation offset.
    if (movie.starts_with("Credit") || movie.starts_with("Untriggered")) {
        const std::string name = game.Stage->GetSymbolName(game.Utility().VisibleSymbols[reel][segment]);
        const auto found = game.Settings2->symbolOffsets.find(name);
        if (found != game.Settings2->symbolOffsets.end() && found->second.animationOffset) {
            const Point offset = *found->second.animationOffset;
            x = x.value_or(0) - offset.x;
            y = y.value_or(0) - offset.y;
        }
    }
    return previous(self, reel, segment, movie, oversize, depth, scaleX, scaleY, x, y);
}

void Load(Game& game) {
    RevealState& intro = *game.MainStates.Slot<RevealState>("revealIntro");
    intro.OnStateStart.Wrap(TakeLastMainExperience);
    intro.PlayIntroSound.Wrap(PlayIntroSoundWithSideBet);
    intro.calculateMysteryTallexWin = MysteryWinToPay;

    const Ref<RevealState> loop = extendWithId("revealLoop", game.MainStates.Slot<RevealState>("revealLoop"), LoopId);
    loop->drawNumberString = DrawValueDigits;
    game.MainStates.Slot<RevealState>("revealLoop") = loop;

    game.MainStates.Slot<RevealState>("revealExplode")->AnimateRevealCell = AnimateUntilDone;
    game.Symbol->Draw.Wrap(HideExplodedCells);
    game.Symbol->Animate.Wrap(AnimateSymbol);
}

const Module module{"MainStates/MainReveal", Load};

}  // namespace
}  // namespace rw
