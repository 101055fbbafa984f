// The crown above the free spins' reels: each letter that lands rises into its place and then loops; the fifth completes
// the crown, whose completion movie then loops in place of the letters until the crown is reset.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/StageUtility.h"
#include "families/QIM074/QIM074.h"

namespace rw {

namespace {

// The crown belongs to the free spins: its art is the bonus stage's.
Surface& CrownArt(Game& game) {
    return game.BonusStage ? *game.BonusStage : *game.Stage;
}

// Full-screen art at the origin.
bool DrawCrownMovie(Game& game, std::string_view movie, int layer) {
    return CrownArt(game).DrawMovie(movie, 0, 0, layer, 1, 1, {}, nullptr);
}

}  // namespace

int LetterOf(int symbol) {
    const int letter = symbol - LetterSymbolBase;
    return letter >= 1 && letter <= CrownLetters ? letter : 0;
}

LetterState Letter::Render(Game& game, bool animating) {
    if (_state == Inactive) return _state;
    Surface& art = CrownArt(game);
    const int layer = game.Layer("Crown");
    if (!animating) {
        const std::string loop = Cat("CrownLetter_Loop", _index);
        if (!DrawCrownMovie(game, loop, layer)) art.RewindMovie(loop);
    } else if (_state == Rising) {
        const std::string rise = Cat("CrownLetter_Rising", _index);
        DrawCrownMovie(game, rise, layer);
        if (art.MovieIsDone(rise)) {
            MakeActive();
            SpellingCrownOf(game).EndAnimation();
        }
    } else {
        DrawCrownMovie(game, Cat("CrownLetter_Shake", _index), layer);
    }
    return _state;
}

void Letter::Reset(Game& game) {
    _state = Inactive;
    Surface& art = CrownArt(game);
    for (const std::string_view movie : {"CrownLetter_Rising", "CrownLetter_Shake", "CrownLetter_Loop"})
        art.RewindMovie(Cat(movie, _index));
}

bool FamilyCrown::AnyInactive() const {
    for (const Letter& letter : _letters)
        if (letter.GetState() == Inactive) return true;
    return false;
}

void FamilyCrown::BeginAnimating(Game& game) {
    if (_completed != Incomplete) return;
    for (const Letter& letter : _letters)
        if (letter.GetState() == Rising) _animating = true;
    if (AnyInactive()) return;
    _completed = Animating;
    game.Stage->PlaySound("BannerEarnedIntro");
}

void FamilyCrown::RaiseLetter(int index) {
    Letter& letter = _letters[index];
    if (letter.GetState() != Inactive) return;
    letter.Rise();
    _animating = true;
}

void FamilyCrown::CheckCompletion() {
    if (_completed == Incomplete && !AnyInactive()) _completed = Animating;
}

// The steps run in order in one frame: the frame that ends the completion intro draws the first of its loop.
void FamilyCrown::Render(Game& game) {
    Surface& art = CrownArt(game);
    const int layer = game.Layer("Crown");
    // Each letter reads the flag afresh: a rise that ends clears it for the letters after.
    if (_completed == Incomplete)
        for (Letter& letter : _letters) letter.Render(game, _animating);
    if (_completed == Animating) {
        DrawCrownMovie(game, "CrownBanner_CompleteIntro", layer + 1);
        if (art.MovieIsDone("CrownBanner_CompleteIntro")) _completed = Complete;
    }
    if (_completed == Complete && !DrawCrownMovie(game, "CrownBanner_CompleteLoop", layer + 1)) art.RewindMovie("CrownBanner_CompleteLoop");
    if (_completed == Incomplete && CrownOf(game).RenderBanner)
        art.DrawSprite("CrownBanner_Incomplete", 0, 0, layer - 1, {}, nullptr, 1, 1);
}

void FamilyCrown::Reset(Game& game) {
    _completed = Incomplete;
    for (Letter& letter : _letters) letter.Reset(game);
    Surface& art = CrownArt(game);
    art.RewindMovie("CrownBanner_CompleteIntro");
    art.RewindMovie("CrownBanner_CompleteLoop");
}

namespace {

struct CrownInPlay {
    std::shared_ptr<SpellingCrown> crown = std::make_shared<FamilyCrown>();
};

}  // namespace

SpellingCrown& SpellingCrownOf(Game& game) {
    return *game.Ext<CrownInPlay>().crown;
}

void UseSpellingCrown(Game& game, std::shared_ptr<SpellingCrown> crown) {
    game.Ext<CrownInPlay>().crown = std::move(crown);
}

CrownUtility& CrownOf(Game& game) {
    return game.BonusUtility->Ext<CrownUtility>();
}

namespace {

void Load(Game& game) {
    UseSpellingCrown(game, std::make_shared<FamilyCrown>());
}

const Module module{"SpellingCrown", Load};

}  // namespace
}  // namespace rw
