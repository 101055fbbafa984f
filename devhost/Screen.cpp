/*
 * Turns a game's drawing, movie and sound calls into records that can be checked, and keeps a
 * running digest of them, without decoding real assets. A screen resolves each name against its
 * declared assets, remembers the answer, fills a reused record of the frame's draw list and hands
 * it to the recorder, which folds it into the digest and, on request, into a trace. Movie clocks
 * and voices run on the recorder's frame number, time and delta, so Recorder::BeginFrame has to
 * come before a frame's calls. Voices are held by their screen and indexed by id in the shared
 * recorder, and the two maps must change together.
 */
#include "devhost/Screen.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <unordered_map>
#include <utility>

#include "core/Numbers.h"
#include "core/Text.h"

namespace rw::dev {
namespace {

// Alpha comes first, as in the packed colours that ReadAlignmentText takes apart. A dash stands
// for no tint, so that the fields after it keep their place in the line.
std::string ColorText(const host::Tint& color) {
    return color ? fmt::format("{},{},{},{}", color->alpha, color->red, color->green, color->blue) : "-";
}

// The older games' alignment text: its word, and its colour where the call carries none (where it does, the two are the
// same colour, and the call's is the finer); the four numbers after them mean nothing to this host.
void ReadAlignmentText(std::string_view text, host::Align& alignment, host::Tint& color) {
    // Each call cuts the next word off the front of the captured text. The searches give npos at
    // the end of the text, so both are held to its size; a spent text then gives an empty word
    // instead of an exception.
    const auto word = [&text]() {
        const std::size_t start = std::min(text.find_first_not_of(Blanks), text.size());
        const std::size_t end = std::min(text.find_first_of(Blanks, start), text.size());
        const std::string_view piece = text.substr(start, end - start);
        text.remove_prefix(end);
        return piece;
    };
    const std::string_view align = word();
    static constexpr std::pair<std::string_view, host::Align> Words[] = {
        {"left", host::Align::Left}, {"center", host::Align::Center}, {"right", host::Align::Right}, {"vcenter", host::Align::VCenter}};
    // An unknown or missing word matches nothing and leaves the alignment that the caller had set.
    for (const auto& [name, value] : Words)
        if (EqualIgnoringCase(align, name)) alignment = value;
    const std::string_view argb = word();
    // The length test admits 0x and exactly eight more characters, the width of a packed 32-bit
    // colour. Anything else counts as no colour and is not an error.
    const std::optional<double> packed = argb.starts_with("0x") && argb.size() == 10 ? ParseNumber(argb) : std::nullopt;
    if (!packed || color) return;
    const auto bits = static_cast<std::uint32_t>(*packed);
    // For 0x80FF0000 the shift of 24 gives 0x80, which is 128 / 255 or about 0.502 of alpha; the
    // shifts of 16, 8 and 0 give red 1, green 0 and blue 0.
    const auto component = [bits](int shift) { return static_cast<double>((bits >> shift) & 0xFF) / 255; };
    color = host::Color{component(24), component(16), component(8), component(0)};
}

std::string RectText(const std::optional<host::Rect>& rect) {
    return rect ? fmt::format("{},{},{},{}", rect->left, rect->top, rect->right, rect->bottom) : "-";
}

bool Finite(std::initializer_list<double> numbers) {
    for (const double number : numbers)
        if (!std::isfinite(number)) return false;
    return true;
}

// Eight bytes, or four, of a name, read as one number.
std::uint64_t Word(const char* at) {
    // Copied by memcpy because a name may start at any address, where a cast pointer could be
    // misaligned. The bytes come in the machine's order, so what is built on this differs between
    // byte orders.
    std::uint64_t word;
    std::memcpy(&word, at, sizeof word);
    return word;
}

std::uint32_t HalfWord(const char* at) {
    std::uint32_t word;
    std::memcpy(&word, at, sizeof word);
    return word;
}

// Whether two names of this size are the same: a few word comparisons for the short names that assets have, where the
// library's memcmp would cost more than the comparison itself.
[[gnu::always_inline]] inline bool SameName(const char* a, const char* b, std::size_t size) {
    // Of a name shorter than four, the first, middle and last characters are all of it.
    if (size < sizeof(std::uint32_t)) return size == 0 || (a[0] == b[0] && a[size / 2] == b[size / 2] && a[size - 1] == b[size - 1]);
    // Four to seven characters are covered by the first four and the last four, which may overlap:
    // of six, characters 0 to 3 and 2 to 5. Neither read passes the end of the name.
    if (size < sizeof(std::uint64_t))
        return HalfWord(a) == HalfWord(b) && HalfWord(a + size - sizeof(std::uint32_t)) == HalfWord(b + size - sizeof(std::uint32_t));
    // Eight bytes at a time, the last eight overlapping what came before.
    for (std::size_t at = 0; at + sizeof(std::uint64_t) < size; at += sizeof(std::uint64_t))
        if (Word(a + at) != Word(b + at)) return false;
    // For 20 characters the loop compares those from 0 and from 8, and this line those from 12 to
    // 19. For exactly eight the loop does not run and this is the whole comparison. It needs a
    // size of at least eight, which the branches above ensure.
    return Word(a + size - sizeof(std::uint64_t)) == Word(b + size - sizeof(std::uint64_t));
}

// A hash of a name's length and of its first, middle and last eight characters: enough to tell apart the names of a game's
// assets and texts, at the cost of a few words' reads.
[[gnu::always_inline]] inline std::uint64_t NameHash(std::string_view name) {
    const std::size_t size = name.size();
    const char* const text = name.data();
    std::uint64_t head = 0, tail = 0;
    // Up to 16 characters these two words cover the whole name, and up to 24 the middle one closes
    // the gap. Longer names may differ where nothing is read and then share a hash, so a match of
    // hashes must still be followed by a comparison of the names.
    if (size >= sizeof head) {
        head = Word(text);
        tail = Word(text + size - sizeof tail);
        if (size > 2 * sizeof head) head ^= std::rotl(Word(text + size / 2 - sizeof head / 2), 43);
    } else if (size >= sizeof(std::uint32_t)) {
        head = HalfWord(text) | std::uint64_t{HalfWord(text + size - sizeof(std::uint32_t))} << 32;
    } else if (size > 0) {
        // A name of one to three characters can repeat a character here: "a", "aa" and "aaa" all
        // give the same three bytes. The size mixed in below is what tells them apart.
        const auto byte = [text](std::size_t at) { return std::uint64_t{static_cast<unsigned char>(text[at])}; };
        head = byte(0) | byte(size / 2) << 8 | byte(size - 1) << 16;
    }
    // The product carries differences upwards into the high bits, and the shift below folds those
    // back down, since the tables choose a slot by the low bits.
    const std::uint64_t mixed = (head ^ std::rotl(tail, 29) ^ size) * 0x9E3779B97F4A7C15;
    return mixed ^ mixed >> 31;
}

// Makes the text hold the name, writing only where it held another; false where it did.
[[gnu::always_inline]] inline bool Put(std::string& text, std::string_view name) {
    // The sizes must be compared first, because SameName reads that many characters of both texts.
    if (text.size() == name.size() && SameName(text.data(), name.data(), name.size())) return true;
    text.assign(name);
    return false;
}

}  // namespace

// Movies compare this number with the frame they last moved in, so two successive frames need
// different numbers. The digest is not restarted here: it runs on over the whole session.
void Recorder::BeginFrame(int number, double time, double elapsed) {
    frame = number;
    now = time;
    delta = elapsed;
    draws.clear();
}

// The bound is the number of calls in use, not the number of records made, so a record left from a
// fuller frame cannot be reached through here.
const DrawCall& DrawList::at(std::size_t index) const {
    if (index >= size_) throw std::out_of_range(fmt::format("draw call {} of {}", index, size_));
    return calls_[index];
}

// Takes the next record of the frame, a used one where there is one, so that its strings and
// vectors keep their memory. Place, colour, size and rotation are not reset here; whoever takes a
// record must set those before it is recorded, or the values of an earlier frame show through.
DrawCall& DrawList::Add(DrawCall::Kind kind, int screenNumber, std::string_view screen, std::string_view name, std::string_view text) {
    // Here made_ counts the records that exist and size_ those that the present frame uses. A new
    // record is built when the frame outgrows all earlier ones.
    if (size_ == made_) calls_.emplace_back(), ++made_;
    DrawCall& call = calls_[size_++];
    // A frame draws mostly what the one before drew, in the same order: the record's texts are mostly already these. A
    // screen's name never changes, so a record that the same screen made holds it already.
    bool sameScreen = call.screenNumber == screenNumber;
    if (!sameScreen) Put(call.screen, screen), call.screenNumber = screenNumber;
    const bool sameName = Put(call.name, name);
    // The remembered declaration belongs to one kind, screen and name. When any of them differs
    // the pointer is dropped, or the record would go on with the asset of another call; when all
    // agree the asset need not be looked up again.
    if (call.kind != kind || !sameScreen || !sameName) call.kind = kind, call.declared = nullptr;
    Put(call.text, text);
    // These fields are set by some kinds of call and not by others. A string in a record that held
    // a sprite would otherwise inherit the sprite's source rectangle and render key.
    call.outline.reset();
    call.source.reset(), call.clip.reset();
    call.renderKey.clear();
    call.alignment = host::Align::Left;
    call.progress = call.movieTime = 0;
    call.points.clear();
    call.shade.clear();
    return call;
}

// Reserves a record for the caller to fill in place. The caller must finish with Record, or take
// the record back with DropLast when the asset turns out not to be declared.
DrawCall& Recorder::Next(DrawCall::Kind kind, int screenNumber, std::string_view screen, std::string_view name, std::string_view text) {
    return draws.Add(kind, screenNumber, screen, name, text);
}

// For a call that was built elsewhere, such as a payline's. It is moved in whole, over a kept
// record if there is one.
DrawCall& DrawList::Add(DrawCall&& call) {
    if (size_ == made_) return calls_.emplace_back(std::move(call)), ++made_, calls_[size_++];
    return calls_[size_++] = std::move(call);
}

namespace {

// The digest: FNV-1a over the bytes of each value, and a line feed after each. It works on a copy of the recorder's, which
// stays in a register; the recorder's own would be stored and read again at every byte, since a text's bytes might be it.
class Fnv {
public:
    // Starts from the digest so far, so that the result depends on the order of everything hashed
    // before. The caller has to store value() back, or what was hashed is lost.
    explicit Fnv(std::uint64_t value) : value_(value) {}
    std::uint64_t value() const { return value_; }
    // Whether every number given to Checked was finite.
    bool finite() const { return finite_; }

    // The steps of eight, four, two and one only unroll the loop; the result is that of taking one
    // byte after another. Thirteen characters go as eight, four and one. The line feed marks where
    // a value ends, so that "ab" with "c" differs from "a" with "bc".
    void Text(std::string_view text) {
        const char* at = text.data();
        const char* const end = at + text.size();
        for (; end - at >= 8; at += 8) Bytes<8>(at);
        // Asset names are short: the rest by four, two and one.
        if ((end - at) & 4) Bytes<4>(at), at += 4;
        // The steps before took multiples of four, which leave the two low bits of the remaining
        // length as they were, so testing a single bit is enough.
        if ((end - at) & 2) Bytes<2>(at), at += 2;
        if ((end - at) & 1) Bytes<1>(at);
        Byte('\n');
    }

    // A number's bytes in memory order. A zero byte leaves the exclusive or as it was, so that the zero low bytes of a round
    // number are one product by a power of the prime: all eight of zero's, six of a small whole number's or a simple
    // fraction's (most of what is drawn), four of most others'.
    [[gnu::always_inline]] void Number(const double& number) {
        // The shortcuts below need the low bytes to come first in memory. Elsewhere the eight
        // bytes go through Text, which adds the line feed itself.
        if constexpr (std::endian::native != std::endian::little)
            return Text(std::string_view(reinterpret_cast<const char*>(&number), sizeof number));
        const char* const bytes = reinterpret_cast<const char*>(&number);
        // The number 3 is 0x4008000000000000: six zero bytes, taken as one product, then 0x08 and
        // 0x40. Negative zero has its sign bit set, so it takes the second branch and gives
        // another digest than zero does.
        const std::uint64_t bits = std::bit_cast<std::uint64_t>(number);
        if (bits == 0)
            value_ *= Prime8;
        else if ((bits & 0xffff'ffff'ffff) == 0)
            value_ *= Prime6, Bytes<2>(bytes + 6);
        else if (static_cast<std::uint32_t>(bits) == 0)
            value_ *= Prime4, Bytes<4>(bytes + 4);
        else
            Bytes<8>(bytes);
        Byte('\n');
    }

    // A number that a draw call must have finite: an infinity or a NaN has every bit of the exponent set.
    [[gnu::always_inline]] void Checked(const double& number) {
        constexpr std::uint64_t Exponent = 0x7ff0000000000000;
        // Once cleared, the flag stays cleared for the rest of this hash, so one look after the
        // whole call tells of a fault in any of its numbers. The test is free of branches, as it
        // runs for nearly every number drawn.
        finite_ &= (std::bit_cast<std::uint64_t>(number) & Exponent) != Exponent;
        Number(number);
    }

private:
    // Unsigned products wrap modulo 2^64, and multiplication stays associative under that, so one
    // product by the eighth power equals eight products by the prime.
    static constexpr std::uint64_t Prime = 1099511628211ull, Prime2 = Prime * Prime, Prime4 = Prime2 * Prime2, Prime6 = Prime4 * Prime2,
                                   Prime8 = Prime4 * Prime4;

    void Byte(unsigned char byte) { value_ = (value_ ^ byte) * Prime; }
    template <int Count>
    [[gnu::always_inline]] void Bytes(const char* at) {
        for (int byte = 0; byte < Count; ++byte) Byte(static_cast<unsigned char>(at[byte]));
    }

    std::uint64_t value_;
    bool finite_ = true;
};

}  // namespace

// Missing assets on other layers go unreported. The search compares views, so a banner missing in
// every frame builds its strings once, when it is first noted.
void Recorder::Undeclared(std::string_view screen, std::string_view name, int layer) {
    if (layer != bannerLayer) return;
    if (std::ranges::find_if(undeclaredBanners, [&](const auto& seen) { return seen.first == screen && seen.second == name; }) ==
        undeclaredBanners.end())
        undeclaredBanners.emplace_back(screen, name);
}

// The text is formatted only when somebody listens. The time is written with four decimals, while
// the callers hash their values in full.
void Recorder::Line(std::string_view kind, std::string_view text) {
    if (trace) trace(fmt::format("{} {:.4f} {} {}", frame, now, kind, text));
}

// The words in the table are indexed by DrawCall::Kind and must keep its order. The text is not
// the digest's input: alignment and outline are hashed but not written here, and the render key is
// written but not hashed, so two equal trace lines may belong to different digests.
std::string Recorder::Describe(const DrawCall& call) {
    static constexpr std::string_view kinds[] = {"sprite", "movie", "string", "line", "box"};
    const host::Placement& p = call.place;
    std::string text = fmt::format("{}.{} \"{}\"{} {} {} {} {} {} {} {} {}", call.screen, kinds[static_cast<int>(call.kind)], call.name,
                                   call.text.empty() ? "" : Cat(" \"", call.text, "\""), p.x, p.y, p.layer, p.scaleX, p.scaleY,
                                   ColorText(call.color), RectText(call.source), RectText(call.clip));
    for (const host::Point& point : call.points) text += fmt::format(" {},{}", point.x, point.y);
    if (call.rotation) text += fmt::format(" turned {} about {},{}", call.rotation->rotation, call.rotation->pivotX, call.rotation->pivotY);
    if (!call.shade.empty()) text += fmt::format(" shade {}", fmt::join(call.shade, ","));
    if (!call.renderKey.empty()) text += Cat(" render ", call.renderKey);
    return text;
}

void Recorder::Draw(DrawCall call) {
    Record(draws.Add(std::move(call)));
}

// The digest takes the call's values as they are; only a trace or a fault needs them as text, which costs more than the frame.
void Recorder::Record(const DrawCall& call) {
    // Reads the record as it stands, so every field must be final by now. The order of the hashing
    // below is part of the digest: moving, adding or leaving out a value changes the digest of
    // every run that draws.
    const host::Placement& p = call.place;
    Fnv hash(digest_);
    hash.Number(static_cast<double>(call.kind));
    hash.Text(call.screen), hash.Text(call.name), hash.Text(call.text);
    hash.Checked(p.x), hash.Checked(p.y), hash.Number(p.layer), hash.Checked(p.scaleX), hash.Checked(p.scaleY);
    hash.Number(static_cast<double>(call.alignment));
    const auto tint = [&hash](const host::Tint& color) {
        // A tint that is absent adds nothing at all, not even a line feed. The rectangles and the
        // rotation below follow the same rule.
        if (color) hash.Checked(color->alpha), hash.Checked(color->red), hash.Checked(color->green), hash.Checked(color->blue);
    };
    const auto rect = [&hash](const std::optional<host::Rect>& area) {
        if (area) hash.Checked(area->left), hash.Checked(area->top), hash.Checked(area->right), hash.Checked(area->bottom);
    };
    tint(call.color), tint(call.outline), rect(call.source), rect(call.clip);
    for (const host::Point& point : call.points) hash.Checked(point.x), hash.Checked(point.y);
    if (call.rotation) hash.Checked(call.rotation->rotation), hash.Checked(call.rotation->pivotX), hash.Checked(call.rotation->pivotY);
    for (const double opacity : call.shade) hash.Number(opacity);
    // Stored before the tracing below; the hash worked on its own copy until here.
    digest_ = hash.value();
    // Keeps the first fault, which is nearest to the cause; a bad number tends to spread into
    // later calls.
    if (!nonFinite && !hash.finite()) nonFinite = Describe(call);
    if (trace && traceDraws) Line("draw", Describe(call));
}

void DevScreen::DrawPayline(int payline) {
    if (!recorder_.recording) return;
    // The path's provider is optional, and it may know no path for a payline. In either case
    // nothing is drawn and nothing enters the digest.
    const std::optional<PaylinePath> path = paylinePath ? paylinePath(payline) : std::nullopt;
    if (!path || path->points.empty()) return;
    recorder_.Draw({.kind = DrawCall::Kind::Line,
                    .screen = name_,
                    .name = Cat("Payline", payline),
                    .place = {.x = path->points.front().x, .y = path->points.front().y, .layer = paylineLayer_.value_or(path->layer)},
                    .points = path->points});
}

// What Find answered before depends on whether the pick's assets were there.
void DevScreen::LoadPickAssets() {
    // Loading changes which declarations Learn accepts, so the remembered answers, the empty ones
    // included, must go. The clocks in movies_ are not touched, so a movie goes on from where it
    // stood when it is asked for again.
    recorder_.Line("assets", Cat(name_, " pick loaded"));
    pickLoaded_ = true;
    for (Answers& known : found_) known.Clear();
    ++assetGeneration_;
}

void DevScreen::UnloadPickAssets() {
    recorder_.Line("assets", Cat(name_, " pick released"));
    pickLoaded_ = false;
    // Without this a pick's asset asked for before would still be found after its release.
    for (Answers& known : found_) known.Clear();
    ++assetGeneration_;
}

// The line is passed as an argument and not as the format, so braces in a game's text are taken
// literally.
void Recorder::Sound(std::string_view screen, std::string_view line) {
    Sound(screen, "{}", line);
}

// Sounds share the digest with the draw calls, so a sound that moves to the other side of a draw
// call changes it, whether or not a trace is written.
void Recorder::Heard(std::string_view text) {
    Fnv hash(digest_);
    hash.Text(text);
    digest_ = hash.value();
    Line("sound", text);
}

// A shader's parameters; the development host draws without shaders, so they are only kept.
class DevScreen::Material final : public host::Material {
public:
    // Setting a parameter replaces all of its earlier values, so the count that Find compares is
    // that of the last call. A parameter set last with one number is not found by a search for
    // three.
    void PSSetFloat(double value, std::string_view parameter) override { values[std::string(parameter)] = {value}; }
    void PSSetFloat4(double a, double b, double c, double d, std::string_view parameter) override {
        values[std::string(parameter)] = {a, b, c, d};
    }
    void PSSetTexture(std::string_view texture, int slot) override { textures[slot] = std::string(texture); }
    void PSSetFloat3(double a, double b, double c, std::string_view parameter, bool) override {
        values[std::string(parameter)] = {a, b, c};
    }
    // A parameter of that many values, or null.
    const std::vector<double>* Find(std::string_view parameter, std::size_t count) const {
        const auto found = values.find(parameter);
        return found != values.end() && found->second.size() == count ? &found->second : nullptr;
    }

    // The transparent comparison lets Find search by a view without building a string.
    std::map<std::string, std::vector<double>, std::less<>> values;
    std::map<int, std::string> textures;
};

// Copies the declarations in their order and replaces each one that holds the placeholder by one
// for each symbol. With the symbols A and B, "{symbol}_Glow" becomes "A_Glow" and "B_Glow" at its
// place in the list. The recorder is kept by reference and must outlive the screen.
DevScreen::DevScreen(std::string name, const std::vector<AssetDecl>& assets, const std::vector<std::string>& symbols, Recorder& recorder)
    : name_(std::move(name)), number_(recorder.NumberScreen()), recorder_(recorder) {
    static constexpr std::string_view placeholder = "{symbol}";
    for (const AssetDecl& asset : assets) {
        const std::size_t at = asset.name.find(placeholder);
        if (at == std::string::npos) {
            assets_.push_back(asset);
            continue;
        }
        for (const std::string& symbol : symbols) {
            // A symbol's own declaration of its size beats the pattern.
            if (std::any_of(assets.begin(), assets.end(), [&](const AssetDecl& own) {
                    // The check looks through the whole list, before and after the pattern. Learn
                    // takes the last match, so without it a pattern declared after the symbol's
                    // own entry would win over it.
                    return own.kind == asset.kind &&
                           own.name == Cat(asset.name.substr(0, at), symbol, asset.name.substr(at + placeholder.size()));
                }))
                continue;
            AssetDecl named = asset;
            named.name.replace(at, placeholder.size(), symbol);
            assets_.push_back(std::move(named));
        }
    }
}

DevScreen::~DevScreen() {
    // The recorder's index points to this screen for each of its voices. Those entries must go
    // before the screen does, or another screen's PlaySound would follow a dangling pointer.
    ForgetVoices([](const Voice&) { return true; });
}

// The answer lies in the table itself and moves when the table grows. Use the reference before
// another name of the same kind is asked for, and do not store it.
DevScreen::Answer& DevScreen::Ask(AssetDecl::Kind kind, std::string_view name) const {
    // Games ask for the same few names every frame, and patterns are slow to match.
    if (Answer* const known = found_[static_cast<int>(kind)].Find(name)) return *known;
    return Learn(kind, name);
}

// The slow way, taken once for a name until the pick's assets come or go. An asset marked as a
// pick's counts only while those are loaded.
DevScreen::Answer& DevScreen::Learn(AssetDecl::Kind kind, std::string_view name) const {
    const AssetDecl* declared = nullptr;
    // Later declarations win, so that an extension can resize what it inherits.
    for (auto asset = assets_.rbegin(); asset != assets_.rend() && !declared; ++asset)
        if (asset->kind == kind && (!asset->pick || pickLoaded_) && MatchesPattern(asset->name, name)) declared = &*asset;
    // A name that nothing declares is remembered too, with a null asset, so that it is not matched
    // against every pattern again in the next frame.
    return found_[static_cast<int>(kind)].Remember(name, declared);
}

DevScreen::Movie& DevScreen::MakeClock(Answer& movie, std::string_view name) {
    // Indexing finds the old clock if the movie had one, and makes a fresh one otherwise. The
    // answer keeps a pointer to it, so the entries of movies_ must stay where they are while
    // others are added.
    return *(movie.clock = &movies_[std::string(name)]);
}

DevScreen::Answer* DevScreen::Answers::Find(std::string_view name) {
    // Before the first Remember there are no slots, and the mask below would wrap round to the
    // largest number.
    if (used_ == 0) return nullptr;
    const std::uint64_t hash = NameHash(name);
    // The mask stands for a remainder and needs a size that is a power of two; Remember starts at
    // 64 and doubles.
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
        Slot& slot = slots_[at];
        // A free slot ends the search, since Place would have used it for this name. One is always
        // met, as the table is at most half full.
        if (!slot.used) return nullptr;
        if (slot.hash == hash && slot.name.size() == name.size() && SameName(slot.name.data(), name.data(), name.size()))
            return &slot.answer;
    }
}

// Adds without looking whether the name is there already, so call it only after Find has failed. A
// growing table moves its slots and makes earlier references to answers invalid.
DevScreen::Answer& DevScreen::Answers::Remember(std::string_view name, const AssetDecl* asset) {
    // At most half full, so that a name that was not asked for meets a free slot soon.
    if (2 * (used_ + 1) > slots_.size()) {
        // The first name makes 64 slots. These hold 32 names; for the 33rd, 2 * 33 is more than
        // 64, and the table grows to 128.
        std::vector<Slot> old = std::exchange(slots_, std::vector<Slot>(std::max<std::size_t>(64, 2 * slots_.size())));
        // Place counts each name that it puts back, so the count starts again from zero. The
        // stored hashes are used again, but the slots are chosen anew, because the mask has
        // changed.
        used_ = 0;
        for (Slot& slot : old)
            if (slot.used) Place(slot.hash, std::move(slot.name), slot.answer);
    }
    return Place(NameHash(name), std::string(name), {.asset = asset});
}

// Needs at least one free slot, or the search would not end; Remember sees to that.
DevScreen::Answer& DevScreen::Answers::Place(std::uint64_t hash, std::string name, Answer answer) {
    const std::size_t mask = slots_.size() - 1;
    std::size_t at = hash & mask;
    while (slots_[at].used) at = (at + 1) & mask;
    slots_[at] = {.hash = hash, .name = std::move(name), .answer = answer, .used = true};
    ++used_;
    return slots_[at].answer;
}

void DevScreen::Answers::Clear() {
    // Freeing all slots at once keeps the search sound. Freeing a single one would cut off the
    // names that were placed beyond it.
    for (Slot& slot : slots_) slot.used = false;
    used_ = 0;
}

namespace {

struct TextKeyHash {
    std::size_t operator()(std::string_view key) const { return NameHash(key); }
};

// The English texts of the keys that touch builds write: "{NAME}" stands for a text variable.
constexpr std::pair<std::string_view, std::string_view> TextKeys[] = {
    {"MeterPanel.CreditsLabel", "CREDITS"},
    {"MeterPanel.WinLabel", "WIN"},
    {"MeterPanel.BetLabel", "BET"},
    {"MeterPanel.ExtraFeature", "+ FEATURE"},
    {"MeterPanel.NumberCredits", "{BET_CREDITS} CREDITS"},
    {"common_LinesMeter", "LINES"},
    {"common_WaysMeter", "WAYS"},
    {"common_ReelsMeter", "REELS"},
    {"common_PerLineMeter", "PER LINE"},
    {"common_MultiplierMeter", "MULTIPLIER"},
    {"InGame.PlayingNLines", "Playing {PAYLINES} lines for {BET}"},
    {"InGame.PlayingNLinesFeature", "Playing {PAYLINES} lines + feature for {BET}"},
    {"InGame.PlayingNWays", "Playing {WAYS} ways for {BET}"},
    {"InGame.PlayingNWaysFeature", "Playing {WAYS} ways + feature for {BET}"},
    {"InGame.PlayingSymbols", "Playing {SYMBOLS} symbols for {BET}"},
    {"InGame.PlayingReels", "Playing {REELS} reels for {BET}"},
    {"InGame.PlayingRows", "Playing {ROWS} rows for {BET}"},
    {"InGame.RowsWon", "{ROWS} winning rows"},
    {"InGame.WinCycleRow", "Row {ROW} pays {ROW_PAYOUT}"},
    {"InGame.GameOver", "Game Over"},
    {"InGame.WinLine", "{WINLINES} winning lines"},
    {"InGame.WinWays", "{WAYS} winning ways"},
    {"InGame.WinCaptureNoPayout", "Capture!"},
    {"InGame.WinScatterNoPayout", "Scatter win!"},
    {"InGame.GamePayout", "Game pays {PAYOUT}"},
    {"InGame.WinBonus", "Bonus win pays {BONUS_PAYOUT}"},
    {"InGame.PickBonusAwarded", "Pick bonus awarded!"},
    {"InGame.BonusSelectAwarded", "Bonus select awarded!"},
    {"InGame.JackpotAwarded", "Jackpot awarded!"},
    {"InGame.FreeGamesAwarded", "Free games awarded!"},
    {"InGame.FreeGamesRetriger", "Free games retriggered!"},
    {"InGame.FreeGameNofN", "Free game {REMAINING_GAMES} of {TOTAL_GAMES}"},
    {"InGame.FreeGamesComplete", "Free games complete"},
    {"InGame.FreeGamesPayout", "Free games pay {FREEGAMES_PAYOUT}"},
    {"InGame.WinLineGroup", "Win {GROUP_PAYOUT} x {WINLINES} lines"},
    {"InGame.LinePayout", "Line {WINLINE} pays {LINE_PAYOUT}"},
    {"InGame.WinWayGroup", "Symbol win {WAYS_PAYOUT} x {WAYS} ways"},
    {"InGame.WinCycleScatter", "Scatter pays {SCATTER_PAYOUT}"},
    {"InGame.PickBonusPayout", "Pick bonus pays {PICK_PAYOUT}"},
    {"InGame.PickBonusComplete", "Pick bonus complete"},
    {"InGame.WinCycleMysteryTallex", "Mystery pays {MYSTERYTALLEX_PAYOUT}"},
    {"InGame.WinJackpot", "Jackpot pays {JACKPOT_PAYOUT}"},
};

// Every string drawn is looked up, so only where it is as long as some key, which most texts drawn, numbers and sentences,
// are not; and then by its hash.
struct KeyLengths {
    // The shortest starts at the largest value, so that the first key replaces it.
    std::size_t shortest = SIZE_MAX, longest = 0;
};
// Worked out at compile time, so it follows the table when keys are added. The present keys have
// 14 to 28 characters: a drawn "CREDITS", with seven, is turned away without being hashed.
constexpr KeyLengths TextKeyLengths = [] {
    KeyLengths lengths;
    for (const auto& [key, text] : TextKeys)
        lengths.shortest = std::min(lengths.shortest, key.size()), lengths.longest = std::max(lengths.longest, key.size());
    return lengths;
}();

// Apart, so that the question of a text's length is asked in line where a string is drawn.
[[gnu::noinline]] const std::string_view* FindSentence(std::string_view text) {
    // Built at the first call and kept until the program ends. The views point to string literals,
    // so the pointer handed out stays valid as well.
    static const std::unordered_map<std::string_view, std::string_view, TextKeyHash> sentences(std::begin(TextKeys), std::end(TextKeys));
    const auto found = sentences.find(text);
    return found == sentences.end() ? nullptr : &found->second;
}

// The sentence of a key of the text tables, or null for any other text.
const std::string_view* SentenceOf(std::string_view text) {
    return text.size() < TextKeyLengths.shortest || text.size() > TextKeyLengths.longest ? nullptr : FindSentence(text);
}

}  // namespace

// Both arguments are kept as pointers and must outlive their use by the screen. The tag boxes were
// read from the former layout and are dropped with it. Before this call Localise hands every text
// back unchanged.
void DevScreen::Attach(const Tree& layout, std::map<std::string, std::string, std::less<>>& textVariables) {
    layout_ = &layout;
    textVariables_ = &textVariables;
    tags_.clear();
}

// The result may be a view of the buffer that Sentence writes, which the next sentence overwrites.
// Copy it before localising another text; RecordString does so by putting it into the record.
std::string_view DevScreen::Localise(std::string_view text) const {
    const std::string_view* const sentence = textVariables_ ? SentenceOf(text) : nullptr;
    return sentence ? Sentence(*sentence) : text;
}

std::string_view DevScreen::Sentence(std::string_view sentence) const {
    std::string& shown = sentence_;
    shown.assign(sentence);
    // With PAYLINES at 20 and BET unset, "Playing {PAYLINES} lines for {BET}" becomes "Playing 20
    // lines for ", as an unknown variable leaves nothing. A brace that is never closed stays in
    // the text.
    for (std::size_t open = shown.find('{'); open != std::string::npos; open = shown.find('{', open)) {
        const std::size_t close = shown.find('}', open);
        if (close == std::string::npos) break;
        const auto variable = textVariables_->find(std::string_view(shown).substr(open + 1, close - open - 1));
        const std::string value = variable == textVariables_->end() ? "" : variable->second;
        shown.replace(open, close - open + 1, value);
        // Goes on behind the inserted value, so braces within a value are shown as they are and
        // cannot keep the loop running for ever.
        open += value.size();
    }
    return shown;
}

// A name without a table in the layout leaves the place as the call gave it. In a table that lacks
// X or Y, the missing one counts as zero.
void DevScreen::PlaceByName(std::string_view name, host::Placement& place) const {
    const Tree& tag = layout_->At(name);
    if (!tag.IsTable()) return;
    place.x = tag.Number("X", 0);
    place.y = tag.Number("Y", 0);
}

void DevScreen::SetWheelMapper(std::string_view key, const std::array<double, 6>& numbers) {
    wheelKey_ = std::string(key);
    wheel_ = numbers;
}

void DevScreen::ThroughMapper(std::string_view renderKey, host::Placement& place) const {
    // The test for an empty key matters: draws without a render key would otherwise match a mapper
    // that was never set.
    if (wheelKey_.empty() || renderKey != wheelKey_) return;
    // Squeezed about the line of the second number, so that the tall strip fits the screen.
    constexpr double Squeeze = 0.3;
    // With the line at 400, a draw at 600 moves to 400 + 200 * 0.3 = 460, and one at 400 stays.
    // The scale shrinks by the same factor, so pieces that touched still touch.
    place.y = wheel_[1] + (place.y - wheel_[1]) * Squeeze;
    place.scaleY *= Squeeze;
}

void DevScreen::FitToTagBox(std::string_view widgetTag, const AssetDecl& asset, host::Placement& place) const {
    // The scale is the box's size divided by the asset's, so an asset without a declared size
    // keeps its own place.
    if (asset.width <= 0 || asset.height <= 0) return;
    const TagBox& tag = Tag(widgetTag);
    if (!tag.table) return;
    place.x = tag.x, place.y = tag.y;
    // An asset of 200 by 100 in a box of 100 by 100 gets the scales 0.5 and 1. They replace the
    // call's own scales and are not multiplied with them.
    place.scaleX = tag.width / asset.width;
    place.scaleY = tag.height / asset.height;
}

const DevScreen::TagBox& DevScreen::Tag(std::string_view widgetTag) const {
    // The count of writes covers trees in general, not this layout alone, so a write elsewhere may
    // empty the cache needlessly, but a changed tag is not served from it.
    if (tagWrites_ != Tree::Writes()) tags_.clear(), tagWrites_ = Tree::Writes();
    if (const auto known = tags_.find(widgetTag); known != tags_.end()) return known->second;
    const Tree& tag = layout_->At(widgetTag);
    TagBox box;
    if (tag.IsTable())
        box = {.table = true,
               .x = tag.Number("X", 0),
               .y = tag.Number("Y", 0),
               .width = tag.Number("WIDTH", 0),
               .height = tag.Number("HEIGHT", 0)};
    // A tag that is no table is remembered as well, with its table flag off, so that it is not
    // looked up again for each draw.
    return tags_.emplace(widgetTag, box).first->second;
}

void DevScreen::DrawSprite(std::string_view name, const host::SpriteDraw& draw) {
    if (!recorder_.recording) return;
    // The record is taken before the asset is looked up, because it may still hold the declaration
    // from the last frame. If the asset is missing, DropLast must give the record back, or a
    // half-filled call would stay in the frame.
    DrawCall& call = recorder_.Next(DrawCall::Kind::Sprite, number_, name_, name);
    const AssetDecl* sprite = Declared(call, AssetDecl::Kind::Sprite);
    if (!sprite) {
        recorder_.draws.DropLast();
        return recorder_.Undeclared(name_, name, draw.layer);
    }
    host::Placement& place = call.place;
    place = draw;
    // The order of these three steps decides who wins: the mapper works on the position that Place
    // leaves, and a tag's box, applied last, replaces both position and scale.
    Place(name, place);
    ThroughMapper(draw.renderKey, place);
    FitToTag(draw.widgetTag, *sprite, place);
    call.color = draw.color;
    call.source = draw.source;
    call.renderKey.assign(draw.renderKey);
    call.width = sprite->width;
    call.height = sprite->height;
    call.rotation = draw.rotation;
    recorder_.Record(call);
}

bool DevScreen::SpriteExists(std::string_view name) {
    return Find(AssetDecl::Kind::Sprite, name) != nullptr;
}

// An undeclared sprite has width 0, and so has a pick's sprite while the pick's assets are away. A
// caller that divides by it must look first.
double DevScreen::GetSpriteWidth(std::string_view name) {
    const AssetDecl* sprite = Find(AssetDecl::Kind::Sprite, name);
    return sprite ? sprite->width : 0;
}

double DevScreen::GetSpriteHeight(std::string_view name) {
    const AssetDecl* sprite = Find(AssetDecl::Kind::Sprite, name);
    return sprite ? sprite->height : 0;
}

void DevScreen::DrawString(std::string_view font, std::string_view text, const host::StringDraw& draw) {
    // Apart, so that a frame that records nothing does not pay for the record's making.
    if (recorder_.recording) RecordString(font, text, draw);
}

void DevScreen::RecordString(std::string_view font, std::string_view text, const host::StringDraw& draw) {
    // A text that names a variable shows the variable's text; a key of the text tables its sentence.
    const auto variable = variables_.find(text);
    const std::string_view shown = variable != variables_.end() ? std::string_view(variable->second) : Localise(text);
    DrawCall& call = recorder_.Next(DrawCall::Kind::String, number_, name_, font, shown);
    const AssetDecl* declared = Declared(call, AssetDecl::Kind::Font);
    if (!declared) {
        // A missing font drops the call without a note; only sprites and movies are reported as
        // undeclared.
        recorder_.draws.DropLast();
        return;
    }
    call.place = draw;
    Place(font, call.place);
    call.color = draw.color;
    call.outline = draw.outline;
    call.clip = draw.clip;
    call.alignment = draw.alignment;
    // Must follow the assignments of colour and alignment: the text may change the alignment, and
    // it gives its colour only where the call brought none.
    if (!draw.alignmentText.empty()) ReadAlignmentText(draw.alignmentText, call.alignment, call.color);
    // Measured on the text that is shown, after variables and sentences have been put in, not on
    // the key that the game passed.
    call.width = StringWidth(*declared, call.text.size());
    call.height = FontHeight(*declared);
    call.rotation = draw.rotation;
    recorder_.Record(call);
}

double DevScreen::FontHeight(const AssetDecl& font) {
    return font.height > 0 ? font.height : DefaultFontHeight;
}

double DevScreen::StringWidth(const AssetDecl& font, std::size_t characters) {
    // There are no glyph widths here, so each character counts as half the font's height: five
    // characters at a height of 40 make 100.
    return 0.5 * FontHeight(font) * static_cast<double>(characters);
}

double DevScreen::GetStringPixelWidth(std::string_view font, std::string_view text) {
    const AssetDecl* declared = Find(AssetDecl::Kind::Font, font);
    return declared ? StringWidth(*declared, text.size()) : 0;
}

bool DevScreen::FontExists(std::string_view name) {
    return Find(AssetDecl::Kind::Font, name) != nullptr;
}

void DevScreen::SetVarValue(std::string_view variable, std::string_view text) {
    variables_[std::string(variable)] = std::string(text);
    // The second copy goes to the map given to Attach, where Sentence looks for the names in
    // braces. The first serves texts that are themselves a variable's name.
    if (textVariables_) (*textVariables_)[std::string(variable)] = std::string(text);
}

host::Material* DevScreen::RenderAttrs(std::string_view key, std::string_view shader) {
    if (key.empty() || shader.empty()) return nullptr;
    // Asking again for a key gives the same material with the parameters set so far, whatever
    // shader is named. It lives on the heap, so the pointer stays good while other materials are
    // added.
    auto& material = materials_[std::string(key)];
    if (!material) material = std::make_unique<Material>();
    return material.get();
}

host::Material* DevScreen::FindRenderAttrs(std::string_view key) {
    // Any number from the spoiler makes the material missing; its value is not used.
    if (recorder_.spoil && recorder_.spoil("FindRenderAttrs")) return nullptr;
    const auto found = materials_.find(key);
    return found == materials_.end() ? nullptr : found->second.get();
}

namespace {

// The cumulative length of a line at each of its corners.
std::vector<double> Lengths(const std::vector<host::Point>& points) {
    // The leading zero gives each corner its own entry. The corners (0,0), (30,40) and (30,100)
    // give 0, 50 and 110.
    std::vector<double> lengths{0};
    for (std::size_t i = 1; i < points.size(); ++i)
        lengths.push_back(lengths.back() + std::hypot(points[i].x - points[i - 1].x, points[i].y - points[i - 1].y));
    return lengths;
}

// The point at a distance along a line of two corners or more.
host::Point At(const std::vector<host::Point>& points, const std::vector<double>& lengths, double distance) {
    // On the line of that example a distance of 80 lies in the second segment, and (80 - 50) / 60
    // = 0.5 of it gives the point (30,70). The search stops at the last segment, so a distance
    // beyond the end gives the last corner.
    std::size_t segment = 1;
    while (segment + 1 < points.size() && lengths[segment] < distance) ++segment;
    const double span = lengths[segment] - lengths[segment - 1];
    // Two corners at the same point make a segment of no length, which is answered with its first
    // corner instead of a division by zero.
    const double part = span > 0 ? std::clamp((distance - lengths[segment - 1]) / span, 0.0, 1.0) : 0;
    const host::Point &from = points[segment - 1], &to = points[segment];
    return {from.x + (to.x - from.x) * part, from.y + (to.y - from.y) * part};
}

}  // namespace

host::Point DevScreen::GetPaylineHead(int index, double position) {
    if (recorder_.spoil)
        if (const std::optional<double> spoilt = recorder_.spoil("GetPaylineHead")) return {*spoilt, *spoilt};
    // The index counts from zero and the paths from one.
    const std::optional<PaylinePath> path = paylinePath ? paylinePath(index + 1) : std::nullopt;
    // A position that is not a number would pass through the clamp below unchanged, so it is
    // refused here together with paths too short to have a segment.
    if (!path || path->points.size() < 2 || !std::isfinite(position)) return host::Drawing::GetPaylineHead(index, position);
    const std::vector<double> lengths = Lengths(path->points);
    return At(path->points, lengths, std::clamp(position, 0.0, 1.0) * lengths.back());
}

void DevScreen::DrawPaylineWithProps(int payline, std::string_view renderKey) {
    if (!recorder_.recording) return;
    const auto material = materials_.find(renderKey);
    // Three numbers under this name give the upper and lower ends of the lit stretch, as fractions
    // of the line's length, and which end leads. Without them the payline is drawn whole and
    // unshaded.
    const std::vector<double>* const shade = material == materials_.end() ? nullptr : material->second->Find("shadelen", 3);
    if (!shade) return DrawPayline(payline);
    const std::optional<PaylinePath> path = paylinePath ? paylinePath(payline) : std::nullopt;
    const double upper = (*shade)[0], lower = (*shade)[1];
    const bool upperLeads = (*shade)[2] != 0;
    // Written as a negated comparison so that NaN is refused too. It also keeps the divisor in the
    // shading below from being zero.
    if (!path || path->points.size() < 2 || !(lower < upper) || !Finite({upper, lower})) return;
    // The stretch may reach past either end of the line, as when it runs in or out. Only the drawn
    // part is cut to 0 and 1; the shading still counts from the uncut ends, so the glow does not
    // jump at the edge.
    const double from = std::max(lower, 0.0), to = std::min(upper, 1.0);
    if (!(from < to)) return;
    const std::vector<double>* const constants = material->second->Find("constants", 4);
    // Of the four constants the first is the exponent of the falloff and the third the least
    // opacity; the other two are not read here. Without them the falloff is linear and ends at
    // zero.
    const double exponent = constants ? (*constants)[0] : 1, least = constants ? std::clamp((*constants)[2], 0.0, 1.0) : 0;
    const std::vector<double> lengths = Lengths(path->points);
    DrawCall call{.kind = DrawCall::Kind::Line, .screen = name_, .name = Cat("Payline", payline), .text = std::string(renderKey)};
    const auto add = [&](double position) {
        // The lead runs from 0 at the trailing end to 1 at the leading one. With the ends at 0.2
        // and 0.6 and the upper one leading, position 0.5 gives 0.75; an exponent of 2 makes that
        // 0.5625, and a least opacity of 0.2 lifts it to 0.65.
        const double lead = upperLeads ? (position - lower) / (upper - lower) : (upper - position) / (upper - lower);
        const double glow = std::pow(std::clamp(lead, 0.0, 1.0), exponent);
        call.points.push_back(At(path->points, lengths, position * lengths.back()));
        // Each point gets exactly one shade, so the two lists stay in step. A negative exponent
        // makes the power infinite at the trailing end, and the least opacity stands in for it.
        call.shade.push_back(std::isfinite(glow) ? least + (1 - least) * glow : least);
    };
    add(from);
    for (std::size_t corner = 1; corner + 1 < path->points.size(); ++corner) {
        // Corners inside the stretch are added so that the drawn line bends where the path does.
        // The comparisons are strict, as the two ends are added on their own and would otherwise
        // appear twice.
        const double position = lengths[corner] / lengths.back();
        if (position > from && position < to) add(position);
    }
    add(to);
    call.place = {.x = call.points.front().x, .y = call.points.front().y, .layer = paylineLayer_.value_or(path->layer)};
    recorder_.Draw(std::move(call));
}

// Moves the movie's clock even when nothing is recorded, so that a game sees the same timing
// either way. The result tells whether the movie still has something left to play.
bool DevScreen::Advance(std::string_view name, const host::MovieDraw& draw, std::string_view what) {
    Answer& known = Ask(AssetDecl::Kind::Movie, name);
    const AssetDecl* declared = known.asset;
    if (!declared) {
        if (recorder_.recording) recorder_.Undeclared(name_, name, draw.layer);
        return false;
    }
    Movie& movie = Clock(known, name);
    movie.started = true;
    // Once a frame, however often it is drawn; a movie that was not drawn last frame does not catch up.
    if (movie.lastFrame != recorder_.frame) {
        // A negative last frame marks a clock that has not been drawn yet, so the first drawing
        // shows the movie at its start. Later ones add a single frame's delta, held to the
        // duration: 0.99 and a sixtieth of a second stop at 1.0 for a movie of one second.
        if (movie.lastFrame >= 0 && !movie.paused) movie.time = std::min(declared->duration, movie.time + recorder_.delta);
        // Noted for a paused movie as well.
        movie.lastFrame = recorder_.frame;
    }
    if (recorder_.recording) RecordMovie(name, draw, what, *declared, movie);
    return movie.time < declared->duration;
}

void DevScreen::RecordMovie(std::string_view name, const host::MovieDraw& draw, std::string_view what, const AssetDecl& declared,
                            const Movie& movie) {
    // The extra word goes into the record's text, so the trace and the digest tell an animation
    // from a movie of the same name.
    DrawCall& call = recorder_.Next(DrawCall::Kind::Movie, number_, name_, name, what);
    call.place = draw;
    ThroughMapper(draw.renderKey, call.place);
    FitToTag(draw.widgetTag, declared, call.place);
    call.color = draw.color;
    call.source = draw.source;
    call.renderKey.assign(draw.renderKey);
    call.width = declared.width;
    call.height = declared.height;
    call.progress = Progress(movie.time, declared.duration);
    call.movieTime = movie.time;
    call.rotation = draw.rotation;
    recorder_.Record(call);
}

bool DevScreen::DrawMovie(std::string_view name, const host::MovieDraw& draw) {
    return Advance(name, draw, {});
}

bool DevScreen::MovieExists(std::string_view name) {
    return Find(AssetDecl::Kind::Movie, name) != nullptr;
}

// A movie that the screen lacks has nothing left to play, so nothing that waits for it waits long.
bool DevScreen::MovieIsDone(std::string_view name) {
    Answer& known = Ask(AssetDecl::Kind::Movie, name);
    if (!known.asset) return true;
    const Movie& movie = Clock(known, name);
    // A movie that was never drawn or stopped is not done, even if its duration is zero.
    return movie.started && movie.time >= known.asset->duration;
}

// A fresh clock also clears the pause and the started mark, so a movie rewound while paused plays
// again, and MovieIsDone says no until it is drawn anew.
void DevScreen::RewindMovie(std::string_view name) {
    // A pick's movie keeps its clock while the pick's assets are away.
    if (Answer& known = Ask(AssetDecl::Kind::Movie, name); known.asset)
        Clock(known, name) = Movie{};
    else if (const auto found = movies_.find(name); found != movies_.end())
        found->second = Movie{};
}

double DevScreen::GetMovieTime(std::string_view name) {
    // Reads the clocks directly and not the declarations, so the time of a pick's movie can still
    // be asked while its assets are away.
    const auto movie = movies_.find(name);
    return movie == movies_.end() ? 0 : movie->second.time;
}

double DevScreen::GetMovieDuration(std::string_view name) {
    const AssetDecl* declared = Find(AssetDecl::Kind::Movie, name);
    return declared ? declared->duration : 0;
}

double DevScreen::GetMovieWidth(std::string_view name) {
    const AssetDecl* declared = Find(AssetDecl::Kind::Movie, name);
    return declared ? declared->width : 0;
}

double DevScreen::GetMovieHeight(std::string_view name) {
    const AssetDecl* declared = Find(AssetDecl::Kind::Movie, name);
    return declared ? declared->height : 0;
}

bool DevScreen::DrawAnimation(std::string_view name, const host::MovieDraw& draw) {
    // Animations share the declarations and clocks of movies, so the same name drawn both ways in
    // one frame moves on once.
    return Advance(name, draw, "animation");
}

bool DevScreen::AnimationIsDone(std::string_view name) {
    return MovieIsDone(name);
}

void DevScreen::RewindAnimation(std::string_view name) {
    RewindMovie(name);
}

void DevScreen::StopMovie(std::string_view name) {
    if (Answer& known = Ask(AssetDecl::Kind::Movie, name); known.asset) {
        Movie& movie = Clock(known, name);
        // Both are needed for MovieIsDone to say yes at once: a movie stopped before its first
        // drawing would otherwise never count as started.
        movie.time = known.asset->duration, movie.started = true;
    }
}

void DevScreen::TogglePause(std::string_view name) {
    if (Answer& known = Ask(AssetDecl::Kind::Movie, name); known.asset) Clock(known, name).paused ^= true;
}

bool DevScreen::Playing(const Voice& voice) const {
    // A paused voice counts as playing, since it can be resumed, and a loop has no end of its own.
    // Neither is forgotten until it is stopped or the voice limit pushes it out.
    if (voice.paused || voice.loop) return true;
    const AssetDecl* declared = Find(AssetDecl::Kind::Sound, voice.name);
    return declared && recorder_.now - voice.start < declared->duration;
}

double DevScreen::Position(const Voice& voice) const {
    // Voices keep seconds, while positions and loop points are in milliseconds. A paused voice is
    // measured at the moment of its pause.
    const double elapsed = ((voice.paused ? voice.pausedAt : recorder_.now) - voice.start) * 1000;
    const AssetDecl* declared = Find(AssetDecl::Kind::Sound, voice.name);
    const double length = declared ? declared->duration * 1000 : 0;
    if (!voice.loop || length <= 0) return std::min(elapsed, length);
    // Loop points that are unset or the wrong way round make the whole sound the loop's end.
    const double end = voice.loopEnd > voice.loopStart ? voice.loopEnd : length;
    if (elapsed < end) return elapsed;
    const double span = end - voice.loopStart;
    // A loop first plays from 0 to its end and then repeats from its start. With points at 1000
    // and 3000, 7500 elapsed gives 1000 + 6500 modulo 2000 = 1500.
    return span > 0 ? voice.loopStart + Modulo(elapsed - voice.loopStart, span) : end;
}

host::Voice DevScreen::PlaySound(std::string_view name, std::string_view option) {
    // Recorded before the sound is looked up, so a request for a sound that is not declared still
    // shows in the trace and the digest.
    recorder_.Sound(name_, "PlaySound \"{}\" {}", name, option);
    if (!Find(AssetDecl::Kind::Sound, name)) return {};
    // Voices that have ended are forgotten here, so that a long session keeps only those that may still be asked about.
    ForgetVoices([this](const Voice& voice) { return !Playing(voice); });
    // A sound started on every frame, looped, would otherwise keep a voice a frame, and the mix would slow every frame. Only a
    // voice that plays holds a channel: another screen's ended voices, kept until that screen next plays, are passed over.
    const auto plays = [](const std::pair<const int, DevScreen*>& entry) {
        // Uses at() on the rule that each entry of the recorder's index has its voice in that
        // screen's map. A place that erases one without the other would make this throw.
        return entry.second->Playing(entry.second->voices_.at(entry.first));
    };
    // Counts across all screens, as the limit belongs to the recorder.
    std::size_t playing = std::ranges::count_if(recorder_.voiceScreens, plays);
    // Stops as soon as one place is free below the limit, so the new voice fits. Ids only rise, so
    // in id order the voices started first are the first to go.
    for (auto oldest = recorder_.voiceScreens.begin(); playing >= Recorder::voiceLimit && oldest != recorder_.voiceScreens.end();) {
        if (!plays(*oldest)) {
            ++oldest;
            continue;
        }
        // The voice goes first, because the index entry holds the id and the screen needed to
        // reach it.
        oldest->second->voices_.erase(oldest->first);
        oldest = recorder_.voiceScreens.erase(oldest);
        --playing;
    }
    const int id = recorder_.nextVoice++;
    voices_[id] = {.name = std::string(name), .start = recorder_.now, .loop = option == "loop"};
    recorder_.voiceScreens[id] = this;
    return {id};
}

// Goes through the recorder's index, so a voice is found whichever screen started it.
DevScreen::Voice* DevScreen::FindVoice(host::Voice voice) {
    const auto screen = recorder_.voiceScreens.find(voice.id);
    if (screen == recorder_.voiceScreens.end()) return nullptr;
    std::map<int, Voice>& voices = screen->second->voices_;
    const auto found = voices.find(voice.id);
    return found == voices.end() ? nullptr : &found->second;
}

void DevScreen::ForgetVoices(const std::function<bool(const Voice&)>& forget) {
    for (auto entry = voices_.begin(); entry != voices_.end();) {
        if (!forget(entry->second)) {
            ++entry;
            continue;
        }
        // The index entry goes while the iterator still gives its id; the erasure below moves on
        // to the next voice.
        recorder_.voiceScreens.erase(entry->first);
        entry = voices_.erase(entry);
    }
}

void DevScreen::StopSound(std::string_view name) {
    recorder_.Sound(name_, "StopSound \"{}\"", name);
    // Reaches the voices of this screen only; the same sound started by another screen plays on.
    // StopAllSounds has the same reach.
    ForgetVoices([&](const Voice& voice) { return voice.name == name; });
}

void DevScreen::StopVoice(host::Voice voice) {
    recorder_.Sound(name_, "StopVoice {}", voice.id);
    // Unlike stopping by name, this ends a voice on whatever screen it was started. An id that is
    // unknown or already forgotten is recorded and otherwise ignored.
    const auto screen = recorder_.voiceScreens.find(voice.id);
    if (screen == recorder_.voiceScreens.end()) return;
    screen->second->voices_.erase(voice.id);
    recorder_.voiceScreens.erase(screen);
}

std::vector<host::Voice> DevScreen::PlayingVoices() {
    std::vector<host::Voice> playing;
    // Covers all screens and includes paused voices, as Playing counts those.
    for (const auto& [id, screen] : recorder_.voiceScreens)
        if (screen->Playing(screen->voices_.at(id))) playing.push_back({id});
    return playing;
}

void DevScreen::StopAllSounds() {
    recorder_.Sound(name_, "StopAllSounds");
    ForgetVoices([](const Voice&) { return true; });
}

// Starts no sound yet: the counts are added up for each sound until PlayEventSound chooses one.
// The kind and the name serve the record alone.
void DevScreen::ThrowEvent(std::string_view kind, std::string_view name, int count, std::string_view sound) {
    recorder_.Sound(name_, "ThrowEvent \"{}\" \"{}\" {} \"{}\"", kind, name, count, sound);
    const auto found = std::ranges::find(events_, sound, &std::pair<std::string, long long>::first);
    if (found == events_.end())
        events_.emplace_back(sound, count);
    else
        found->second += count;
}

void DevScreen::PlayEventSound() {
    const std::pair<std::string, long long>* picked = nullptr;
    // The largest total wins, and on a tie the sound thrown first, as the comparison is strict.
    // Throwing A with 2, B with 3 and A with 2 again plays A, with 4. Sounds that are not declared
    // are passed over.
    for (const auto& event : events_)
        if (Find(AssetDecl::Kind::Sound, event.first) && (!picked || event.second > picked->second)) picked = &event;
    if (picked) PlaySound(picked->first, {});
    // Cleared after the sound has started, since the pick points into this list, and cleared also
    // when nothing could be played, so that old counts do not weigh on the next choice.
    events_.clear();
}

bool DevScreen::IsSoundPlaying(std::string_view name) {
    for (const auto& [id, voice] : voices_)
        if (voice.name == name && Playing(voice)) return true;
    return false;
}

bool DevScreen::SoundExists(std::string_view name) {
    return Find(AssetDecl::Kind::Sound, name) != nullptr;
}

double DevScreen::GetSoundDuration(std::string_view name) {
    const AssetDecl* declared = Find(AssetDecl::Kind::Sound, name);
    return declared ? declared->duration : 0;
}

// Voices are ordered by rising id, so the walk from the back meets the newest first. A sound with
// no voice left is at 0.
double DevScreen::GetSoundPosition(std::string_view name) {
    // The latest voice of the sound.
    for (auto voice = voices_.rbegin(); voice != voices_.rend(); ++voice)
        if (voice->second.name == name) return Position(voice->second);
    return 0;
}

// Moves the start of each voice of that name so that the elapsed time comes out right: at 10
// seconds, a position of 2500 sets the start to 7.5. A paused voice is reckoned from its pause,
// which keeps the new position until it resumes.
void DevScreen::SetSoundPosition(std::string_view name, double milliseconds) {
    recorder_.Sound(name_, "SetSoundPosition \"{}\" {}", name, milliseconds);
    for (auto& [id, voice] : voices_)
        if (voice.name == name) voice.start = (voice.paused ? voice.pausedAt : recorder_.now) - milliseconds / 1000;
}

// There is no mix to change here, so a volume is only recorded, and through that enters the
// digest.
void DevScreen::SetSoundVolume(std::string_view name, double volume) {
    recorder_.Sound(name_, "SetSoundVolume \"{}\" {}", name, volume);
}

void DevScreen::SetVoiceVolume(host::Voice voice, double volume) {
    recorder_.Sound(name_, "SetVoiceVolume {} {}", voice.id, volume);
}

void DevScreen::SetSoundLoopPoints(host::Voice voice, double startMilliseconds, double endMilliseconds) {
    recorder_.Sound(name_, "SetSoundLoopPoints {} {} {}", voice.id, startMilliseconds, endMilliseconds);
    // The points are stored as given, in milliseconds; Position deals with an end that does not
    // lie after the start.
    Voice* const found = FindVoice(voice);
    if (!found) return;
    found->loopStart = startMilliseconds;
    found->loopEnd = endMilliseconds;
}

void DevScreen::PauseSound(host::Voice voice, bool paused) {
    recorder_.Sound(name_, "PauseSound {} {}", voice.id, paused);
    Voice* const playing = FindVoice(voice);
    // A second pause must not move the moment of the first, and a second resume must not shift the
    // start again.
    if (!playing || playing->paused == paused) return;
    // Resuming moves the start on by the length of the pause. A voice started at 2, paused at 5
    // and resumed at 9 gets the start 6, so 3 seconds have elapsed, as before the pause.
    if (paused)
        playing->pausedAt = recorder_.now;
    else
        playing->start += recorder_.now - playing->pausedAt;
    playing->paused = paused;
}

bool DevScreen::GetPauseSound(host::Voice voice) {
    const Voice* const found = FindVoice(voice);
    return found && found->paused;
}

}  // namespace rw::dev
