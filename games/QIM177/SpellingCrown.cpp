// The game's crown: each collected letter rises, shakes with its collect sound, then loops; the loops hold on their last
// frame while any letter rises or shakes, so that all lit letters loop in step. Once every letter has looped, the
// completion banner plays in their place. A slam lights every collected letter at the next frame.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/StageUtility.h"
#include "games/QIM177/QIM177.h"

namespace rw::QIM177 {

namespace {

bool DrawCrownMovie(Game& game, std::string_view movie, int layer) {
    return game.Stage->DrawMovie(movie, 0, 0, layer, 1, 1, {}, nullptr);
}

}  // namespace

int Letter::Render(Game& game, Crown& crown, bool animating) {
    if (_state == Inactive) return _state;
    GameStage& stage = *game.Stage;
    const int layer = game.Layer("Crown");
    if (animating) {
        if (_state == Rising) {
            const std::string rise = Cat("CrownLetter_Rising", _index);
            DrawCrownMovie(game, rise, layer + 1);
            if (stage.MovieIsDone(rise)) _state = Intro;
        } else if (_state == Intro) {
            const std::string shake = Cat("CrownLetter_Shake", _index);
            DrawCrownMovie(game, shake, layer + 1);
            // One collect sound at a time; a letter's sound starts again if it ends before the shake.
            if (!crown.IsSoundPlaying()) PlayIntroSound(game);
            if (stage.MovieIsDone(shake)) {
                ++_loopCount;
                MakeActive();
                crown.EndAnimation();
            }
        } else {
            DrawCrownMovie(game, Cat("CrownLetter_Loop", _index), layer);
        }
    } else if (!crown.AllLettersLoopedAtLeastOnce()) {
        const std::string loop = Cat("CrownLetter_Loop", _index);
        DrawCrownMovie(game, loop, layer);
        if (stage.MovieIsDone(loop)) {
            ++_loopCount;
            if (!crown.GetHoldForResync()) stage.RewindMovie(loop);
        }
    }
    return _state;
}

void Letter::Reset(Game& game) {
    _state = Inactive;
    _loopCount = 0;
    for (const std::string_view movie : {"CrownLetter_Rising", "CrownLetter_Shake", "CrownLetter_Loop"})
        game.Stage->RewindMovie(Cat(movie, _index));
}

void Letter::PlayIntroSound(Game& game) {
    const std::string sound = Cat("Letter_Collected", _index);
    if (!game.Stage->IsSoundPlaying(sound)) game.Stage->PlaySound(sound);
}

bool Crown::AnyInactive() const {
    for (const Letter& letter : _letters)
        if (letter.GetState() == Inactive) return true;
    return false;
}

bool Crown::AllLettersLoopedAtLeastOnce() const {
    for (const Letter& letter : _letters)
        if (letter.LoopCount() == 0) return false;
    return true;
}

bool Crown::IsSoundPlaying() const {
    for (int letter = 1; letter <= CrownLetters; ++letter)
        if (game_->Stage->IsSoundPlaying(Cat("Letter_Collected", letter))) return true;
    return false;
}

void Crown::BeginAnimating(Game&) {
    if (_completed != Incomplete) return;
    if (!AnyInactive()) _completed = Animating;
    for (const Letter& letter : _letters)
        if (letter.GetState() == Rising) _animating = true;
}

void Crown::RaiseLetter(int index) {
    Letter& letter = _letters[index];
    if (letter.GetState() != Inactive) return;
    letter.Rise();
    _animating = true;
}

void Crown::CheckCompletion() {
    if (_completed == Incomplete && !AnyInactive()) _completed = Animating;
}

void Crown::Render(Game& game) {
    if (_slammedRise) {
        for (Letter& letter : _letters)
            if (letter.GetState() != Inactive) letter.MakeActive();
        _slammedRise = false;
    }
    _holdForResync = false;
    for (const Letter& letter : _letters)
        if (letter.GetState() == Active && letter.LoopCount() == 0) _holdForResync = true;
    // The fifth first, so that on a shared layer the first is drawn last; each reads the flag that the one before left.
    for (int index = CrownLetters; index >= 1; --index) _letters[index].Render(game, *this, _animating);
    GameStage& stage = *game.Stage;
    const int layer = game.Layer("Crown");
    if (_completed != Incomplete && AllLettersLoopedAtLeastOnce()) {
        if (_completed == Animating) {
            if (!_playedIntroSound) stage.PlaySound("BannerEarnedIntro");
            _playedIntroSound = true;
            DrawCrownMovie(game, "CrownBanner_CompleteIntro", layer + 1);
            if (stage.MovieIsDone("CrownBanner_CompleteIntro")) _completed = Complete;
        } else {
            DrawCrownMovie(game, "CrownBanner_CompleteLoop", layer + 1);
            if (stage.MovieIsDone("CrownBanner_CompleteLoop")) stage.RewindMovie("CrownBanner_CompleteLoop");
        }
    } else if (CrownOf(game).RenderBanner) {
        stage.DrawSprite("CrownBanner_Incomplete", 0, 0, layer - 1, {}, nullptr, 1, 1);
    }
}

void Crown::Reset(Game& game) {
    _completed = Incomplete;
    _playedIntroSound = false;
    for (Letter& letter : _letters) letter.Reset(game);
    for (const std::string_view asset : {"CrownBanner_CompleteIntro", "CrownBanner_CompleteLoop", "CrownBanner_Incomplete"})
        game.Stage->RewindMovie(asset);
}

Crown& CrownOf177(Game& game) {
    return dynamic_cast<Crown&>(SpellingCrownOf(game));
}

namespace {

void Load(Game& game) {
    UseSpellingCrown(game, std::make_shared<Crown>(game));
}

const Module module{"SpellingCrown", Load};

}  // namespace
}  // namespace rw::QIM177
