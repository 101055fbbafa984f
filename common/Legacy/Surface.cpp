// The host's own bodies for the members of every surface, and for the game's clock and console.
#include "common/Game.h"
#include "common/Library/DrawRecords.h"
#include "common/Library/HostAnswers.h"
#include "common/Library/Stage.h"
#include "host/Host.h"

namespace rw {
namespace {

using host::Screen;

// A surface without host assets draws nothing and finds nothing.
template <class Result = void, class Call>
Result OnScreen(Surface& self, Call call) {
    // The screen is looked up anew at each call, so the members work from the moment a surface has
    // one. Without one the answer is the value-initialized result: false, 0, an empty string or
    // list, a default Voice, or nothing for void.
    if (!self.screen) return Result();
    return call(*self.screen);
}

// Takes no scale, so the record keeps the scale that StringDraw starts with. The tints and clip
// are copied into a record that lives for this one call.
void DrawStringClipped(Surface& self, std::string_view font, std::string_view text, double x, double y, int layer, Align alignment,
                       const Rect& clip, const Tint& color, const Tint& outline) {
    // Capturing by reference is sound because OnScreen runs the lambda before it returns; a call
    // that was stored for later would read dead arguments.
    OnScreen(self, [&](Screen& screen) {
        host::StringDraw draw;
        draw.x = x, draw.y = y, draw.layer = layer;
        draw.alignment = alignment;
        draw.color = color;
        draw.clip = clip;
        draw.outline = outline;
        screen.DrawString(font, text, draw);
    });
}

// The placement that movies and animations share. Rotation, widget tag and render key stay at the
// record's defaults; HostDrawMovie sets them afterwards, and DrawAnimation leaves them so.
host::MovieDraw MoviePlacement(double x, double y, int layer, double scaleX, double scaleY, const Tint& color, const Rect* source) {
    host::MovieDraw draw;
    draw.x = x, draw.y = y, draw.layer = layer, draw.scaleX = scaleX, draw.scaleY = scaleY;
    draw.color = color;
    // A null source leaves the record's own default in place; otherwise the rectangle is copied,
    // so the caller's may go once the draw returns.
    if (source) draw.source = *source;
    return draw;
}

bool DrawAnimation(Surface& self, std::string_view name, double x, double y, int layer, const Tint& color, double scaleX, double scaleY) {
    return OnScreen<bool>(
        self, [&](Screen& screen) { return screen.DrawAnimation(name, MoviePlacement(x, y, layer, scaleX, scaleY, color, nullptr)); });
}

// Turns the number into text and calls the host's string body directly, not the surface's
// DrawString member. A layer that changes DrawString therefore does not change numbers; it has to
// change DrawNumber too.
void DrawNumber(Surface& self, std::string_view font, double number, double x, double y, int layer, Align alignment, const Tint& color,
                std::optional<double> scaleX, std::optional<double> scaleY) {
    HostDrawString(self, font, NumberText(number), x, y, layer, alignment, color, scaleX, scaleY, {});
}

void DrawLine(Surface& self, double x1, double y1, double x2, double y2, int layer, const Tint& color) {
    OnScreen(self, [&](Screen& screen) { screen.DrawLine(x1, y1, x2, y2, layer, color); });
}

// A null clip reaches the screen as nullopt, which is distinct from a rectangle of no size.
void SetClipRect(Surface& self, const Rect* clip) {
    OnScreen(self, [&](Screen& screen) { screen.SetClipRect(clip ? std::optional(*clip) : std::nullopt); });
}

bool DrawMovieAlpha(Surface& self, std::string_view name, double x, double y, int layer, double alpha, double scaleX, double scaleY) {
    // Alpha is the first component and the other three stay at 1, so an alpha of 0.5 gives {0.5,
    // 1, 1, 1}.
    const Tint faded = Color{alpha, 1, 1, 1};
    // Goes to the host's movie body and past the surface's DrawMovie member, so a layer's change
    // to that member is not seen here, nor in DrawMovieRect.
    return HostDrawMovie(self, name, x, y, layer, scaleX, scaleY, faded, nullptr, {});
}

bool DrawMovieRect(Surface& self, std::string_view name, double x, double y, int layer, const Rect& source, double scaleX, double scaleY) {
    return HostDrawMovie(self, name, x, y, layer, scaleX, scaleY, {}, &source, {});
}

Voice PlaySound(Surface& self, std::string_view name, std::optional<std::string_view> option) {
    // A sound without an option is passed on with an empty one, so the screen does not tell a
    // missing option from an empty one.
    return OnScreen<Voice>(self, [&](Screen& screen) { return screen.PlaySound(name, option.value_or("")); });
}

// The members that pass their arguments straight on.
template <auto Member, class Result, class... Args>
Result Forward(Surface& self, Args... arguments) {
    // Member is a template argument and nothing is captured from outside the call, so each use is
    // a plain function that a member can hold. The argument types must be spelled out at the use,
    // since no call is there to deduce them from.
    return OnScreen<Result>(self, [&](Screen& screen) { return (screen.*Member)(arguments...); });
}

// Named, so that AsksScreenForAssets knows them.
constexpr auto HostSpriteExists = Forward<&Screen::SpriteExists, bool, std::string_view>;
constexpr auto HostMovieExists = Forward<&Screen::MovieExists, bool, std::string_view>;

void Load(Game& game) {
    for (Surface* surface :
         std::initializer_list<Surface*>{game.MainStage.get(), game.BonusStage.get(), static_cast<Surface*>(game.Slot.get()),
                                         game.Top.get(), game.DigitalTopper.get(), game.DigitalGlass.get(), game.Kelpad.get()}) {
        // A machine may lack some of these surfaces; a null one is left null for others to fill.
        if (!surface) continue;
        Surface& s = *surface;
        s.DrawSprite = HostDrawSprite;
        s.SpriteExists = HostSpriteExists;
        s.GetSpriteWidth = Forward<&Screen::GetSpriteWidth, double, std::string_view>;
        s.GetSpriteHeight = Forward<&Screen::GetSpriteHeight, double, std::string_view>;
        s.DrawString = HostDrawString;
        s.DrawStringClipped = DrawStringClipped;
        s.GetStringPixelWidth = Forward<&Screen::GetStringPixelWidth, double, std::string_view, std::string_view>;
        s.GetStringPixelHeight = Forward<&Screen::GetStringPixelHeight, double, std::string_view, std::string_view>;
        s.DrawNumber = DrawNumber;
        s.DrawLine = DrawLine;
        s.LoadLine = Forward<&Screen::LoadLine, void, std::string_view>;
        s.SetClipRect = SetClipRect;
        s.GetFullPathForId = Forward<&Screen::GetFullPathForId, std::string, std::string_view>;
        s.FontExists = Forward<&Screen::FontExists, bool, std::string_view>;
        s.SetVarValue = Forward<&Screen::SetVarValue, void, std::string_view, std::string_view>;
        s.DrawMovie = HostDrawMovie;
        s.MovieExists = HostMovieExists;
        s.MovieIsDone = HostMovieIsDone;
        s.RewindMovie = Forward<&Screen::RewindMovie, void, std::string_view>;
        s.GetMovieTime = Forward<&Screen::GetMovieTime, double, std::string_view>;
        s.GetMovieDuration = Forward<&Screen::GetMovieDuration, double, std::string_view>;
        s.GetMovieWidth = Forward<&Screen::GetMovieWidth, double, std::string_view>;
        s.GetMovieHeight = Forward<&Screen::GetMovieHeight, double, std::string_view>;
        s.DrawMovieAlpha = DrawMovieAlpha;
        s.DrawMovieRect = DrawMovieRect;
        s.StopMovie = Forward<&Screen::StopMovie, void, std::string_view>;
        s.TogglePause = Forward<&Screen::TogglePause, void, std::string_view>;
        s.DrawAnimation = DrawAnimation;
        s.AnimationIsDone = Forward<&Screen::AnimationIsDone, bool, std::string_view>;
        s.RewindAnimation = Forward<&Screen::RewindAnimation, void, std::string_view>;
        s.AnimatedFontIsDone = Forward<&Screen::AnimatedFontIsDone, bool, std::string_view>;
        s.RewindAnimatedFont = Forward<&Screen::RewindAnimatedFont, void, std::string_view>;
        s.PlaySound = PlaySound;
        s.StopSound = Forward<&Screen::StopSound, void, std::string_view>;
        s.StopVoice = Forward<&Screen::StopVoice, void, Voice>;
        s.StopAllSounds = Forward<&Screen::StopAllSounds, void>;
        s.PlayingVoices = Forward<&Screen::PlayingVoices, std::vector<Voice>>;
        s.ReloadSounds = Forward<&Screen::ReloadSounds, void>;
        s.IsSoundPlaying = Forward<&Screen::IsSoundPlaying, bool, std::string_view>;
        s.SoundExists = Forward<&Screen::SoundExists, bool, std::string_view>;
        s.GetSoundDuration = Forward<&Screen::GetSoundDuration, double, std::string_view>;
        s.GetSoundPosition = Forward<&Screen::GetSoundPosition, double, std::string_view>;
        s.SetSoundPosition = Forward<&Screen::SetSoundPosition, void, std::string_view, double>;
        s.SetSoundVolume = Forward<&Screen::SetSoundVolume, void, std::string_view, double>;
        s.SetVoiceVolume = Forward<&Screen::SetVoiceVolume, void, Voice, double>;
        s.SetSoundLoopPoints = Forward<&Screen::SetSoundLoopPoints, void, Voice, double, double>;
        // These two are the only members that depend on the screen at load time: where it is
        // missing or cannot pause, they keep what they held. The others are assigned regardless,
        // because OnScreen tests for the screen at each call.
        if (s.screen && s.screen->CanPauseSound()) {
            s.PauseSound = Forward<&Screen::PauseSound, void, Voice, bool>;
            s.GetPauseSound = Forward<&Screen::GetPauseSound, bool, Voice>;
        }
    }
}

const Module module{"Legacy/Surface", Load};

// Without a host clock the time stands at 0, so every span measured with it is 0 as well.
double HostClock(Game& game) {
    return game.host.clock ? game.host.clock->Now() : 0;
}

void HostPrint(Game& game, std::string_view line) {
    if (game.host.console) game.host.console->Print(line);
}

void LoadHost(Game& game) {
    game.clock = HostClock;
    game.print = HostPrint;
}

const Module hostModule{"Library/Host", LoadHost};

}  // namespace

// The fields are given by position, so their order must follow the declaration of SpriteDraw; a
// field added in its middle shifts all that come after it. A null source becomes nullopt.
void HostDrawSprite(Surface& self, std::string_view name, double x, double y, int layer, const Tint& color, const Rect* source,
                    double scaleX, double scaleY, const SpriteOptions& options) {
    OnScreen(self, [&](Screen& screen) {
        // Made whole at once: the most frequent draw of all.
        const host::SpriteDraw draw{{x, y, layer, scaleX, scaleY},
                                    color,
                                    source ? std::optional(*source) : std::nullopt,
                                    options.renderKey,
                                    options.widgetTag,
                                    options.rotation};
        screen.DrawSprite(name, draw);
    });
}

void HostDrawString(Surface& self, std::string_view font, std::string_view text, double x, double y, int layer, Align alignment,
                    const Tint& color, std::optional<double> scaleX, std::optional<double> scaleY, const StringOptions& options) {
    OnScreen(self, [&](Screen& screen) {
        // Only a missing scale becomes 1; a given 0 stays 0. A scaleX of 2 with no scaleY draws at
        // 2 by 1. Clip and outline are none here, as DrawStringClipped alone sets them.
        const host::StringDraw draw{{x, y, layer, scaleX.value_or(1), scaleY.value_or(1)},
                                    alignment,
                                    color,
                                    options.widgetTag,
                                    /*clip*/ std::nullopt,
                                    /*outline*/ std::nullopt,
                                    options.spacing,
                                    options.rotation,
                                    options.alignmentText};
        screen.DrawString(font, text, draw);
    });
}

bool HostDrawMovie(Surface& self, std::string_view name, double x, double y, int layer, double scaleX, double scaleY, const Tint& color,
                   const Rect* source, const MovieOptions& options) {
    return OnScreen<bool>(self, [&](Screen& screen) {
        host::MovieDraw draw = MoviePlacement(x, y, layer, scaleX, scaleY, color, source);
        draw.rotation = options.rotation;
        draw.widgetTag = options.widgetTag;
        draw.renderKey = options.renderKey;
        return screen.DrawMovie(name, draw);
    });
}

bool HostMovieIsDone(Surface& self, std::string_view name) {
    return OnScreen<bool>(self, [&](Screen& screen) { return screen.MovieIsDone(name); });
}

namespace {

// The draws of the records through the surface's members. Apart, so that a straight draw does not make ready their arguments.
[[gnu::noinline]] void MemberSprite(Surface& surface, std::string_view name, double x, double y, int layer, const Tint& color,
                                    double scaleX, double scaleY) {
    surface.DrawSprite(name, x, y, layer, color, nullptr, scaleX, scaleY);
}

[[gnu::noinline]] void MemberKeyedSprite(Surface& surface, std::string_view name, double x, double y, int layer, const Rect* source,
                                         double scaleX, double scaleY, std::string_view renderKey) {
    surface.DrawSprite(name, x, y, layer, std::nullopt, source, scaleX, scaleY, {.renderKey = renderKey});
}

[[gnu::noinline]] void MemberText(Surface& surface, std::string_view font, std::string_view text, double x, double y, int layer,
                                  Align alignment, const Tint& color) {
    // Scales of 1 are what HostDrawString uses for missing ones, so the text has its normal size
    // unless a layer's body decides otherwise.
    surface.DrawString(font, text, x, y, layer, alignment, color, 1, 1);
}

[[gnu::noinline]] bool MemberMovie(Surface& surface, std::string_view name, double x, double y, int layer, double scaleX, double scaleY) {
    return surface.DrawMovie(name, x, y, layer, scaleX, scaleY, {}, nullptr);
}

}  // namespace

// Fills a record kept between calls in place of building one for each draw. Only the fields set
// here change from draw to draw, so whatever else the record holds applies to every sprite drawn
// through it.
void DrawRecords::Sprite(Surface& surface, std::string_view name, double x, double y, int layer, const Tint& color, double scaleX,
                         double scaleY) {
    if (!DrawsStraight(surface)) return MemberSprite(surface, name, x, y, layer, color, scaleX, scaleY);
    sprite_.x = x, sprite_.y = y, sprite_.layer = layer, sprite_.scaleX = scaleX, sprite_.scaleY = scaleY;
    sprite_.color = color;
    // The screen is not tested here, so this rests on DrawsStraight answering false for a surface
    // that has none.
    surface.screen->DrawSprite(name, sprite_);
}

// Has a record apart from the plain sprites' one: a source or render key left in a shared record
// would carry over into the next plain draw. The tint is never set here, and the way through the
// member passes none.
void DrawRecords::KeyedSprite(Surface& surface, std::string_view name, double x, double y, int layer, const Rect* source, double scaleX,
                              double scaleY, std::string_view renderKey) {
    if (!DrawsStraight(surface)) return MemberKeyedSprite(surface, name, x, y, layer, source, scaleX, scaleY, renderKey);
    keyed_.x = x, keyed_.y = y, keyed_.layer = layer, keyed_.scaleX = scaleX, keyed_.scaleY = scaleY;
    // Must be assigned even when there is no source, or the rectangle of the previous keyed draw
    // would still cut this one.
    keyed_.source = source ? std::optional(*source) : std::nullopt;
    keyed_.renderKey = renderKey;
    surface.screen->DrawSprite(name, keyed_);
}

void DrawRecords::Text(Surface& surface, std::string_view font, std::string_view text, double x, double y, int layer, Align alignment,
                       const Tint& color) {
    // The member is tested before the screen, so a layer's own DrawString is still called on a
    // surface without a screen. Only the host's body, which would draw nothing there, is skipped.
    if (!surface.DrawString.IsPlain(HostDrawString)) return MemberText(surface, font, text, x, y, layer, alignment, color);
    if (!surface.screen) return;
    string_.x = x, string_.y = y, string_.layer = layer;
    string_.alignment = alignment;
    string_.color = color;
    surface.screen->DrawString(font, text, string_);
}

// Takes the same two tests in the same order as Text. The result is the screen's or the member's
// own, and false where the host's body has no screen to draw on.
bool DrawRecords::Movie(Surface& surface, std::string_view name, double x, double y, int layer, double scaleX, double scaleY) {
    if (!surface.DrawMovie.IsPlain(HostDrawMovie)) return MemberMovie(surface, name, x, y, layer, scaleX, scaleY);
    if (!surface.screen) return false;
    movie_.x = x, movie_.y = y, movie_.layer = layer, movie_.scaleX = scaleX, movie_.scaleY = scaleY;
    return surface.screen->DrawMovie(name, movie_);
}

bool AsksScreenForSprites(const Surface& surface) {
    return surface.SpriteExists.IsPlain(HostSpriteExists);
}

// Both members must still be the host's: a layer that changes only MovieExists makes this false
// while AsksScreenForSprites stays true.
bool AsksScreenForAssets(const Surface& surface) {
    return AsksScreenForSprites(surface) && surface.MovieExists.IsPlain(HostMovieExists);
}

}  // namespace rw
