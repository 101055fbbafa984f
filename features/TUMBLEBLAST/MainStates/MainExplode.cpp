// The tumble blast's explode state: every activator on the reels plays its movie with its kind's smoke, and every cell
// that a blast or a win removes explodes under a cloud tinted by the activator that removed it.
#include "common/Game.h"
#include "common/Library/Helper.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/Library/VisibleSymbolAttr.h"
#include "common/MainUtility/MainCommonRender.h"
#include "common/MainUtility/MainDrawSymbols.h"
#include "common/Platform.h"
#include "common/StageUtility.h"
#include "features/TUMBLEBLAST/TumbleBlast.h"
#include "host/Host.h"

namespace rw {
namespace {

// The hooks, movie names, cell lists and flags of the blast all hang on the state as one
// extension. The functions here call each other through its hooks, so a game that replaces one of
// them changes every caller.
TumbleBlast& Blast(Explode& self) {
    return self.Ext<TumbleBlast>();
}

bool SpinPressed(Game& game) {
    return game.Platform->Input->SpinPressed();
}

// The four channels are read from the layout once for each key and then kept, so a later change of
// the layout does not show. The key "X_COLOR" reads FEATURE.SMOKE.X_COLOR.A, .R, .G and .B.
host::Tint GetColor(Explode& self, std::string_view key) {
    TumbleBlast& blast = Blast(self);
    if (const auto found = blast.colorCache.find(key); found != blast.colorCache.end()) return found->second;
    const Tree& lyt = self.game.LYT;
    const std::string path = Cat("FEATURE.SMOKE.", key);
    const host::Tint color = Surface::GenerateColor(lyt.Number(Cat(path, ".A")), lyt.Number(Cat(path, ".R")), lyt.Number(Cat(path, ".G")),
                                                    lyt.Number(Cat(path, ".B")));
    blast.colorCache.emplace(std::string(key), color);
    return color;
}

host::Point GetScale(Explode& self) {
    Game& game = self.game;
    const Settings& settings = *game.Settings2;
    host::Point scale{1, 1};
    if (settings.animationsShouldScale) scale = {settings.horizontalSymbolScale, settings.verticalSymbolScale};
    // This replaces the scale chosen above instead of multiplying it, so the layout's scale wins
    // when both settings are on. With a symbol scale of 0.5, a layout scale of 0.8 and k at 2, the
    // result is 1.6.
    if (settings.animationsLayout) scale = {settings.symbolAnimationScale.x, settings.symbolAnimationScale.y};
    const double k = GetCrossbridgeScale(game);
    return {scale.x * k, scale.y * k};
}

// A game that uses the add-on places its activator movies by the scene's activator offset.
host::Point GetActivatorPosition(Explode& self, int reel, int segment) {
    Game& game = self.game;
    const CellPoint& cell = game.Settings2->reel[reel][segment];
    host::Scenes& scenes = LayoutScenes(game);
    return {cell.x + scenes.GetSceneFloat("SYMBOL_ANIM_SCALE", "ACTIVATOR_OFFSET_X"),
            cell.y + scenes.GetSceneFloat("SYMBOL_ANIM_SCALE", "ACTIVATOR_OFFSET_Y")};
}

std::string_view Movie(Explode& self, std::string_view role) {
    return Blast(self).ExplodeMovies.at(std::string(role));
}

// Draws one frame of the activator's own movie and tells whether it has ended. The blast handlers
// add their smoke to this, and all of them have to be called each frame for the movie to stay on
// screen.
bool DrawActivator(Explode& self, int reel, int segment, std::string_view movie) {
    Game& game = self.game;
    const host::Point at = Blast(self).GetActivatorPosition(reel, segment);
    const host::Point scale = Blast(self).GetScale();
    game.Stage->DrawMovie(movie, at.x, at.y, game.Layer("SymbolStatic"), scale.x, scale.y);
    return MovieDone(*game.Stage, movie);
}

void DrawSmoke(Explode& self, std::string_view movie, double x, double y, double scaleX, double scaleY) {
    self.game.Stage->DrawMovie(movie, x, y, Blast(self).zDepth, scaleX, scaleY);
}

// The copies meet at the middle of the cell, and a negative scale mirrors a copy. With a cell at
// 200, 300, symbols of 100 by 100 and smoke of 150 by 120, the middle is 250, 350: the left copies
// are placed at x 100, the right ones at 250, the upper ones at y 230 and the lower ones at 350.
bool HandleXBlast(Explode& self, int reel, int segment) {
    Game& game = self.game;
    const Settings& settings = *game.Settings2;
    const CellPoint& cell = settings.reel[reel][segment];
    const double k = GetCrossbridgeScale(game), w = settings.symbolWidth, h = settings.symbolHeight;
    const double xw = game.LYT.Number("FEATURE.SMOKE.X_ANIM.WIDTH"), xh = game.LYT.Number("FEATURE.SMOKE.X_ANIM.HEIGHT");
    const bool symbolDone = DrawActivator(self, reel, segment, Movie(self, "XSymbol"));
    const std::string_view smoke = Movie(self, "XOverlay");
    // Four mirrored copies, one towards each corner.
    DrawSmoke(self, smoke, cell.x - xw + w / 2, cell.y + h / 2, k, k);
    DrawSmoke(self, smoke, cell.x - xw + w / 2, cell.y - xh + h / 2, k, -k);
    DrawSmoke(self, smoke, cell.x + w / 2, cell.y + h / 2, -k, k);
    DrawSmoke(self, smoke, cell.x + w / 2, cell.y + h / 2 - xh, -k, -k);
    // The four copies share one movie, so a single test covers them. The drawing is all done
    // before this line, so an activator that ends early does not cut off its smoke.
    return symbolDone && MovieDone(*game.Stage, smoke);
}

// Two mirrored pairs form the plus: the vertical pair meets at the middle of the cell's height,
// the horizontal pair at the middle of its width. The scene's PLUS_OFFSET is subtracted, so a
// positive X moves the vertical arms to the left. The blast is done only when the symbol and both
// smoke movies have ended.
bool HandlePlus(Explode& self, int reel, int segment) {
    Game& game = self.game;
    const Settings& settings = *game.Settings2;
    const CellPoint& cell = settings.reel[reel][segment];
    const double k = GetCrossbridgeScale(game), w = settings.symbolWidth, h = settings.symbolHeight;
    const double vh = game.LYT.Number("FEATURE.SMOKE.PLUS_ANIM_VERT.HEIGHT"), hw = game.LYT.Number("FEATURE.SMOKE.PLUS_ANIM_HORZ.WIDTH");
    const bool symbolDone = DrawActivator(self, reel, segment, Movie(self, "PlusSymbol"));
    const std::string_view vertical = Movie(self, "PlusOverlayVert"), horizontal = Movie(self, "PlusOverlayHorz");
    const double x = cell.x - LayoutScenes(game).GetSceneFloat("PLUS_OFFSET", "X");
    DrawSmoke(self, vertical, x, cell.y + h / 2, k, k);
    DrawSmoke(self, vertical, x, cell.y - vh + h / 2, k, -k);
    DrawSmoke(self, horizontal, cell.x - hw + w / 2, cell.y - h / 2, k, k);
    DrawSmoke(self, horizontal, cell.x + w / 2, cell.y - h / 2, -k, k);
    return symbolDone && MovieDone(*game.Stage, vertical) && MovieDone(*game.Stage, horizontal);
}

// A box has no smoke of its own; its colour shows only in the clouds over the cells it removed.
bool HandleBox(Explode& self, int reel, int segment) {
    return DrawActivator(self, reel, segment, Movie(self, "BoxSymbol"));
}

// The cloud over a removed cell takes the kind of the activator that removed it; a cell no activator removed has none.
std::optional<std::pair<std::string_view, std::string_view>> Cloud(Explode& self, int reel, int segment) {
    Game& game = self.game;
    const BlastAct* const act = game.CurrentAct().FindExt<BlastAct>();
    if (!act || !act->popsActivator) return std::nullopt;
    const List<int>* const column = act->popsActivator->Find(reel);
    // A reel or segment that the act does not list reads as -1, which means that no activator
    // removed the cell.
    const int activator = column ? column->ValueOr(segment, -1) : -1;
    if (activator < 0) return std::nullopt;
    GameStage& stage = *game.Stage;
    // The first attribute that matches decides, in the same order as in HandlerOf, so a symbol
    // with two of them gets the cloud of the blast it plays.
    if (stage.CheckSymbolAttr(activator, "XBlast")) return std::pair{Movie(self, "XCloudOverlay"), std::string_view("X_COLOR")};
    if (stage.CheckSymbolAttr(activator, "PlusBlast")) return std::pair{Movie(self, "PlusCloudOverlay"), std::string_view("PLUS_COLOR")};
    if (stage.CheckSymbolAttr(activator, "BoxBlast")) return std::pair{Movie(self, "BoxCloudOverlay"), std::string_view("SQ_COLOR")};
    return std::nullopt;
}

// Plays the removal of one cell in place of its symbol: the cell is marked as animating and its
// static picture is hidden on each frame before the movie is drawn.
bool HandleSymbol(Explode& self, int reel, int segment, std::string_view movie) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    utility.AnimateMatrix.Grow(reel).Grow(segment) = true;
    if (SymbolCell* const cell = FindCell(utility.SymbolAttr(), reel, segment)) cell->show = false;
    const Settings& settings = *game.Settings2;
    const CellPoint& at = settings.reel[reel][segment];
    const double x = at.x + settings.symbolAnimationOffset.x, y = at.y + settings.symbolAnimationOffset.y;
    const host::Point scale = Blast(self).GetScale();
    const int layer = game.Layer("SymbolStatic");
    game.Stage->DrawMovie(movie, x, y, layer, scale.x, scale.y);
    // The cloud is drawn after the movie, at the same place and scale. Its end is not waited for:
    // the result below follows the cell's own movie alone.
    if (const auto cloud = Cloud(self, reel, segment))
        game.Stage->DrawMovie(cloud->first, x, y, layer, scale.x, scale.y, Blast(self).GetColor(cloud->second));
    return MovieDone(*game.Stage, movie);
}

// The result points to a hook of TumbleBlast, not to a function, so ExplodeFrame calls whatever
// that hook holds at the time.
BlastHandler HandlerOf(Game& game, int symbol) {
    GameStage& stage = *game.Stage;
    if (stage.CheckSymbolAttr(symbol, "XBlast")) return &TumbleBlast::HandleXBlast;
    if (stage.CheckSymbolAttr(symbol, "PlusBlast")) return &TumbleBlast::HandlePlus;
    if (stage.CheckSymbolAttr(symbol, "BoxBlast")) return &TumbleBlast::HandleBox;
    return nullptr;
}

// Sorts the visible cells into activators and removed cells once, and the frames then work from
// these two lists. Reels and segments count from 1.
void OnStateStart(Explode& self, State*) {
    Game& game = self.game;
    TumbleBlast& blast = Blast(self);
    StageUtility& utility = game.Utility();
    blast.ExplodeLocations.clear();
    blast.PopLocations.clear();
    const TumbleAct* const act = game.CurrentAct().FindExt<TumbleAct>();
    // Null when the act has no tumble fields or no pops; the activators are still collected then.
    const Grid<bool>* const pops = act && act->pops ? &*act->pops : nullptr;
    GameStage& stage = *game.Stage;
    for (int reel = 1; reel <= stage.GetReelCount(); ++reel)
        for (int segment = 1; segment <= stage.GetSegmentCount(reel); ++segment) {
            const int symbol = utility.VisibleSymbols[reel][segment];
            // The activator test comes first, so an activator that pops also marks is listed once,
            // with its blast and not as a removed cell.
            if (IsActivator(game, symbol)) {
                // An activator without a blast attribute has nothing to play; it stays as it is.
                const BlastHandler handler = HandlerOf(game, symbol);
                if (!handler) continue;
                blast.ExplodeLocations.push_back({.reel = reel, .segment = segment, .handler = handler});
                game.VisibleSymbolAttr->Hide(reel, segment);
                // The first activator with a handler, by reel and then by segment, names the sound
                // for the whole blast. The name stays until OnStateEnd clears it.
                if (blast.playSound.empty()) blast.playSound = stage.GetSymbolName(symbol);
            } else if (pops && pops->ValueOr(reel).ValueOr(segment, false)) {
                // A cell without a movie is still listed, but ExplodeFrame passes over it and does
                // not wait for it.
                const std::optional<std::string> movie = self.GetMovieForPosition(reel, segment);
                blast.PopLocations.push_back(
                    {.reel = reel, .segment = segment, .name = stage.GetSymbolName(symbol), .symbol = symbol, .movie = movie.value_or("")});
                if (movie) stage.RewindMovie(*movie);
            }
        }
    stage.PlaySound(blast.playSound);
    // Without a positive layer in the scene, zDepth keeps the value it had.
    if (const double layer = LayoutScenes(game).GetSceneFloat("LAYERS", "Explode"); layer > 0) blast.zDepth = static_cast<int>(layer);
    self.Slammed = false;
    blast.Finished = false;
    // Without the rewind, a movie that ended in an earlier blast could count as done on the first
    // frame of this one.
    for (const auto& [role, movie] : blast.ExplodeMovies) stage.RewindMovie(movie);
}

// Finished is worked out afresh each frame: it starts true, and each movie still running sets it
// to false before DeriveNextState is called. With nothing to play it stays true from the first
// frame.
Ref<State> ExplodeFrame(Explode& self) {
    Game& game = self.game;
    TumbleBlast& blast = Blast(self);
    StageUtility& utility = game.Utility();
    blast.Finished = true;
    if (SpinPressed(game)) self.Slammed = true;
    (*utility.CommonRender)();
    (*utility.DrawSymbols)();
    // The button is read again before each cell, so a press in the middle of a frame stops the
    // drawing there. Slammed then holds until the next OnStateStart. If a running movie was
    // already met in that frame, Finished is false once more; on the next frame both loops stop at
    // once and it stays true.
    const auto slammed = [&] {
        if (self.Slammed || SpinPressed(game)) self.Slammed = true;
        return self.Slammed;
    };
    for (const PopLocation& cell : blast.PopLocations) {
        if (slammed()) break;
        if (!cell.movie.empty() && !blast.HandleSymbol(cell.reel, cell.segment, cell.movie)) blast.Finished = false;
    }
    for (const ExplodeLocation& activator : blast.ExplodeLocations) {
        if (slammed()) break;
        // The handler runs whatever Finished already is, so one unfinished activator does not keep
        // the others from being drawn.
        if (!(blast.*activator.handler)(activator.reel, activator.segment)) blast.Finished = false;
    }
    return self.DeriveNextState("explode");
}

void OnStateEnd(Previous<&State::OnStateEnd> previous, State& state, State* next) {
    previous(state, next);
    Explode& self = state.As<Explode>();
    TumbleBlast& blast = Blast(self);
    // The sound is stopped by its name, so this has to come before playSound is cleared. The
    // clearing in turn lets the next blast choose its own sound.
    self.game.Stage->StopSound(blast.playSound);
    blast.Finished = false;
    blast.ExplodeLocations.clear();
    blast.playSound.clear();
}

void Load(Game& game) {
    const Ref<Explode> earlier = game.MainStates.Slot<Explode>("explode");
    const Ref<Explode> explode = extend("explode", earlier);
    explode->exec = ExplodeFrame;
    explode->OnStateStart = OnStateStart;
    // The end is wrapped, so the earlier state's own end still runs first, while the frame and the
    // start are replaced outright.
    explode->OnStateEnd.Wrap(OnStateEnd);
    TumbleBlast& blast = explode->Ext<TumbleBlast>();
    blast.GetColor = GetColor;
    blast.HandleXBlast = HandleXBlast;
    blast.HandlePlus = HandlePlus;
    blast.HandleBox = HandleBox;
    blast.HandleSymbol = HandleSymbol;
    blast.GetScale = GetScale;
    blast.GetActivatorPosition = GetActivatorPosition;
    // The slot is filled last, when the new state has all its hooks.
    game.MainStates.Slot<Explode>("explode") = explode;
}

const Module module{"MainStates/MainExplode", Load};

}  // namespace

// The activators are the symbols from MinActivator up to, but not including, the bonus symbol.
// Without an explode state the lower bound is 12, so with the bonus symbol at 15 the activators
// are 12, 13 and 14.
bool IsActivator(Game& game, int symbol) {
    const Ref<State> explode = game.MainStates.Find("explode");
    const int least = explode ? explode->Ext<TumbleBlast>().MinActivator : 12;
    return symbol >= least && symbol < game.Stage->GetBonusSymbol();
}

}  // namespace rw
