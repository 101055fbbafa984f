// The animate state: the winning symbols' movies, played once at the start of a notable win.
#include <algorithm>

#include "common/Game.h"
#include "common/Library/Easing.h"
#include "common/Library/Generations.h"
#include "common/Library/Helper.h"
#include "common/Library/HostAnswers.h"
#include "common/Library/Settings.h"
#include "common/Library/ShadowState.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/Library/VisibleSymbolAttr.h"
#include "common/MainStates/Animate.h"
#include "common/MainStates/AnimateZoom.h"
#include "common/MainStates/CellSymbolMovie.h"
#include "common/MainStates/WinCycle.h"
#include "common/MainStates/WinCycleDrawing.h"
#include "common/MainUtility/MainCommonRender.h"
#include "common/MainUtility/MainDrawSymbols.h"
#include "common/MainUtility/MainGotoWinCycle.h"
#include "common/MainUtility/MainParseAwards.h"
#include "common/Platform.h"
#include "common/StageUtility.h"
#include "common/UnderscoreMusic.h"
#include "host/Host.h"

namespace rw {

// Works on the main stage's animate state whichever stage is in play, so that state must have been
// loaded. GetOffset fills the same `centerPoint`, and nothing in this state clears it, so later
// changes to the reel layout do not move it.
host::Point ReelAreaCentre(Game& game) {
    Animate& animate = *game.MainStates.animate;
    if (!animate.centerPoint) animate.centerPoint = animate.GetCenterPoint();
    return *animate.centerPoint;
}

std::optional<std::string> CellSymbolMovie(Game& game, Surface& surface, int reel, int segment) {
    const int* const symbol = FindCell(game.Utility().VisibleSymbols, reel, segment);
    if (!symbol) return {};
    std::string name = game.Stage->GetSymbolName(*symbol);
    if (!surface.MovieExists(name)) return {};
    return name;
}

// The evaluator and the screen are tested before `Generations::Now` dereferences them. False means
// that nothing may be taken from the kept movies for now; the caller then asks for each cell.
bool KeptSymbolMovies::Hold(Game& game) {
    if (!game.host.evaluator) return false;
    const GameStage& stage = *game.Stage;
    const Surface& surface = SymbolSurface(game);
    if (!surface.screen || !AsksEvaluatorForNames(stage) || !AsksScreenForAssets(surface)) return false;
    const Generations now = Generations::Now(*surface.screen, *game.host.evaluator);
    if (stage_ != &stage || surface_ != &surface || generations_ != now) {
        stage_ = &stage, surface_ = &surface, generations_ = now;
        // Only the flags are dropped: the vector keeps its size, and `Of` overwrites an old movie
        // when its symbol is next asked for.
        for (Answer& answer : symbols_) answer.asked = false;
    }
    return true;
}

namespace {

// The zoom curve, found by name on first use.
struct ZoomCurve {
    EasingCurve curve = nullptr;
};

}  // namespace

// With a ScaleDuration of 2 and both timers at 0.25, the curve gets a rise of 0.5 seconds and a
// fall of 0.5 that begins at 1.5. Where the curve stands at 1, a ScalePercent of 0.2 gives a scale
// of 1.2.
host::Point LayoutZoomScale(Animate& self) {
    Game& game = self.game;
    if (!self.zoomScale) {
        const Tree& lyt = game.LYT;
        EasingCurve& curve = self.Ext<ZoomCurve>().curve;
        if (!curve) curve = GetLayoutEasing(game, "PRESENTATION.ANIMATE.ZOOM.EASING_FUNCTION");
        // A caller may ask for the scale before the state has ever started; the zoom then counts
        // from this moment.
        if (!self.animatestarttimer) self.animatestarttimer = game.Now();
        const double up = self.ScaleDuration * lyt.Number("PRESENTATION.ANIMATE.ZOOM.SCALE_UP_TIMER");
        const double down = self.ScaleDuration * lyt.Number("PRESENTATION.ANIMATE.ZOOM.SCALE_DOWN_TIMER");
        self.zoomScale = 1 + EaseFade(game, curve, 0, up, self.ScaleDuration - down, down, *self.animatestarttimer) * self.ScalePercent;
    }
    return {*self.zoomScale, *self.zoomScale};
}

namespace {

// The layout's switches of the state, read together after a write: each frame, and each cell that it draws, asks for them.
struct AnimateSwitches {
    bool zoom = false, fiveOfAKind = false, showDim = false;
};

struct AnimateLayout {
    KeptLayout<AnimateSwitches> switches;
    // Read at its first use: a layout need not have the layer.
    KeptLayout<int> animationLayer;
};

const AnimateSwitches& Switches(Animate& self) {
    return self.Ext<AnimateLayout>().switches.Of([&] {
        const Tree& lyt = self.game.LYT;
        return AnimateSwitches{.zoom = lyt.IsSet("PRESENTATION.ANIMATE.ZOOM.ZOOM"),
                               .fiveOfAKind = lyt.IsSet("PRESENTATION.ANIMATE.USES_FIVE_OF_A_KIND"),
                               .showDim = lyt.IsSet("PRESENTATION.ANIMATE.SHOW_DIM")};
    });
}

bool ZoomOn(Animate& self) {
    return Switches(self).zoom;
}

bool UsesFiveOfAKind(Animate& self) {
    return Switches(self).fiveOfAKind;
}

int AnimationLayer(Animate& self) {
    return self.Ext<AnimateLayout>().animationLayer.Of([&] { return self.game.Layer("SymbolAnimation"); });
}

SymbolCell* CellAt(Game& game, int reel, int segment) {
    return FindCell(game.Utility().SymbolAttr(), reel, segment);
}

// Without a start time this is 0, so that nothing timed from the start counts as run out.
double ElapsedSinceStart(Animate& self) {
    const double now = self.game.Now();
    return now - self.animatestarttimer.value_or(now);
}

Ref<State> Frame(Animate& self) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    // The scale holds for one frame. Cleared here, it is worked out again by the first zoomed cell
    // and shared by the others, which keeps all cells of a frame at one size.
    self.zoomScale.reset();
    (*utility.CommonRender)();
    if (!self.Finished) {
        // Assumes the end, and ProcessAnimations takes it back for each cell that still plays: of
        // three movies, one unfinished is enough to go on. Once this stays true no further pass
        // runs, even if FinishState has to wait.
        self.Finished = true;
        if (Switches(self).showDim) self.DrawFade();
        self.ProcessAnimations();
    }
    (*utility.DrawSymbols)();
    // Comes after ProcessAnimations, which may have cleared Finished and, through GetScale, armed
    // or moved the time-out. The time-out therefore wins over movies that still play.
    if (self.ForceQuitAnimate && ElapsedSinceStart(self) >= self.ForceQuitAnimatetimer) self.Finished = true;
    return self.DeriveNextState(self.FinishState("animate"));
}

// Prepares one presentation: clears the last one's end flags, starts the clock, decides whether
// there is anything to show, and hides the stills that movies will replace. OnStateEnd undoes the
// hiding and rewinds what is gathered here.
void OnStateStart(Animate& self, State*) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    Act& act = game.CurrentAct();
    self.Finished = self.Slammed = false;
    utility.parseAwards->AudioControl(act.awards);
    self.animatestarttimer = game.Now();

    bool anyAnimated = false;
    ForEachCell(game.Utility().SymbolAttr(), [&](int, int, const SymbolCell& cell) { anyAnimated = anyAnimated || cell.animatedWin; });
    // Without an animated cell the state ends at its first frame, since Frame skips the pass when
    // Finished is already set. The light build does not skip: it may have sprites to zoom or sweep
    // with the sheen.
    if (self.CheckForSkip() && !anyAnimated) {
        self.Finished = true;
        if (self.SkipStopsWinSound && utility.highestWin)
            game.Stage->StopSound(utility.parseAwards->GetWinSoundForSymbolType(*utility.highestWin));
    }
    // One duration for the whole presentation, set here once; GetScale leaves it alone under this
    // switch instead of taking the length of the movie being drawn.
    if (game.LYT.IsSet("PRESENTATION.ANIMATE.ZOOM.USE_LONGEST_MOVIE"))
        self.ScaleDuration = SymbolSurface(game).GetMovieDuration(self.GetLongestMovie());

    if (!self.Finished) {
        const bool zoom = ZoomOn(self);
        ForEachCell(game.Utility().SymbolAttr(), [&](int reel, int segment, const SymbolCell& cell) {
            if (cell.animatedWin) {
                // Under zoom the movie is scaled and shifted, so the still at the cell's own place
                // would show beside it. The ShowAll in OnStateEnd brings the still back.
                if (self.HideStatics || zoom) game.VisibleSymbolAttr->Hide(reel, segment);
                // A set, so three cells that share a movie lead to one rewind.
                if (const std::optional<std::string> movie = self.GetMovieForPosition(reel, segment)) self.MoviesToRewind.insert(*movie);
            } else if (cell.win && zoom) {
                // A winning cell without an animation is zoomed as a sprite by ProcessAnimations,
                // so its still has to go as well.
                game.VisibleSymbolAttr->Hide(reel, segment);
            }
        });
    }

    if (UsesFiveOfAKind(self)) {
        self.FiveOfAKind = false;
        const int reels = game.Settings2->reel.size();
        for (const Award& award : act.awards) {
            // Counts as a full-width win only where the award spans as many symbols as there are
            // reels: on five reels a count of 5 passes and 4 does not.
            if (award.ofAKindCount != reels) continue;
            self.FiveOfAKind = true;
            game.Slot->RewindMovie("FiveOfAKind");
            // The stage's own sound is preferred, and the slot's is used where the stage has none.
            Surface& source = game.Stage->SoundExists("FiveOfAKind") ? static_cast<Surface&>(*game.Stage) : *game.Slot;
            source.PlaySoundOnce("FiveOfAKind");
        }
    }
}

bool CheckForSkip(Animate& self) {
    return !self.game.LITE;
}

// The win cycle, or a state inserted before or after on the way to it, which enters the win cycle in turn.
bool RollsUpInto(Animate&, State* next) {
    // The direct way is tested first. An inserted state counts only if it both asks for the
    // roll-up and leads to the win cycle; one that leads elsewhere leaves the roll-up alone.
    if (IsNamed(next, "winCycle")) return true;
    InsertedState* const inserted = next ? next->TryAs<InsertedState>() : nullptr;
    return inserted && inserted->rollsUpForWinCycle && inserted->afterState == "winCycle";
}

void OnStateEnd(Animate& self, State* next) {
    Game& game = self.game;
    game.VisibleSymbolAttr->ShowAll();
    Surface& owner = SymbolSurface(game);
    // The exchange empties the member before the loop, so the next presentation starts gathering
    // from nothing.
    for (const std::string& movie : std::exchange(self.MoviesToRewind, {})) owner.RewindMovie(movie);
    // The pre-show starts the roll-up itself, later.
    if (self.RollsUpInto(next)) (*game.Utility().GoToWinCycle)();
    game.Symbol->RewindAllSymbolAnimation("", "");
    // Drops the last frame's scale, so that whoever asks for one after this state gets a fresh
    // value.
    self.zoomScale.reset();
}

std::optional<std::string> GetMovieForPosition(Animate& self, int reel, int segment) {
    return CellSymbolMovie(self.game, SymbolSurface(self.game), reel, segment);
}

// Where DrawSymbolMovieAtPosition puts a cell's movie or sprite: at rest size unless zoomed.
struct AnimatePlacement {
    host::Point scale{1, 1}, offset;
    int depth = 0;
    // False whenever the zoom switch is on, even in a frame whose scale happens to be 1:
    // DrawFoundMovie may use the place kept for a resting cell only while this is true.
    bool atRest = true;
};

// Under zoom the `layer` argument gives way to the zoom's own layer. With the symbol animations at
// 40, the bezel at 50 and a step of 2, the depth is 52. The scale is taken before the offset,
// which is computed from it.
AnimatePlacement PlaceAnimation(Animate& self, int reel, int segment, std::string_view name, std::optional<int> layer) {
    Game& game = self.game;
    AnimatePlacement at{.depth = layer.value_or(AnimationLayer(self))};
    // Unlike the win cycle's, this zoom goes on under a transition.
    if (ZoomOn(self)) {
        at.atRest = false;
        at.scale = self.GetScale(name);
        const ZoomLayerStep* const step = self.FindExt<ZoomLayerStep>();
        at.depth = std::max(AnimationLayer(self), game.Layer("Bezel")) +
                   (step ? step->step : game.LYT.Int("PRESENTATION.ANIMATE.ZOOM.LAYER_OFFSET", 0));
        at.offset = self.GetOffset(reel, segment, at.scale.x, at.scale.y);
    }
    return at;
}

// A movie that the symbol assets have: the library's Animate need not look for it again. True while it plays.
bool DrawFoundMovie(Animate& self, int reel, int segment, std::string_view movie, const AnimatePlacement& at) {
    Game& game = self.game;
    Surface& surface = SymbolSurface(game);
    if (!at.atRest || !AnimatesPlainly(*game.Symbol))
        return AnimateFound(*game.Symbol, surface, reel, segment, movie, false, at.depth, at.scale.x, at.scale.y, at.offset.x, at.offset.y);
    // The library's Animate at rest size, at the place kept for the cell.
    return DrawMoviePlaying(surface, movie, KeptRestingPlacement(self, reel, segment, movie, at.depth, LastingAnimationEra(*game.Symbol)));
}

bool DrawSymbolMovieAtPosition(Animate& self, int reel, int segment, std::string_view name, std::optional<int> layer) {
    Game& game = self.game;
    const AnimatePlacement at = PlaceAnimation(self, reel, segment, name, layer);
    if (SymbolSurface(game).MovieExists(name)) return DrawFoundMovie(self, reel, segment, name, at);
    // Only a sprite gets the sheen, one layer above it and with the same scale and offset, so that
    // the two stay aligned.
    if (game.LITE) self.DrawSheen(reel, segment, at.depth + 1, at.scale.x, at.scale.y, at.offset.x, at.offset.y);
    return game.Symbol->AnimateStatic(reel, segment, name, false, at.depth, at.scale.x, at.scale.y, at.offset.x, at.offset.y);
}

}  // namespace

bool DrawFoundSymbolMovie(Animate& self, int reel, int segment, std::string_view movie) {
    // A drawer put in by a later layer must still see every movie, so the short way is taken only
    // while the hook holds the body defined here.
    if (!self.DrawSymbolMovieAtPosition.IsPlain(&DrawSymbolMovieAtPosition)) return self.DrawSymbolMovieAtPosition(reel, segment, movie);
    return DrawFoundMovie(self, reel, segment, movie, PlaceAnimation(self, reel, segment, movie, std::nullopt));
}

namespace {

// One sweep of the sheen across the cell, clipped to it, during the ScaleDuration after the start.
void DrawSheen(Animate& self, int reel, int segment, int layer, double scaleX, double scaleY, double offsetX, double offsetY) {
    Game& game = self.game;
    const double elapsed = ElapsedSinceStart(self);
    if (self.ScaleDuration <= 0 || elapsed < 0 || elapsed > self.ScaleDuration) return;
    const double width = game.Settings2->symbolWidth;
    if (width <= 0) return;
    // The sweep covers twice the cell's width: the sheen enters from the left edge during the
    // first half and leaves at the right during the second. With a width of 100 and a duration of
    // 2, it has travelled 50 after half a second and 150 after one and a half.
    const double travelled = 2 * width * elapsed / self.ScaleDuration;
    host::Rect source;
    // Cuts the sheen to the part inside the cell. For a width of 100 and a sheen 512 wide, 50
    // travelled shows its right half, 256 to 512, at the cell's left edge; 150 travelled shows 0
    // to 256, shifted right by 50 times the scale.
    source.left = std::max(0.0, width - travelled) * self.Sheen.Width / width;
    source.right = std::min(width, 2 * width - travelled) * self.Sheen.Width / width;
    source.bottom = self.Sheen.Height;
    const CellPoint& cell = game.Settings2->Cell(reel, segment);
    const double shift = travelled < width ? 0 : (travelled - width) * scaleX;
    const Settings& definition = *game.Settings_Definition;
    game.Slot->DrawMovie("SHEEN", cell.x + offsetX + shift, cell.y + offsetY, layer, scaleX * definition.symbolWidth / self.Sheen.Width,
                         scaleY * definition.symbolHeight / self.Sheen.Height, {}, &source);
}

// The award is not looked at here: every animated cell counts.
std::string GetLongestMovie(Animate& self, const Award*) {
    Game& game = self.game;
    Surface& owner = SymbolSurface(game);
    std::string longest;
    double length = 0;
    ForEachCell(game.Utility().SymbolAttr(), [&](int reel, int segment, const SymbolCell& cell) {
        if (!cell.animatedWin) return;
        const std::optional<std::string> movie = self.GetMovieForPosition(reel, segment);
        if (!movie) return;
        const double duration = owner.GetMovieDuration(*movie);
        // The empty test lets a first movie of length 0 be chosen. After that only a strictly
        // longer one replaces it, so on a tie the earlier cell's movie stays.
        if (longest.empty() || duration > length) longest = *movie, length = duration;
    });
    return longest;
}

// The zoom lasts as long as the movie drawn, and the state no longer.
host::Point GetScale(Animate& self, std::string_view movie) {
    Game& game = self.game;
    // Runs for the first zoomed cell of the frame only. That cell's movie decides the duration and
    // time-out for all of them; a name without a movie leaves the duration as it was.
    if (!self.zoomScale) {
        Surface& owner = SymbolSurface(game);
        if (owner.MovieExists(movie) && !game.LYT.IsSet("PRESENTATION.ANIMATE.ZOOM.USE_LONGEST_MOVIE"))
            self.ScaleDuration = owner.GetMovieDuration(movie);
        // Replaces the time-out read from the layout. Frame compares it with the elapsed time
        // after the pass, so the state ends when the zoom does.
        self.ForceQuitAnimatetimer = self.ScaleDuration;
        self.ForceQuitAnimate = true;
    }
    return LayoutZoomScale(self);
}

host::Point GetOffset(Animate& self, int reel, int segment, double scaleX, double scaleY) {
    Game& game = self.game;
    const Settings& settings = *game.Settings2;
    if (!self.centerPoint) self.centerPoint = self.GetCenterPoint();
    // With overlap each cell grows in place, moved back by half its growth: a width of 100 at
    // scale 1.2 gives -10.
    if (game.LYT.IsSet("PRESENTATION.ANIMATE.ZOOM.OVERLAP"))
        return {-(settings.symbolWidth * (scaleX - 1) / 2), -(settings.symbolHeight * (scaleY - 1) / 2)};
    const CellPoint& cell = settings.Cell(reel, segment);
    // Otherwise the whole grid spreads from the centre of the reel area, so that neighbours grow
    // apart as much as they grow in size: a cell 300 to the right of the centre at scale 1.2 moves
    // 60 further right.
    return {(cell.x - self.centerPoint->x) * (scaleX - 1), (cell.y - self.centerPoint->y) * (scaleY - 1)};
}

// The centre of the reel area, measured with reel 3's segment count even where reels differ in height.
host::Point GetCenterPoint(Animate& self) {
    Game& game = self.game;
    const Settings& settings = *game.Settings2;
    const int reels = game.Stage->GetReelCount();
    const int segments = game.Stage->GetSegmentCount(3);
    // One divider fewer than there are symbols: five reels of 100 with dividers of 10 span 540,
    // which puts the centre 270 from the start.
    return {settings.reelStripStart.x + (reels * settings.symbolWidth + (reels - 1) * settings.dividerWidth) / 2,
            settings.reelStripStart.y + (segments * settings.symbolHeight + (segments - 1) * settings.dividerHeight) / 2};
}

// Declared ahead because ProcessAnimations compares the hooks with these two bodies to learn
// whether a layer has replaced them.
bool IsAnimatedWin(Animate& self, int reel, int segment, std::optional<std::string_view> movie);
bool WinShouldZoom(Animate& self, int reel, int segment);

// The kept movies of the library's GetMovieForPosition, while it keeps that body, unwatched, and they hold; else null.
KeptSymbolMovies* KeptMovies(Animate& self) {
    if (!self.GetMovieForPosition.IsPlain(&GetMovieForPosition)) return nullptr;
    KeptSymbolMovies& kept = self.Ext<KeptSymbolMovies>();
    return kept.Hold(self.game) ? &kept : nullptr;
}

// GetMovieForPosition's answer for the cell from the kept ones: null for none. `fresh` holds one asked apart.
const std::string* KeptMovie(Animate& self, KeptSymbolMovies& kept, int reel, int segment, std::optional<std::string>& fresh) {
    const int* const symbol = FindCell(self.game.Utility().VisibleSymbols, reel, segment);
    if (!symbol) return nullptr;
    // A negative symbol cannot index the kept list, so it is asked for anew. The answer lives in
    // the caller's `fresh`, which has to outlast the returned pointer.
    if (*symbol < 0) return (fresh = GetMovieForPosition(self, reel, segment)) ? &*fresh : nullptr;
    return kept.Of(*symbol, [&] { return GetMovieForPosition(self, reel, segment); });
}

// Draws one frame of the presentation and clears Finished for whatever still has to run. The flags
// worked out first pick shortcuts that hold only while the hooks keep the bodies defined here; a
// replaced hook is asked for each cell.
void ProcessAnimations(Animate& self) {
    Game& game = self.game;
    Animate& main = *game.MainStates.animate;
    // With the library's own movie and test, a cell that is no animated win is known to be none without its movie.
    const bool ownTest = self.GetMovieForPosition.IsPlain(&GetMovieForPosition) && self.IsAnimatedWin.IsPlain(&IsAnimatedWin);
    KeptSymbolMovies* const kept = ownTest ? KeptMovies(self) : nullptr;
    // A kept movie is one that the symbol assets have: the library's drawer need not look for it again.
    const bool drawFound = kept && self.DrawSymbolMovieAtPosition.IsPlain(&DrawSymbolMovieAtPosition);
    const auto draw = [&](int reel, int segment, const std::string& movie) {
        if (drawFound)
            DrawFoundMovie(self, reel, segment, movie, PlaceAnimation(self, reel, segment, movie, std::nullopt));
        else
            self.DrawSymbolMovieAtPosition(reel, segment, movie);
    };
    // The library's zoom test asks the layout's switch, which is the same for every cell of the pass.
    const bool ownZoom = self.WinShouldZoom.IsPlain(&WinShouldZoom);
    const bool zoomOn = ownZoom && ZoomOn(self);
    // The light build draws every cell that does not animate, where the state asks it to.
    const bool drawsEveryCell = game.LITE && self.LiteDrawsEveryCell;
    // Under the library's tests, a cell that is no animated win draws only where it zooms, or in the light build.
    const bool onlyAnimatedDraw = ownTest && ownZoom && !zoomOn && !drawsEveryCell;
    // The library's test of an animated win is that of the cell at hand.
    const bool ownTestUnwatched = ownTest && self.IsAnimatedWin.IsPlain(&IsAnimatedWin);
    const auto animatedWin = [&](int reel, int segment, const std::string* movie) {
        // Enough by itself, because under the library's test `mayAnimate` has already checked that
        // the cell is an animated win.
        if (ownTestUnwatched) return movie != nullptr;
        return self.IsAnimatedWin(reel, segment, movie ? std::optional<std::string_view>(*movie) : std::nullopt);
    };
    const AnimationPass pass(*game.Symbol);
    ForEachCell(game.Utility().SymbolAttr(), [&](int reel, int segment, const SymbolCell& cell) {
        if (onlyAnimatedDraw && !cell.animatedWin) return;
        const bool mayAnimate = !ownTest || cell.animatedWin;
        std::optional<std::string> asked;
        const std::string* movie = nullptr;
        if (mayAnimate && kept)
            movie = KeptMovie(self, *kept, reel, segment, asked);
        else if (mayAnimate && (asked = self.GetMovieForPosition(reel, segment)))
            movie = &*asked;
        // A yes must mean that there is a movie, since the branch dereferences it. An animated
        // cell without one goes on to the zoom test below and may be drawn as a sprite.
        if (mayAnimate && animatedWin(reel, segment, movie)) {
            // Asked of the main state even when the bonus stage's own state is running, so that
            // one hook answers for both.
            if (main.IsStillAnimating(*movie)) {
                self.Finished = false;
                draw(reel, segment, *movie);
                if (self.DrawSymbolMovieOverlay) self.DrawSymbolMovieOverlay(reel, segment, *movie);
            } else if (self.ShouldShowWinCycleAnimOnLastFrame()) {
                self.ShowWinCycleAnimOnLastFrame(reel, segment);
            } else {
                // A finished movie is still drawn, so that its cell does not go blank while others
                // play, but it no longer holds the state.
                draw(reel, segment, *movie);
            }
            return;
        }
        // The library's rule is applied to the cell at hand, which saves WinShouldZoom's lookup of
        // the same cell.
        const bool zoomed = ownZoom ? cell.win && zoomOn : self.WinShouldZoom(reel, segment);
        if (zoomed || drawsEveryCell) {
            const bool playing = self.DrawSymbolMovieAtPosition(reel, segment, cell.name);
            // A sprite holds the state until the time-out, or where none is armed while the zoom and sheen run: without
            // either it would hold it for ever.
            if (playing || self.ForceQuitAnimate || ElapsedSinceStart(self) < self.ScaleDuration) self.Finished = false;
        }
    });
    // Plays over the whole presentation without touching Finished, so this movie never holds the
    // state.
    if (UsesFiveOfAKind(self) && self.FiveOfAKind && !game.Slot->MovieIsDone("FiveOfAKind"))
        game.Slot->DrawMovie("FiveOfAKind", 0, 0, game.Layer("Celebration"), 1, 1, {}, nullptr);
}

bool IsStillAnimating(Animate& self, std::string_view movie) {
    return !SymbolSurface(self.game).MovieIsDone(movie);
}

bool IsAnimatedWin(Animate& self, int reel, int segment, std::optional<std::string_view> movie) {
    const SymbolCell* const cell = CellAt(self.game, reel, segment);
    return cell && cell->animatedWin && movie;
}

bool WinShouldZoom(Animate& self, int reel, int segment) {
    const SymbolCell* const cell = CellAt(self.game, reel, segment);
    return cell && cell->win && ZoomOn(self);
}

bool ShouldShowWinCycleAnimOnLastFrame(Animate& self) {
    return self.game.Utility().CheckFeature("Ways");
}

void ShowWinCycleAnimOnLastFrame(Animate& self, int reel, int segment) {
    // Taken from the stage in play, so the bonus shows its own win cycle's movie. The name comes
    // from that state but the drawing is this one's, with its zoom and layer.
    const Ref<WinCycle> winCycle = self.game.States().winCycle;
    if (!winCycle) return;
    if (const std::optional<std::string> movie = winCycle->GetMovieForPosition(reel, segment))
        self.DrawSymbolMovieAtPosition(reel, segment, *movie);
}

void ResetUnderscore(Game& game) {
    if (game.Utility().UnderscoreVoice) game.UnderscoreMusic->SetUnderscoreVolume(1);
}

std::string FinishState(Animate& self, std::string_view next) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    // A shadow state that must be waited for holds even a slammed presentation; the flags stay
    // set, so the end follows in the first frame after the wait.
    if ((self.Finished || self.Slammed) && !self.WaitForShadowState) {
        // A natural end leaves the win sound running into the next state; a slam cuts it, and so
        // has to bring the underscore back itself.
        if (self.Slammed) {
            if (UsesFiveOfAKind(self)) game.Stage->StopSound("FiveOfAKind");
            if (utility.highestWin) game.Stage->StopSound(utility.parseAwards->GetWinSoundForSymbolType(*utility.highestWin));
            ResetUnderscore(game);
        }
        game.SlotState->DropRoutines(self);
        self.FinishCompleted = true;
        return self.GetNextState();
    }
    // Asked every frame, so the underscore returns as soon as the win sound ends, even while
    // movies still play.
    if (!game.Stage->IsSoundPlaying(utility.parseAwards->winSound)) ResetUnderscore(game);
    return std::string(next);
}

std::string GetNextState(Animate& self) {
    Game& game = self.game;
    // Either the scene's setting or the meta game can ask for the pre-show; a host that lacks one
    // of them simply does not ask through it.
    const bool wanted = (game.host.scenes && game.host.scenes->GetSceneString("PRESENTATION.PRESHOW", "SHOW") == "TRUE") ||
                        (game.host.metaGame && game.host.metaGame->RAZ());
    if (!wanted) return "winCycle";
    const List<Award>& awards = game.CurrentAct().awards;
    // The pre-show needs at least one award with paylines; an act whose awards have none goes
    // straight to the win cycle.
    const bool anyPayline = std::any_of(awards.begin(), awards.end(), [](const Award& award) { return !award.paylines.empty(); });
    return anyPayline ? "preShow" : "winCycle";
}

void DrawFade(Animate& self) {
    Game& game = self.game;
    // Uses the layer of the resting movies, and Frame calls it before they are drawn. Without a
    // platform interface there is no dim.
    if (game.Platform && game.Platform->UI) game.Platform->UI->DrawDimOnReelArea(AnimationLayer(self));
}

// Read once, when the module loads, unlike the switches that are read again after a layout write.
// The duration and time-out are only starting values: OnStateStart and GetScale may replace them.
void ReadLayout(Animate& state) {
    const Tree& lyt = state.game.LYT;
    state.CropAnimation = lyt.IsSet("PRESENTATION.ANIMATE.CROP_ANIMATION");
    state.HideStatics = lyt.IsSet("PRESENTATION.ANIMATE.HIDE_STATICS");
    state.ForceQuitAnimate = lyt.IsSet("PRESENTATION.ANIMATE.FORCEQUIT_ANIMATE");
    state.ForceQuitAnimatetimer = lyt.Int("PRESENTATION.ANIMATE.FORCEQUIT_ANIMATE_TIMEOUT", 0);
    // The offset has a meaning only for cropped animations, so it stays off without them whatever
    // the layout says.
    state.SuperAnimationOffset = state.CropAnimation && lyt.IsSet("PRESENTATION.ANIMATE.SUPERSTACK_ANIMATION_CROP_OFFSET");
    state.ScalePercent = lyt.Number("PRESENTATION.ANIMATE.ZOOM.SCALE_PERCENTAGE", 0);
    state.ScaleDuration = lyt.Number("PRESENTATION.ANIMATE.ZOOM.DURATION", 0);
}

// Fills the hooks with the bodies above, which the IsPlain tests compare against.
// DrawSymbolMovieOverlay is left empty, which is why ProcessAnimations tests it before calling.
void Load(Game& game) {
    const Ref<Animate> state = game.Make<Animate>("animate");
    Animate& animate = *state;
    ReadLayout(animate);
    animate.exec = Frame;
    animate.OnStateStart = OnStateStart;
    animate.CheckForSkip = CheckForSkip;
    animate.OnStateEnd = OnStateEnd;
    animate.GetMovieForPosition = GetMovieForPosition;
    animate.DrawSymbolMovieAtPosition = DrawSymbolMovieAtPosition;
    animate.DrawSheen = DrawSheen;
    animate.GetLongestMovie = GetLongestMovie;
    animate.GetScale = GetScale;
    animate.GetOffset = GetOffset;
    animate.GetCenterPoint = GetCenterPoint;
    animate.ProcessAnimations = ProcessAnimations;
    animate.IsStillAnimating = IsStillAnimating;
    animate.IsAnimatedWin = IsAnimatedWin;
    animate.WinShouldZoom = WinShouldZoom;
    animate.ShouldShowWinCycleAnimOnLastFrame = ShouldShowWinCycleAnimOnLastFrame;
    animate.ShowWinCycleAnimOnLastFrame = ShowWinCycleAnimOnLastFrame;
    animate.FinishState = FinishState;
    animate.GetNextState = GetNextState;
    animate.RollsUpInto = RollsUpInto;
    animate.DrawFade = DrawFade;
    game.MainStates.animate = state;
}

const Module module{"MainStates/MainAnimate", Load};

}  // namespace
}  // namespace rw
