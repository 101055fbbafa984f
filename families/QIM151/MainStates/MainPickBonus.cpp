// The pick board: the pick reel's waiting cells, the latest pick's reveal and the fade of its reel's other cells, the cells
// already revealed, and the sound phase that the drawing leaves on each frame.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/StageUtility.h"
#include "families/QIM151/PickBoard.h"
#include "families/QIM151/QIM151.h"

namespace rw::QIM151 {

// The set supplies both the offset, through AtSet, and the two scale factors, so a cell's movies
// line up only when each is drawn with its own set. A looping movie is rewound after its draw,
// once done, so the next frame starts it over; with loop false the caller must act on MovieIsDone
// itself.
void DrawMovieAt(Game& game, std::string_view movie, int reel, int segment, const PickSymbolSet& set, bool loop) {
    GameStage& stage = *game.Stage;
    const Point at = AtSet(game, reel, segment, set);
    stage.DrawMovie(movie, at.x, at.y, BoardLayer, set.x, set.y, {}, nullptr);
    if (loop && stage.MovieIsDone(movie)) stage.RewindMovie(movie);
}

namespace {

void DrawRevealedFont(Game& game, int reel, int segment, std::string_view fontBase) {
    DrawRevealedCredit(game, reel, segment, fontBase);
}

// A cell value of 0 marks a Grobble. An unpicked one is the "PBGrobbleDim" sprite without an
// amount, while a cell worth 250 that was picked gets "PBCreditLit" with its amount in "PBLit".
void DrawRevealedSpriteAndFont(Game& game, int reel, int segment) {
    PickBonus& pick = PickBonusOf(game);
    const PickSymbolSets& sets = SymbolSets(game);
    const bool picked = Picked(game, reel, segment);
    const bool grobble = CellValue(game, reel, segment) == 0;
    if (grobble && picked) {
        // The lit Grobble is a looping movie placed on the bare cell point, without the AtSet
        // offset that the sprites below use.
        const Point cell = ActiveSettings(game).Ext<PickSettings>().PBReel[reel][segment];
        GameStage& stage = *game.Stage;
        stage.DrawMovie("PBGrobbleLit", cell.x, cell.y, BoardLayer, sets.Reveal.x, sets.Reveal.x, {}, nullptr);
        if (stage.MovieIsDone("PBGrobbleLit")) stage.RewindMovie("PBGrobbleLit");
        return;
    }
    const Point at = AtSet(game, reel, segment, sets.CreditFrame);
    const std::string_view sprite = grobble ? "PBGrobbleDim" : picked ? "PBCreditLit" : "PBCreditDim";
    game.Stage->DrawSprite(sprite, at.x, at.y, BoardLayer, {}, nullptr, sets.CreditFrame.x, sets.CreditFrame.x);
    if (!grobble) pick.drawRevealedFont(reel, segment, picked ? "PBLit" : "PBDim");
}

}  // namespace

// The reel's own intro movie plays first, then the shared loop. Every cell of the reel reads the
// same movie state, so they change over together.
void DrawAwaitingReel(Game& game, int reel, int segment) {
    PickBonus& pick = PickBonusOf(game);
    const PickSymbolSets& sets = SymbolSets(game);
    const std::string intro = Cat("PickIntro", reel);
    if (!game.Stage->MovieIsDone(intro)) {
        DrawMovieAt(game, intro, reel, segment, sets.Intro, false);
        pick.swapSoundState(SoundState::intro);
        return;
    }
    const Point at = AtSet(game, reel, segment, sets.Intro);
    game.Stage->DrawMovie("PickLoop", at.x, at.y, BoardLayer, sets.Loop.x, sets.Loop.y, {}, nullptr);
    if (game.Stage->MovieIsDone("PickLoop")) game.Stage->RewindMovie("PickLoop");
    pick.swapSoundState(SoundState::loop);
}

// Pick advances pickReel at once, so the latest pick is on pickReel - 1. With pickReel at 3, reel
// 1 is revealed, reel 2 goes to latestReel, reel 3 to awaitingReel, and later reels stay empty.
// Left to right matters: when reel 2 clears waitForReveal, reel 3 is drawn in the same frame.
void DrawBoard(Game& game, bool isWincycle, CellDrawer latestReel, CellDrawer awaitingReel) {
    PickBonus& pick = PickBonusOf(game);
    PickLoopOf(game).drawOverlay();
    const Grid<CellPoint>& reels = ActiveSettings(game).reel;
    for (int r = 1; r <= reels.size(); ++r)
        for (int s = 1; s <= reels[r].size(); ++s) {
            if (isWincycle || r < pick.pickReel - 1)
                pick.drawRevealedSpriteAndFont(r, s);
            else if (r == pick.pickReel - 1)
                latestReel(game, r, s);
            else if (r == pick.pickReel && !pick.waitForReveal)
                awaitingReel(game, r, s);
        }
}

namespace {

// The reel of the latest pick: the picked cell's reveal and its amount, the others' wait and then their fade to dim.
void DrawLatestReel(Game& game, int reel, int segment) {
    PickBonus& pick = PickBonusOf(game);
    const PickSymbolSets& sets = SymbolSets(game);
    const bool revealDone = game.Stage->MovieIsDone("PickReveal");
    if (Picked(game, reel, segment)) {
        // An awaiting reel drawn later in the same frame overwrites this state before the pick
        // loop calls playSound.
        pick.swapSoundState(SoundState::reveal);
        if (revealDone) {
            pick.drawRevealedSpriteAndFont(reel, segment);
            return;
        }
        DrawMovieAt(game, "PickReveal", reel, segment, sets.Reveal, false);
        const double delay = LayoutScenes(game).GetSceneFloat("SOUND", "PICK_BONUS_FONT_REVEAL_DELAY");
        // Pick set the timer at the touch, so the amount appears over the still running reveal
        // movie once the delay has passed.
        if (game.Now() - game.MainUtility->timer <= delay) return;
        if (CellValue(game, reel, segment) > 0) {
            pick.drawRevealedFont(reel, segment, "PBLit");
            return;
        }
        pick.drawRevealedSpriteAndFont(reel, segment);
        PickLoop& loop = PickLoopOf(game);
        // This branch runs on every frame, so the flag keeps the sound to one start; pickReveal
        // also reads it to hold the board longer.
        if (!loop.grobbleSoundPlayed) {
            game.Stage->PlaySound("GrobbleLit");
            loop.grobbleSoundPlayed = true;
        }
        return;
    }
    if (!revealDone) {
        DrawMovieAt(game, "PickLoop", reel, segment, sets.Loop, true);
        return;
    }
    const std::string fade = Cat("PickFade", reel);
    if (!game.Stage->MovieIsDone(fade)) {
        DrawMovieAt(game, fade, reel, segment, sets.Fade, false);
        return;
    }
    // Clearing this lets the pick loop take the next touch, or leave for pickReveal if the award
    // was triggered. Only an unpicked cell gets here, after both the reveal and the fade are done.
    pick.waitForReveal = false;
    pick.drawRevealedSpriteAndFont(reel, segment);
}

void Render(Game& game, bool isWincycle) {
    DrawBoard(game, isWincycle, DrawLatestReel, DrawAwaitingReel);
}

// Cells repeat their state on every frame, so only a real change may rearm the sound.
void SwapSoundState(Game& game, std::string_view state) {
    PickBonus& pick = PickBonusOf(game);
    if (state == pick.SoundState) return;
    pick.SoundState = state;
    pick.soundPlayed = false;
}

// A sound that is already running is not marked as played, so it would start again after ending.
// Pick stops "PickIntro" and "PickReveal" so that an old one doesn't hold back the next.
void PlayOnce(Game& game, std::string_view sound, bool loop) {
    PickBonus& pick = PickBonusOf(game);
    if (game.Stage->IsSoundPlaying(sound) || pick.soundPlayed) return;
    game.Stage->PlaySound(sound, loop ? std::optional<std::string_view>("loop") : std::nullopt);
    pick.soundPlayed = true;
}

void PlaySound(Game& game) {
    const std::string& state = PickBonusOf(game).SoundState;
    if (state == SoundState::intro) {
        PlayOnce(game, "PickIntro", false);
    } else if (state == SoundState::loop) {
        PlayOnce(game, "PickLoop", true);
    } else if (state == SoundState::reveal) {
        // The loop sound doesn't end by itself, so it is stopped before the reveal is heard.
        game.Stage->StopSound("PickLoop");
        PlayOnce(game, "PickReveal", false);
    }
}

void Load(Game& game) {
    PickBonus& pick = PickBonusOf(game);
    pick.Render = Render;
    pick.drawRevealedSpriteAndFont = DrawRevealedSpriteAndFont;
    pick.drawRevealedFont = DrawRevealedFont;
    pick.swapSoundState = SwapSoundState;
    pick.playSound = PlaySound;
}

const Module module{"MainStates/MainPickBonus", Load};

}  // namespace

// The font name always gets the suffix 3, matching the FONT_OFFSET_3 scene: "PBLit" draws with
// "PBLit3".
void DrawRevealedCredit(Game& game, int reel, int segment, std::string_view fontBase, double spacing) {
    host::Scenes& scenes = LayoutScenes(game);
    const Point cell = ActiveSettings(game).Ext<PickSettings>().PBReel[reel][segment];
    const double x = cell.x + scenes.GetSceneX("PICK_BONUS.FONT_OFFSET_3", "X");
    const double y = cell.y + scenes.GetSceneY("PICK_BONUS.FONT_OFFSET_3", "Y");
    game.Slot->DrawString(Cat(fontBase, "3"), game.SHORTNUM_FORMAT(CellAmount(game, reel, segment)), x, y, BoardLayer, Align::Center, {},
                          1.0, 1.0, StringOptions({}, spacing));
}
}  // namespace rw::QIM151
