// The family's animate state, for either stage: its own start, finish and end around the framework's frame. A free-games
// trigger of the main stage goes on into the pick of the free games on the reels, with no win cycle before it; otherwise the
// pre-show or, without one, the win cycle, whose roll-up starts on the frame that the state finishes. While the state lasts,
// whatever draws on the symbol animation layer draws on the layout's intro layer instead, where it has one. The state never
// skips itself and hides nothing beyond the animated winning cells; a super stack's movie sets the zoom time.
#include <algorithm>

#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/Library/State.h"
#include "common/Library/Symbol.h"
#include "common/Library/VisibleSymbolAttr.h"
#include "common/MainStates/Animate.h"
#include "common/MainUtility/MainGotoWinCycle.h"
#include "common/MainUtility/MainParseAwards.h"
#include "common/StageUtility.h"
#include "common/UnderscoreMusic.h"
#include "core/Maybe.h"
#include "families/QIM183/QIM183.h"
#include "features/STACKS/Stacks.h"
#include "host/Scenes.h"

namespace rw::QIM183 {
namespace {

// The layer's value outside the state, kept on the state.
struct KeptLayer {
    Maybe<Tree> symbolAnimation;
};

// The stacks pack's members of the state, where it has given them.
const SuperStackAnimate* StackPack(Animate& self) {
    return self.FindExt<SuperStackAnimate>();
}

const List<SuperStack>* Stacks(Game& game) {
    const std::optional<List<SuperStack>>& stacks = game.Utility().stackMovies;
    return stacks && !stacks->empty() ? &*stacks : nullptr;
}

void Start(Animate& self, State*) {
    Game& game = self.game;
    self.Finished = self.Slammed = false;
    game.VisibleSymbolAttr->HideAllAnimatedWinningSymbols();
    game.Utility().parseAwards->AudioControl(game.CurrentAct().awards);
    if (game.LYT.Has("LAYERS.SymbolAnimation_Intro")) {
        self.Ext<KeptLayer>().symbolAnimation = game.LYT.Find("LAYERS.SymbolAnimation").Clone();
        game.LYT.Set("LAYERS.SymbolAnimation", game.LYT.Find("LAYERS.SymbolAnimation_Intro").Clone());
    }
    self.animatestarttimer = game.Now();
    if (game.LYT.IsSet("PRESENTATION.ANIMATE.ZOOM.USE_LONGEST_MOVIE"))
        self.ScaleDuration = SymbolSurface(game).GetMovieDuration(self.GetLongestMovie(nullptr));
}

bool ShowsPreview(Game& game) {
    const List<host::Award>& awards = game.CurrentAct().awards;
    const bool lines = std::any_of(awards.begin(), awards.end(), [](const host::Award& award) { return !award.paylines.empty(); });
    return lines && LayoutScenes(game).GetSceneString("PRESENTATION.PRESHOW", "SHOW") == "TRUE";
}

void ResetUnderscore(Game& game) {
    if (game.Utility().UnderscoreVoice) game.UnderscoreMusic->SetUnderscoreVolume(1);
}

// A slam silences the win sounds, the super stacks' with them. A shadow state that holds the state keeps it.
std::string FinishState(Animate& self, std::string_view next) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    if ((!self.Finished && !self.Slammed) || self.WaitForShadowState) {
        if (!game.Stage->IsSoundPlaying(utility.parseAwards->winSound)) ResetUnderscore(game);
        return std::string(next);
    }
    if (self.Slammed) {
        if (utility.highestWin) game.Stage->StopSound(utility.parseAwards->GetWinSoundForSymbolType(*utility.highestWin));
        ResetUnderscore(game);
        if (const List<SuperStack>* const stacks = Stacks(game))
            if (const SuperStackAnimate* const pack = StackPack(self); pack && pack->GetSuperStackSound)
                for (const SuperStack& stack : *stacks) game.Stage->StopSound(pack->GetSuperStackSound(stack));
    }
    game.SlotState->DropRoutines(self);
    self.FinishCompleted = true;
    if (game.StageName() == "Main" && game.CurrentAct().nextStageKey) return "pickFGBonusLoop";
    if (ShowsPreview(game)) return "preShow";
    (*utility.GoToWinCycle)();
    return "winCycle";
}

void End(Animate& self, State*) {
    Game& game = self.game;
    game.VisibleSymbolAttr->ShowAll();
    Surface& owner = SymbolSurface(game);
    for (const std::string& movie : std::exchange(self.MoviesToRewind, {})) owner.RewindMovie(movie);
    game.Symbol->RewindAllSymbolAnimation("", "");
    if (std::optional<Tree>& kept = self.Ext<KeptLayer>().symbolAnimation) {
        game.LYT.Set("LAYERS.SymbolAnimation", *kept);
        kept.reset();
    }
}

// A super stack's movie, where the stacks pack has drawn one; else the longest of the cells' movies.
std::string GetLongestMovie(Previous<&Animate::GetLongestMovie> previous, Animate& self, const host::Award* award) {
    if (const List<SuperStack>* const stacks = Stacks(self.game))
        if (const SuperStackAnimate* const pack = StackPack(self); pack && pack->GetSuperStackMovie)
            if (std::string movie = pack->GetSuperStackMovie(stacks->front()).name; SymbolSurface(self.game).MovieExists(movie))
                return movie;
    return previous(self, award);
}

// The layer read here is the intro layer while the state lasts; a zoomed movie goes one layer above the symbols and the
// bezel, about the centre that the win cycle's offsets give.
bool DrawSymbolMovieAtPosition(Animate& self, int reel, int segment, std::string_view movie, std::optional<int>) {
    Game& game = self.game;
    host::Point scale{1, 1}, offset;
    int layer = game.Layer("SymbolAnimation");
    if (game.LYT.IsSet("PRESENTATION.ANIMATE.ZOOM.ZOOM")) {
        scale = self.GetScale(movie);
        offset = GetSymbolOffset(game, reel, segment, scale.x, scale.y, ZoomCentreScale(game, movie));
        layer = std::max(layer, game.Layer("Bezel")) + 1;
    }
    if (game.Stage->MovieExists(movie))
        return game.Symbol->Animate(reel, segment, movie, false, layer, scale.x, scale.y, offset.x, offset.y);
    if (game.LITE) self.DrawSheen(reel, segment, layer + 1, scale.x, scale.y, offset.x, offset.y);
    return game.Symbol->AnimateStatic(reel, segment, movie, false, layer, scale.x, scale.y, offset.x, offset.y);
}

void Load(Game& game) {
    Animate& animate = *game.MainStates.animate;
    animate.OnStateStart = Start;
    animate.FinishState = FinishState;
    animate.OnStateEnd = End;
    animate.GetLongestMovie.Wrap(GetLongestMovie);
    animate.DrawSymbolMovieAtPosition = DrawSymbolMovieAtPosition;
}

const Module module{"MainStates/MainAnimate", Load};

}  // namespace
}  // namespace rw::QIM183
