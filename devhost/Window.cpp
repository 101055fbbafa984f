#include "devhost/Window.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <numbers>
#include <tuple>
#include <vector>

#include "common/Game.h"
#include "common/StageUtility.h"
#include "core/Text.h"
#include "devhost/Png.h"
#include "devhost/Run.h"
#include "devhost/Session.h"
#include "host/Keys.h"

namespace rw::dev {
namespace {

// A page the game names by its path opens as a file of this checkout; an address with a scheme opens as it is.
void OpenPage(std::string_view address) {
    const std::string url = address.find("://") == std::string_view::npos
                                ? Cat("file://", std::filesystem::absolute(std::filesystem::path(address)).string())
                                : std::string(address);
    if (SDL_OpenURL(url.c_str()) != 0) std::cerr << "reelwright: cannot open " << url << ": " << SDL_GetError() << '\n';
}

// Placeholder art: every asset is a labelled rectangle, in a colour of its own. Symbols take hues a golden angle apart, so that
// neighbours in the symbol list never look alike; other assets take a muted hue from their name.
SDL_Color ColourOf(std::string_view name, int symbol) {
    std::uint32_t hash = 2166136261u;
    for (const char c : name) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    const double degrees = symbol >= 0 ? std::fmod(symbol * 137.508, 360) : hash % 360;
    const double hue = degrees / 60.0, saturation = symbol >= 0 ? 0.7 : 0.35, value = symbol >= 0 ? 0.95 : 0.55;
    const double chroma = value * saturation, x = chroma * (1 - std::fabs(std::fmod(hue, 2) - 1)), m = value - chroma;
    double r = 0, g = 0, b = 0;
    switch (static_cast<int>(hue)) {
        case 0:
            r = chroma, g = x;
            break;
        case 1:
            r = x, g = chroma;
            break;
        case 2:
            g = chroma, b = x;
            break;
        case 3:
            g = x, b = chroma;
            break;
        case 4:
            r = x, b = chroma;
            break;
        default:
            r = chroma, b = x;
            break;
    }
    const auto byte = [](double v) { return static_cast<Uint8>(std::clamp(v, 0.0, 1.0) * 255); };
    return {byte(r + m), byte(g + m), byte(b + m), 255};
}

SDL_Color Tinted(SDL_Color base, const host::Tint& tint, double alpha = 1) {
    if (tint) {
        base.r = static_cast<Uint8>(base.r * std::clamp(tint->red, 0.0, 1.0));
        base.g = static_cast<Uint8>(base.g * std::clamp(tint->green, 0.0, 1.0));
        base.b = static_cast<Uint8>(base.b * std::clamp(tint->blue, 0.0, 1.0));
        alpha *= std::clamp(tint->alpha, 0.0, 1.0);
    }
    base.a = static_cast<Uint8>(base.a * alpha);
    return base;
}

// A cabinet's extra screens that the configuration gives art: a column to the right of the main screen shows them, each a
// third of the main screen's size. Cabinets are the development platform's publishers other than VRX.
constexpr double ExtraScale = 1.0 / 3;

std::vector<std::string_view> ExtraScreens(const Config& config, std::string_view platform) {
    std::vector<std::string_view> screens;
    if (!platform.starts_with("PROTOTYPE/") || platform == "PROTOTYPE/VRX") return screens;
    for (const std::string_view screen : {"Top", "DigitalTopper", "Kelpad"})
        if (config.assets.contains(screen)) screens.push_back(screen);
    return screens;
}

// The host's status line stands in a band of its own under the screens, so that it covers none of the game.
constexpr double StatusBand = 26;

// Paints draw calls, in design pixels, into a renderer of any size: letterboxed, in layer order.
class Painter {
public:
    Painter(SDL_Renderer* renderer, const Config& config, std::string_view platform)
        : renderer_(renderer),
          config_(config),
          extras_(ExtraScreens(config, platform)),
          width_(config.width * (extras_.empty() ? 1 : 1 + ExtraScale)),
          cell_{config.layout.Number("SYMBOL.WIDTH", 0), config.layout.Number("SYMBOL.HEIGHT", 0)} {}
    Painter(const Painter&) = delete;
    ~Painter() {
        for (auto& [size, font] : fonts_) TTF_CloseFont(font);
    }

    void Paint(const DrawList& draws, std::string_view status) {
        int width = 0, height = 0;
        SDL_GetRendererOutputSize(renderer_, &width, &height);
        scale_ = std::min(width / width_, height / (config_.height + StatusBand));
        offsetX_ = (width - width_ * scale_) / 2;
        offsetY_ = (height - (config_.height + StatusBand) * scale_) / 2;
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer_, 12, 12, 16, 255);
        SDL_RenderClear(renderer_);

        // The main screen shows the stage, the shared assets and the host's own menus.
        View({0, 0, 1}, nullptr);
        Fill({0, 0, config_.width, config_.height}, {24, 26, 34, 255});
        PaintScreen(draws,
                    [](std::string_view screen) { return screen == "Main" || screen == "Bonus" || screen == "Slot" || screen == "Host"; });
        for (std::size_t i = 0; i < extras_.size(); ++i) {
            const std::string_view name = extras_[i];
            const double top = config_.height * ExtraScale * static_cast<double>(i);
            View({config_.width, top, ExtraScale}, nullptr);
            Fill({0, 0, config_.width, config_.height}, {18, 20, 28, 255});
            const SDL_FRect box = Output({0, 0, config_.width, config_.height});
            const SDL_Rect clip{static_cast<int>(box.x), static_cast<int>(box.y), static_cast<int>(std::ceil(box.w)),
                                static_cast<int>(std::ceil(box.h))};
            View({config_.width, top, ExtraScale}, &clip);
            PaintScreen(draws, [name](std::string_view screen) { return screen == name; });
            SDL_RenderSetClipRect(renderer_, nullptr);
            clip_ = nullptr;
            Outline({0, 0, config_.width, config_.height}, {120, 120, 140, 255});
            Text(name, 12, 8, 54, {200, 200, 215, 230}, host::Align::Left, std::nullopt);
        }
        View({0, 0, 1}, nullptr);
        // The host's own status line, in its band under the game.
        Fill({0, config_.height, width_, config_.height + StatusBand}, {0, 0, 0, 255});
        if (!status.empty()) {
            // A long line (a long state's name, a long gaffe's) is drawn smaller to fit, rather than cut at the window's edge.
            double height = 17;
            int wide = 0, high = 0;
            TTF_Font* const font = Font(static_cast<int>(std::lround(Size(height))));
            if (font && TTF_SizeUTF8(font, std::string(status).c_str(), &wide, &high) == 0 && wide > Size(width_ - 12))
                height *= Size(width_ - 12) / wide;
            Text(status, 6, config_.height + 4, height, {230, 230, 230, 230}, host::Align::Left, std::nullopt);
        }
    }

    // Input reaches the main screen alone; the extra screens only show.
    host::Point ToDesign(int x, int y) const { return {(x - offsetX_) / scale_, (y - offsetY_) / scale_}; }

private:
    // Where a screen lies on the canvas: its top-left corner in main-screen pixels, and its size against the main screen's.
    struct Placement {
        double x = 0, y = 0, scale = 1;
    };

    void View(Placement view, const SDL_Rect* clip) {
        view_ = view;
        clip_ = clip;
        SDL_RenderSetClipRect(renderer_, clip);
    }

    // One screen's draws, in layer order.
    template <class Shown>
    void PaintScreen(const DrawList& draws, Shown shown) {
        std::vector<const DrawCall*> ordered;
        for (const DrawCall& draw : draws)
            if (shown(draw.screen)) ordered.push_back(&draw);
        std::stable_sort(ordered.begin(), ordered.end(),
                         [](const DrawCall* a, const DrawCall* b) { return a->place.layer < b->place.layer; });
        // Where each draw covers what was painted before it, for the names that must stay in sight.
        covers_.clear();
        for (const DrawCall* draw : ordered)
            covers_.push_back((draw->kind == DrawCall::Kind::Sprite || draw->kind == DrawCall::Kind::Movie) && !draw->rotation &&
                                      !Backdrop(*draw) && !Frame(draw->name)
                                  ? Placed(*draw)
                                  : host::Rect{});
        for (painting_ = 0; painting_ < ordered.size();) {
            const DrawCall* draw = ordered[painting_++];
            switch (draw->kind) {
                case DrawCall::Kind::Sprite:
                    Sprite(*draw);
                    break;
                case DrawCall::Kind::Movie:
                    Movie(*draw);
                    break;
                case DrawCall::Kind::String:
                    String(*draw);
                    break;
                case DrawCall::Kind::Line:
                    Line(*draw);
                    break;
                case DrawCall::Kind::Box:
                    Fill({draw->place.x, draw->place.y, draw->place.x + draw->width, draw->place.y + draw->height},
                         Tinted({255, 255, 255, 255}, draw->color));
                    break;
            }
        }
    }

    double X(double design) const { return offsetX_ + (view_.x + design * view_.scale) * scale_; }
    double Y(double design) const { return offsetY_ + (view_.y + design * view_.scale) * scale_; }
    double Size(double design) const { return design * view_.scale * scale_; }

    SDL_FRect Output(const host::Rect& design) const {
        return {static_cast<float>(X(design.left)), static_cast<float>(Y(design.top)), static_cast<float>(Size(design.Width())),
                static_cast<float>(Size(design.Height()))};
    }

    void Fill(const host::Rect& design, SDL_Color colour) {
        const SDL_FRect rect = Output(design);
        SDL_SetRenderDrawColor(renderer_, colour.r, colour.g, colour.b, colour.a);
        SDL_RenderFillRectF(renderer_, &rect);
    }

    // A frame of that thickness inside the rectangle.
    void Border(const host::Rect& r, double edge, SDL_Color colour) {
        for (const host::Rect& side :
             {host::Rect{r.left, r.top, r.right, r.top + edge}, host::Rect{r.left, r.bottom - edge, r.right, r.bottom},
              host::Rect{r.left, r.top + edge, r.left + edge, r.bottom - edge},
              host::Rect{r.right - edge, r.top + edge, r.right, r.bottom - edge}})
            Fill(side, colour);
    }

    void Outline(const host::Rect& design, SDL_Color colour) {
        const SDL_FRect rect = Output(design);
        SDL_SetRenderDrawColor(renderer_, colour.r, colour.g, colour.b, colour.a);
        SDL_RenderDrawRectF(renderer_, &rect);
    }

    // Where a call lands: its source rectangle, or the whole asset, scaled; a negative scale mirrors.
    static host::Rect Placed(const DrawCall& draw) {
        const double w = (draw.source ? draw.source->Width() : draw.width) * draw.place.scaleX;
        const double h = (draw.source ? draw.source->Height() : draw.height) * draw.place.scaleY;
        return {std::min(draw.place.x, draw.place.x + w), std::min(draw.place.y, draw.place.y + h),
                std::max(draw.place.x, draw.place.x + w), std::max(draw.place.y, draw.place.y + h)};
    }

    // The symbol whose art a sprite or movie is: its name begins with the symbol's, and little follows for a sprite ("M1",
    // "M1Win"); a movie's name may go on with a word of its own ("M1WinCycle", "F7Land").
    int SymbolOf(std::string_view name, bool movie = false) const {
        int found = -1;
        for (int symbol = 0; symbol < static_cast<int>(config_.maths.symbols.size()); ++symbol) {
            const std::string& prefix = config_.maths.symbols[symbol];
            if (!name.starts_with(prefix) || (found >= 0 && prefix.size() <= config_.maths.symbols[found].size())) continue;
            const std::string_view rest = name.substr(prefix.size());
            if (rest.size() <= 4 || (movie && std::isupper(static_cast<unsigned char>(rest.front())))) found = symbol;
        }
        return found;
    }

    // The corners of a turned call, clockwise from its top left: its placed rectangle moved so that the pivot, scaled, lies on
    // the call's point, then turned about that point.
    static std::array<host::Point, 4> Turned(const DrawCall& draw, const host::Rect& placed) {
        const host::Rotation& turn = *draw.rotation;
        const host::Point at{draw.place.x, draw.place.y};
        const double dx = -turn.pivotX * draw.place.scaleX, dy = -turn.pivotY * draw.place.scaleY;
        const double c = std::cos(turn.rotation), s = std::sin(turn.rotation);
        const auto point = [&](double x, double y) {
            const double rx = x + dx - at.x, ry = y + dy - at.y;
            return host::Point{at.x + rx * c - ry * s, at.y + rx * s + ry * c};
        };
        return {point(placed.left, placed.top), point(placed.right, placed.top), point(placed.right, placed.bottom),
                point(placed.left, placed.bottom)};
    }

    void Polygon(const std::array<host::Point, 4>& corners, SDL_Color fill, SDL_Color edge) {
        SDL_Vertex vertices[4];
        SDL_FPoint outline[5];
        for (int i = 0; i < 4; ++i) {
            const SDL_FPoint point{static_cast<float>(X(corners[i].x)), static_cast<float>(Y(corners[i].y))};
            vertices[i] = {point, fill, {0, 0}};
            outline[i] = point;
        }
        outline[4] = outline[0];
        static constexpr int indices[] = {0, 1, 2, 0, 2, 3};
        SDL_RenderGeometry(renderer_, nullptr, vertices, 4, indices, 6);
        SDL_SetRenderDrawColor(renderer_, edge.r, edge.g, edge.b, edge.a);
        SDL_RenderDrawLinesF(renderer_, outline, 5);
    }

    // A turned sprite or movie: its shape and its name, turned with it.
    void TurnedAsset(const DrawCall& draw, SDL_Color fill, SDL_Color edge, SDL_Color ink, std::string_view label) {
        const host::Rect placed = Placed(draw);
        const std::array<host::Point, 4> corners = Turned(draw, placed);
        Polygon(corners, fill, edge);
        const double size = std::clamp(placed.Height() * 0.2, 10.0, 20.0);
        Text(label, corners[0].x, corners[0].y, size, ink, host::Align::Left, std::nullopt, host::Rotation{draw.rotation->rotation, 0, 0});
    }

    // Whatever covers much of the screen (backgrounds, bezels, and any piece of them that a source rectangle cuts out) is
    // drawn faintly and without its name, so that it never hides the reels and the names of several never pile up.
    bool Backdrop(const DrawCall& draw) const {
        const double w = draw.width * std::fabs(draw.place.scaleX), h = draw.height * std::fabs(draw.place.scaleY);
        return w * h >= 0.4 * config_.width * config_.height;
    }

    // A symbol's art larger than its cell has the symbol in the middle, a cell in size (scaled as the call is), with the
    // rest of its frame clear.
    host::Rect SymbolArt(const DrawCall& draw, const host::Rect& rect) const {
        const double w = cell_.x * std::fabs(draw.place.scaleX), h = cell_.y * std::fabs(draw.place.scaleY);
        if (draw.source || w <= 0 || h <= 0 || rect.Width() <= w * 1.05 || rect.Height() <= h * 1.05) return rect;
        const double x = (rect.left + rect.right - w) / 2, y = (rect.top + rect.bottom - h) / 2;
        return {x, y, x + w, y + h};
    }

    // A name across the middle of a symbol's art, large.
    void SymbolName(std::string_view name, const host::Rect& rect, SDL_Color ink) {
        const double size = std::clamp(rect.Height() * 0.28, 10.0, 64.0);
        Text(name, (rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2 - size / 2, size, ink, host::Align::Center, rect);
    }

    // A dimming overlay is a dark veil.
    static bool Veil(std::string_view name) { return Contains(name, "Dim"); }

    // The pay table's pages ("common_Paytable1", ...) stand in for their art with the configuration's own figures: the line
    // pays, then the scatter and the wilds, then the paylines.
    static std::optional<int> PaytablePage(std::string_view name) {
        constexpr std::string_view prefix = "common_Paytable";
        if (!name.starts_with(prefix) || name.size() == prefix.size()) return std::nullopt;
        const std::optional<double> page = ParseNumber(name.substr(prefix.size()));
        return page && *page >= 1 ? std::optional(static_cast<int>(*page)) : std::nullopt;
    }

    void Page(const DrawCall& draw, int page) {
        const host::Rect rect = Placed(draw);
        const Maths& maths = config_.maths;
        const SDL_Color ink{235, 235, 240, 255}, faint{170, 175, 190, 255};
        Fill(rect, Tinted({16, 22, 44, 250}, draw.color));
        Outline(rect, Tinted({255, 220, 80, 255}, draw.color));
        const double left = rect.left + 24, top = rect.top + 16, width = rect.Width() - 48;
        const int pages = static_cast<int>(config_.layout.Number("PAYTABLE_IMAGES.NUMBER", 1));
        Text(fmt::format("page {} of {}", page, pages), rect.right - 24, top + 4, 18, Tinted(faint, draw.color), host::Align::Right, rect);
        const auto swatch = [&](int symbol, double x, double y, double size) {
            Fill({x, y, x + size, y + size}, Tinted(ColourOf(maths.symbols[symbol], symbol), draw.color));
            Text(maths.symbols[symbol], x + size / 2, y + size * 0.25, size * 0.45, Tinted({20, 20, 20, 255}, draw.color),
                 host::Align::Center, std::nullopt);
        };
        // "5: 1000   4: 250   3: 50", from the most of a kind down, leaving out what pays nothing.
        const auto pays = [](const std::vector<long long>& list, std::string_view unit) {
            std::string text;
            for (std::size_t count = list.size(); count >= 1; --count)
                if (list[count - 1] > 0) text += fmt::format("{}{} {}", text.empty() ? "" : "    ", count, list[count - 1]);
            return text.empty() ? std::string("pays nothing") : Cat(text, unit);
        };
        const StageMaths* main = maths.stages.contains("Main") ? &maths.Stage("Main") : nullptr;
        switch ((page - 1) % 3) {
            case 0: {
                Text("Line pays", left, top, 30, Tinted(ink, draw.color), host::Align::Left, rect);
                Text("multiples of the bet on a line, for 5, 4 and 3 of a kind from the left", left, top + 38, 17,
                     Tinted(faint, draw.color), host::Align::Left, rect);
                std::vector<int> paying;
                for (const auto& [symbol, list] : maths.pays)
                    if (symbol != maths.scatter && symbol < static_cast<int>(maths.symbols.size())) paying.push_back(symbol);
                const int perColumn = std::max(1, static_cast<int>((paying.size() + 1) / 2));
                const double rowHeight = std::min(60.0, (rect.bottom - top - 80) / perColumn);
                for (std::size_t i = 0; i < paying.size(); ++i) {
                    const double x = left + static_cast<double>(i / perColumn) * width / 2,
                                 y = top + 72 + static_cast<double>(i % perColumn) * rowHeight;
                    swatch(paying[i], x, y, rowHeight - 8);
                    Text(pays(maths.pays.at(paying[i]), ""), x + rowHeight + 4, y + rowHeight * 0.2, rowHeight * 0.4,
                         Tinted(ink, draw.color), host::Align::Left, rect);
                }
                break;
            }
            case 1: {
                double y = top;
                if (maths.scatter >= 0) {
                    Text("Scatter", left, y, 30, Tinted(ink, draw.color), host::Align::Left, rect);
                    swatch(maths.scatter, left, y + 44, 80);
                    Text(pays(maths.scatterPays, "  times the bet, anywhere"), left + 100, y + 50, 22, Tinted(ink, draw.color),
                         host::Align::Left, rect);
                    std::string spins;
                    for (std::size_t count = maths.freeSpins.size(); count >= 1; --count)
                        if (maths.freeSpins[count - 1] > 0)
                            spins += fmt::format("{}{} {}", spins.empty() ? "" : "    ", count, maths.freeSpins[count - 1]);
                    if (!spins.empty())
                        Text(Cat("free spins: ", spins), left + 100, y + 88, 22, Tinted(ink, draw.color), host::Align::Left, rect);
                    y += 150;
                }
                Text("Wild", left, y, 30, Tinted(ink, draw.color), host::Align::Left, rect);
                double x = left;
                for (int symbol = 0; symbol < static_cast<int>(maths.symbols.size()); ++symbol)
                    if (maths.IsWild(symbol)) swatch(symbol, x, y + 44, 80), x += 96;
                Text(x > left ? "stands for every symbol but the scatter" : "this game has no wild", x + 4, y + 70, 22,
                     Tinted(ink, draw.color), host::Align::Left, rect);
                break;
            }
            default: {
                if (!main || main->ways || main->paylines.empty()) {
                    Text("Ways", left, top, 30, Tinted(ink, draw.color), host::Align::Left, rect);
                    Text("symbols pay on adjacent reels from the left, in any row", left, top + 50, 22, Tinted(ink, draw.color),
                         host::Align::Left, rect);
                    break;
                }
                Text("Paylines", left, top, 30, Tinted(ink, draw.color), host::Align::Left, rect);
                const int lines = static_cast<int>(main->paylines.size()), reels = static_cast<int>(main->paylines.front().size());
                const int columns = std::min(lines, 5), rowsOfLines = (lines + columns - 1) / columns;
                const double boxWidth = width / columns, boxHeight = std::min(120.0, (rect.bottom - top - 60) / rowsOfLines);
                const double cell = std::min((boxWidth - 24) / reels, (boxHeight - 30) / main->rows);
                for (int line = 0; line < lines; ++line) {
                    const double x = left + (line % columns) * boxWidth, y = top + 50 + static_cast<double>(line / columns) * boxHeight;
                    Text(fmt::format("{}", line + 1), x, y, 16, Tinted(faint, draw.color), host::Align::Left, rect);
                    for (int reel = 0; reel < reels; ++reel)
                        for (int row = 1; row <= main->rows; ++row) {
                            const host::Rect box{x + 20 + reel * cell, y + 4 + (row - 1) * cell, x + 20 + (reel + 1) * cell - 2,
                                                 y + 4 + row * cell - 2};
                            const bool on = main->paylines[line][reel] == row;
                            Fill(box, Tinted(on ? SDL_Color{255, 220, 80, 255} : SDL_Color{60, 66, 90, 255}, draw.color));
                        }
                }
                break;
            }
        }
    }

    // A win box is a frame around its cell, clear in the middle, so that the winning symbol shows through it.
    static bool Frame(std::string_view name) { return Contains(name, "WinBox"); }

    void Sprite(const DrawCall& draw) {
        if (const std::optional<int> page = PaytablePage(draw.name)) return Page(draw, *page);
        if (draw.rotation)
            return TurnedAsset(draw, Tinted(ColourOf(draw.name, SymbolOf(draw.name)), draw.color, 0.85),
                               Tinted({255, 255, 255, 255}, draw.color, 0.6), Tinted({235, 235, 235, 255}, draw.color), draw.name);
        const host::Rect rect = Placed(draw);
        const int symbolIndex = SymbolOf(draw.name);
        const bool symbol = symbolIndex >= 0, backdrop = Backdrop(draw);
        const SDL_Color base = ColourOf(draw.name, symbolIndex);
        if (Frame(draw.name) && !backdrop)
            return Border(rect, std::max(3.0, rect.Height() * 0.05), Tinted({255, 236, 140, 255}, draw.color));
        if (Veil(draw.name)) return Fill(rect, Tinted({0, 0, 0, 255}, draw.color, 0.45));
        Fill(rect, Tinted(base, draw.color, backdrop ? 0.25 : symbol ? 1 : 0.85));
        Outline(rect, Tinted({255, 255, 255, 255}, draw.color, backdrop ? 0.3 : 0.6));
        if (backdrop) return;
        if (symbol) return SymbolName(draw.name, rect, Tinted({20, 20, 20, 255}, draw.color));
        const double size = std::clamp(rect.Height() * 0.3, 10.0, 20.0);
        const auto [x, y, alignment] = NameCorner(draw.name, rect, size);
        Text(draw.name, x, y, size, Tinted({235, 235, 235, 255}, draw.color), alignment, rect);
    }

    // A name goes in the top left corner of its asset, or in the first other corner that nothing painted later covers: a
    // label drawn over a banner leaves the banner's name in sight.
    std::tuple<double, double, host::Align> NameCorner(std::string_view name, const host::Rect& rect, double size) const {
        const double width = static_cast<double>(name.size()) * size * 0.6 + 8, height = size + 4;
        const auto covered = [&](const host::Rect& label) {
            for (std::size_t later = painting_; later < covers_.size(); ++later) {
                const host::Rect& cover = covers_[later];
                if (cover.left < label.right && label.left < cover.right && cover.top < label.bottom && label.top < cover.bottom)
                    return true;
            }
            return false;
        };
        const std::tuple<host::Rect, double, double, host::Align> corners[] = {
            {{rect.left, rect.top, rect.left + width, rect.top + height}, rect.left + 4, rect.top + 2, host::Align::Left},
            {{rect.right - width, rect.top, rect.right, rect.top + height}, rect.right - 4, rect.top + 2, host::Align::Right},
            {{rect.left, rect.bottom - height, rect.left + width, rect.bottom}, rect.left + 4, rect.bottom - height, host::Align::Left},
            {{rect.right - width, rect.bottom - height, rect.right, rect.bottom},
             rect.right - 4,
             rect.bottom - height,
             host::Align::Right}};
        for (const auto& [label, x, y, alignment] : corners)
            if (!covered(label)) return {x, y, alignment};
        return {rect.left + 4, rect.top + 2, host::Align::Left};
    }

    // A movie shows its progress: a bar along its foot and its frame at 30 frames a second. A symbol's movie is its win:
    // the symbol lit up, in a bright frame.
    void Movie(const DrawCall& draw) {
        if (draw.rotation) {
            const SDL_Color base = ColourOf(draw.name, SymbolOf(draw.name));
            TurnedAsset(draw, Tinted(base, draw.color, 0.6), Tinted({255, 220, 80, 255}, draw.color),
                        Tinted({255, 240, 200, 255}, draw.color), fmt::format("{} {:.2f}s", draw.name, draw.movieTime));
            return;
        }
        const host::Rect rect = Placed(draw);
        const int symbolIndex = SymbolOf(draw.name, true);
        const bool backdrop = Backdrop(draw);
        const SDL_Color gold{255, 220, 80, 255};
        host::Rect art = rect;
        if (symbolIndex >= 0 && !backdrop) {
            art = SymbolArt(draw, rect);
            SDL_Color lit = ColourOf(draw.name, symbolIndex);
            const auto lighter = [](Uint8 c) { return static_cast<Uint8>(c + (255 - c) * 0.35); };
            lit = {lighter(lit.r), lighter(lit.g), lighter(lit.b), 255};
            Fill(art, Tinted(lit, draw.color));
            Border(art, std::max(3.0, art.Height() * 0.04), Tinted(gold, draw.color));
            SymbolName(config_.maths.symbols[symbolIndex], art, Tinted({20, 20, 20, 255}, draw.color));
        } else {
            Fill(rect, Tinted(ColourOf(draw.name, symbolIndex), draw.color, backdrop ? 0.2 : 0.6));
            Outline(rect, Tinted(gold, draw.color, backdrop ? 0.4 : 1));
            if (backdrop) return;
        }
        const double bar = std::max(4.0, art.Height() * 0.05);
        Fill({art.left, art.bottom - bar, art.left + art.Width() * draw.progress, art.bottom}, Tinted(gold, draw.color));
        const double size = std::clamp(art.Height() * 0.1, 10.0, 24.0);
        const SDL_Color ink = symbolIndex >= 0 ? SDL_Color{40, 30, 0, 255} : SDL_Color{255, 240, 200, 255};
        // The name tells the movies of one symbol apart (its win, its landing, its explosion), and the frame under it how far
        // it has played.
        const double inside = symbolIndex >= 0 ? std::max(3.0, art.Height() * 0.04) + 4 : 6;
        Text(draw.name, art.left + inside, art.top + inside - 2, size, Tinted(ink, draw.color), host::Align::Left, art);
        Text(fmt::format("#{} {:.2f}s", static_cast<int>(draw.movieTime * 30), draw.movieTime), art.left + inside,
             art.top + inside + size * 1.2, size, Tinted(ink, draw.color), host::Align::Left, art);
    }

    // A shaded payline: a faint halo and a bright core, each a band of triangles whose opacity follows the shade at every corner.
    void ShadedLine(const DrawCall& draw) {
        // Vivid, a hue a line apart like the symbols', with a core that burns nearly white.
        const std::size_t digits = draw.name.find_last_not_of("0123456789") + 1;
        const SDL_Color halo = ColourOf(draw.name, std::atoi(draw.name.c_str() + digits));
        const SDL_Color core{static_cast<Uint8>((halo.r + 3 * 255) / 4), static_cast<Uint8>((halo.g + 3 * 255) / 4),
                             static_cast<Uint8>((halo.b + 3 * 255) / 4), 255};
        for (const auto& [halfWidth, strength, glow] : {std::tuple{10.0, 0.45, halo}, std::tuple{3.0, 1.0, core}}) {
            std::vector<SDL_Vertex> band;
            for (std::size_t i = 0; i < draw.points.size(); ++i) {
                // Across the line at this corner: the normal of the segments on either side of it.
                const host::Point& before = draw.points[i > 0 ? i - 1 : i];
                const host::Point& after = draw.points[i + 1 < draw.points.size() ? i + 1 : i];
                const double dx = after.x - before.x, dy = after.y - before.y, length = std::hypot(dx, dy);
                const double nx = length > 0 ? -dy / length : 0, ny = length > 0 ? dx / length : 1;
                SDL_Color colour = glow;
                colour.a = static_cast<Uint8>(std::clamp(draw.shade[i] * strength, 0.0, 1.0) * 255);
                for (const double side : {-1.0, 1.0})
                    band.push_back({{static_cast<float>(offsetX_ + (draw.points[i].x + side * nx * halfWidth) * scale_),
                                     static_cast<float>(offsetY_ + (draw.points[i].y + side * ny * halfWidth) * scale_)},
                                    colour,
                                    {0, 0}});
            }
            std::vector<int> triangles;
            for (int corner = 0; corner + 1 < static_cast<int>(draw.points.size()); ++corner)
                for (const int vertex : {0, 1, 2, 1, 3, 2}) triangles.push_back(corner * 2 + vertex);
            SDL_RenderGeometry(renderer_, nullptr, band.data(), static_cast<int>(band.size()), triangles.data(),
                               static_cast<int>(triangles.size()));
        }
    }

    // A payline: a broad stroke through its corners, in a colour of its own.
    void Line(const DrawCall& draw) {
        if (draw.shade.size() == draw.points.size() && draw.points.size() >= 2) return ShadedLine(draw);
        const SDL_Color colour = ColourOf(draw.name, -1);
        SDL_SetRenderDrawColor(renderer_, colour.r, colour.g, colour.b, 230);
        std::vector<SDL_FPoint> points;
        for (double shift = -3; shift <= 3; shift += 1) {
            points.clear();
            for (const host::Point& point : draw.points)
                points.push_back(
                    {static_cast<float>(offsetX_ + point.x * scale_), static_cast<float>(offsetY_ + (point.y + shift) * scale_)});
            SDL_RenderDrawLinesF(renderer_, points.data(), static_cast<int>(points.size()));
        }
    }

    void String(const DrawCall& draw) {
        const SDL_Color ink = Tinted({250, 250, 250, 255}, draw.color);
        const double size = draw.height * std::fabs(draw.place.scaleY);
        if (draw.outline) {
            const SDL_Color edge = Tinted({0, 0, 0, 255}, draw.outline);
            for (const auto& [dx, dy] : {std::pair{-1.5, 0.0}, {1.5, 0.0}, {0.0, -1.5}, {0.0, 1.5}})
                Text(draw.text, draw.place.x + dx, draw.place.y + dy, size, edge, draw.alignment, draw.clip, Turn(draw));
        }
        Text(draw.text, draw.place.x, draw.place.y, size, ink, draw.alignment, draw.clip, Turn(draw));
    }

    // A text's turn, with its pivot scaled as the text is.
    static std::optional<host::Rotation> Turn(const DrawCall& draw) {
        if (!draw.rotation) return std::nullopt;
        return host::Rotation{draw.rotation->rotation, draw.rotation->pivotX * draw.place.scaleX,
                              draw.rotation->pivotY * draw.place.scaleY};
    }

    TTF_Font* Font(int pixels) {
        pixels = std::clamp(pixels, 6, 400);
        auto& font = fonts_[pixels];
        if (!font) font = TTF_OpenFont(REELWRIGHT_FONT, pixels);
        return font;
    }

    // A turned text moves so that its pivot, in design pixels from the corner that the alignment places, lies on that place,
    // and turns about it.
    void Text(std::string_view text, double x, double y, double height, SDL_Color colour, host::Align alignment,
              const std::optional<host::Rect>& clip, const std::optional<host::Rotation>& turn = std::nullopt) {
        if (text.empty() || colour.a == 0) return;
        TTF_Font* font = Font(static_cast<int>(std::lround(Size(height))));
        if (!font) return;
        SDL_Surface* surface = TTF_RenderUTF8_Blended(font, std::string(text).c_str(), {colour.r, colour.g, colour.b, 255});
        if (!surface) return;
        SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
        SDL_SetTextureAlphaMod(texture, colour.a);
        const double w = surface->w, h = surface->h;
        SDL_FreeSurface(surface);
        double left = X(x), top = Y(y);
        if (alignment == host::Align::Center || alignment == host::Align::VCenter) left -= w / 2;
        if (alignment == host::Align::Right) left -= w;
        if (alignment == host::Align::VCenter) top -= h / 2;
        SDL_FPoint pivot{0, 0};
        if (turn) {
            pivot = {static_cast<float>(Size(turn->pivotX)), static_cast<float>(Size(turn->pivotY))};
            left -= pivot.x, top -= pivot.y;
        }
        const SDL_FRect target{static_cast<float>(left), static_cast<float>(top), static_cast<float>(w), static_cast<float>(h)};
        if (clip) {
            const SDL_FRect area = Output(*clip);
            const SDL_Rect whole{static_cast<int>(area.x), static_cast<int>(area.y), static_cast<int>(std::ceil(area.w)),
                                 static_cast<int>(std::ceil(area.h))};
            SDL_RenderSetClipRect(renderer_, &whole);
        }
        if (turn)
            SDL_RenderCopyExF(renderer_, texture, nullptr, &target, turn->rotation * 180 / std::numbers::pi, &pivot, SDL_FLIP_NONE);
        else
            SDL_RenderCopyF(renderer_, texture, nullptr, &target);
        if (clip) SDL_RenderSetClipRect(renderer_, clip_);
        SDL_DestroyTexture(texture);
    }

    SDL_Renderer* renderer_;
    const Config& config_;
    std::map<int, TTF_Font*> fonts_;
    const std::vector<std::string_view> extras_;
    // Of the canvas, in main-screen pixels.
    const double width_;
    // The layout's cell, to which a symbol's art is made.
    const host::Point cell_;
    double scale_ = 1, offsetX_ = 0, offsetY_ = 0;
    // Of the screen being painted, in painting order: where each sprite and movie lies (nothing for the rest), and how many
    // have been painted.
    std::vector<host::Rect> covers_;
    std::size_t painting_ = 0;
    Placement view_;
    const SDL_Rect* clip_ = nullptr;
};

// The host's credits and bet in money, and the bankroll that the game reports to a lobby, on the platforms that have one.
std::string Status(Session& session) {
    DevHost& host = session.host;
    const std::optional<Money> reported = Money::TryParse(host.ShownBankroll());
    return fmt::format(
               "{}  {}  credits {}{}  bet {}  gaffe {}  [space] spin  [F1] menu  [esc] close it  [ctrl+1..9] gaffe  "
               "[F11] screenshot  [ctrl+q] quit",
               host.config.id, session.StateName(), MoneyText(host.GetCredits()),
               reported ? Cat(" (the game reports ", MoneyText(*reported), ")") : "", MoneyText(host.GetBet()),
               host.CurrentGaffe().empty() ? "-" : host.CurrentGaffe()) +
           (session.game ? "" : "  (not loaded)");
}

// The folder of the running program: build/dev for `make play`.
std::filesystem::path ProgramFolder() {
    std::error_code failed;
    const std::filesystem::path program = std::filesystem::canonical("/proc/self/exe", failed);
    return failed ? std::filesystem::current_path() : program.parent_path();
}

int Headless(const Config& config, const PlayOptions& options) {
    const std::string file = options.screenshot.empty() ? "screenshot.png" : options.screenshot;
    std::cerr << "reelwright: no display" << (*SDL_GetError() ? Cat(" (", SDL_GetError(), ")") : "")
              << ": playing 5 spins headless and writing " << file << '\n';
    RunOptions run{.platform = options.platform, .spins = 5, .screenshot = file, .command = "reelwright play " + config.id};
    const RunOutcome outcome = Run(config, run);
    if (outcome.exitCode != 0) std::cerr << outcome.failure << '\n';
    std::cout << outcome.summary << std::endl;
    return outcome.exitCode;
}

}  // namespace

int KeyCode(int key) {
    if (key >= SDLK_a && key <= SDLK_z) return KEY_A + (key - SDLK_a);
    if (key >= SDLK_0 && key <= SDLK_9) return KEY_0 + (key - SDLK_0);
    if (key >= SDLK_F1 && key <= SDLK_F12) return KEY_F1 + (key - SDLK_F1);
    if (key >= SDLK_KP_1 && key <= SDLK_KP_9) return KEY_NUMPAD1 + (key - SDLK_KP_1);
    switch (key) {
        case SDLK_SPACE:
            return KEY_SPACE;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return KEY_RETURN;
        case SDLK_ESCAPE:
            return KEY_ESCAPE;
        case SDLK_BACKSPACE:
            return KEY_BACK;
        case SDLK_TAB:
            return KEY_TAB;
        case SDLK_PAGEUP:
            return KEY_PRIOR;
        case SDLK_PAGEDOWN:
            return KEY_NEXT;
        case SDLK_END:
            return KEY_END;
        case SDLK_HOME:
            return KEY_HOME;
        case SDLK_LEFT:
            return KEY_LEFT;
        case SDLK_UP:
            return KEY_UP;
        case SDLK_RIGHT:
            return KEY_RIGHT;
        case SDLK_DOWN:
            return KEY_DOWN;
        case SDLK_INSERT:
            return KEY_INSERT;
        case SDLK_DELETE:
            return KEY_DELETE;
        case SDLK_KP_0:
            return KEY_NUMPAD0;
        case SDLK_KP_MULTIPLY:
            return KEY_MULTIPLY;
        case SDLK_KP_PLUS:
            return KEY_ADD;
        case SDLK_KP_MINUS:
            return KEY_SUBTRACT;
        case SDLK_KP_PERIOD:
            return KEY_DECIMAL;
        case SDLK_KP_DIVIDE:
            return KEY_DIVIDE;
        // Either Shift key, and either Control key, is the left one's code, which the game takes for both.
        case SDLK_LSHIFT:
        case SDLK_RSHIFT:
            return KEY_LSHIFT;
        case SDLK_LCTRL:
        case SDLK_RCTRL:
            return KEY_LCONTROL;
        case SDLK_LALT:
            return KEY_LMENU;
        case SDLK_RALT:
            return KEY_RMENU;
        default:
            return 0;
    }
}

PaintedFrame PaintFrame(Session& session, std::string& error) {
    const Config& config = session.host.config;
    if (!TTF_WasInit() && TTF_Init() != 0) {
        error = TTF_GetError();
        return {};
    }
    const std::string platform = session.host.platform + (session.host.publisher.empty() ? "" : "/" + session.host.publisher);
    const int width = static_cast<int>(CanvasWidth(config, platform)), height = static_cast<int>(CanvasHeight(config));
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ABGR8888);
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (!renderer) {
        error = SDL_GetError();
        if (surface) SDL_FreeSurface(surface);
        return {};
    }
    {
        Painter painter(renderer, config, platform);
        painter.Paint(session.host.recorder.draws, Status(session));
        SDL_RenderPresent(renderer);
    }
    // ABGR8888 is R, G, B, A in memory order on a little-endian machine.
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width) * height * 4);
    SDL_LockSurface(surface);
    for (int y = 0; y < height; ++y)
        std::memcpy(rgba.data() + static_cast<std::size_t>(y) * width * 4,
                    static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch, static_cast<std::size_t>(width) * 4);
    SDL_UnlockSurface(surface);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    return {width, height, std::move(rgba)};
}

bool WriteScreenshot(Session& session, const std::string& file, std::string& error) {
    const PaintedFrame frame = PaintFrame(session, error);
    if (frame.rgba.empty()) return false;
    if (!WritePng(file, frame.width, frame.height, frame.rgba)) {
        error = "the file cannot be written";
        return false;
    }
    return true;
}

double CanvasWidth(const Config& config, std::string_view platform) {
    return config.width * (ExtraScreens(config, platform).empty() ? 1 : 1 + ExtraScale);
}

double CanvasHeight(const Config& config) {
    return config.height + StatusBand;
}

int Play(const Config& config, const PlayOptions& options) {
    const std::string platform = options.platform.empty() ? config.platforms.front() : options.platform;
    // Without a display SDL would look for one and say so on its own, before this program's message.
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        SDL_SetError("neither DISPLAY nor WAYLAND_DISPLAY is set");
        return Headless(config, options);
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return Headless(config, options);
    // A driver that shows nothing is no display either.
    if (const std::string_view driver = SDL_GetCurrentVideoDriver(); driver == "offscreen" || driver == "dummy" || driver == "evdev") {
        SDL_SetError("the video driver \"%s\" shows nothing", driver.data());
        SDL_Quit();
        return Headless(config, options);
    }
    if (TTF_Init() != 0) {
        std::cerr << "reelwright: " << TTF_GetError() << '\n';
        return 2;
    }
    const double fit = std::min({1.0, 1280 / CanvasWidth(config, platform), 800 / CanvasHeight(config)});
    SDL_Window* window = SDL_CreateWindow(Cat("reelwright: ", config.id).c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          static_cast<int>(CanvasWidth(config, platform) * fit),
                                          static_cast<int>(CanvasHeight(config) * fit), SDL_WINDOW_RESIZABLE);
    if (!window) {
        SDL_Quit();
        return Headless(config, options);
    }
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);

    int code = 0;
    {
        Session session(config, platform, config.seed, 60);
        session.host.printer = [](std::string_view line) { std::cout << line << '\n'; };
        session.host.browser = OpenPage;
        std::ofstream record;
        if (!options.record.empty()) {
            record.open(options.record);
            record << fmt::format("# reelwright input log: config {} platform {} seed {} fps {}\n", config.id, platform, config.seed,
                                  session.fps);
            session.host.recordInput = [&record](const std::string& line) { record << line << '\n'; };
        }
        Painter painter(renderer, config, platform);
        std::string failure;
        try {
            session.Boot();
        } catch (const std::exception& error) {
            failure = Cat("the game does not boot: ", error.what());
        }
        std::optional<host::Point> dragFrom;
        double dragStart = 0;
        // What the host has just done, shown in the status line for a while.
        std::string notice;
        Uint64 noticeUntil = 0;
        bool running = true;
        for (int frame = 1; running; ++frame) {
            const Uint64 started = SDL_GetTicks64();
            DevHost& host = session.host;
            for (SDL_Event event; SDL_PollEvent(&event);) switch (event.type) {
                    case SDL_QUIT:
                        running = false;
                        break;
                    case SDL_KEYDOWN: {
                        const SDL_Keycode key = event.key.keysym.sym;
                        // Ctrl-Q closes the window, as the window's own close button does; the game has no use for it.
                        if (key == SDLK_q && (event.key.keysym.mod & KMOD_CTRL)) {
                            running = false;
                        } else if (key == SDLK_F11) {
                            // F11, since F12 is the game's own key: a file of its own for each frame, beside the program in
                            // the build folder rather than in the working one, and the host says where.
                            const std::filesystem::path folder = ProgramFolder() / "screenshots";
                            std::error_code made;
                            std::filesystem::create_directories(folder, made);
                            const std::filesystem::path file = folder / fmt::format("{}-frame{}.png", config.id, session.frame);
                            std::string error;
                            notice = WriteScreenshot(session, file.string(), error) ? Cat("screenshot written to ", file.string())
                                                                                    : Cat("no screenshot: ", error);
                            noticeUntil = SDL_GetTicks64() + 5000;
                            std::cerr << "reelwright: " << notice << '\n';
                        } else if ((event.key.keysym.mod & KMOD_CTRL) && key >= SDLK_1 && key <= SDLK_9) {
                            const std::size_t index = key - SDLK_1;
                            if (index < config.gaffes.size()) host.ArmGaffe(config.gaffes[index].name);
                        } else if (const int code = KeyCode(key); code && !event.key.repeat) {
                            host.PressKey(code);
                        }
                        break;
                    }
                    case SDL_KEYUP:
                        if (const int code = KeyCode(event.key.keysym.sym)) host.ReleaseKey(code);
                        break;
                    case SDL_MOUSEMOTION:
                        host.MoveMouse(painter.ToDesign(event.motion.x, event.motion.y));
                        break;
                    case SDL_MOUSEBUTTONDOWN:
                    case SDL_MOUSEBUTTONUP: {
                        const int button = event.button.button == SDL_BUTTON_LEFT ? 0 : event.button.button == SDL_BUTTON_RIGHT ? 1 : 2;
                        const host::Point at = painter.ToDesign(event.button.x, event.button.y);
                        host.MoveMouse(at);
                        if (event.type == SDL_MOUSEBUTTONDOWN) {
                            host.PressButton(button);
                            if (button == 0) dragFrom = at, dragStart = host.Time();
                            break;
                        }
                        host.ReleaseButton(button);
                        // A long drag with the left button is a swipe, as a touch screen measures it.
                        if (button == 0 && dragFrom && std::hypot(at.x - dragFrom->x, at.y - dragFrom->y) > 60) {
                            const double seconds = std::max(host.Time() - dragStart, 1 / 60.0);
                            host.SetSwipe(
                                {dragFrom->x, dragFrom->y, at.x, at.y, (at.x - dragFrom->x) / seconds, (at.y - dragFrom->y) / seconds});
                        }
                        dragFrom.reset();
                        break;
                    }
                    default:
                        break;
                }
            if (failure.empty()) try {
                    session.Step();
                } catch (const std::exception& error) {
                    failure = Cat("the game stopped with an error: ", error.what());
                    std::cerr << "reelwright: " << failure << '\n';
                }
            painter.Paint(session.host.recorder.draws, !failure.empty()                 ? failure
                                                       : SDL_GetTicks64() < noticeUntil ? notice
                                                                                        : Status(session));
            SDL_RenderPresent(renderer);
            if ((options.frames > 0 && frame >= options.frames) || session.host.QuitRequested()) running = false;
            const Uint64 spent = SDL_GetTicks64() - started;
            if (spent < 16) SDL_Delay(static_cast<Uint32>(16 - spent));
        }
        if (!options.screenshot.empty()) {
            std::string error;
            if (!WriteScreenshot(session, options.screenshot, error)) {
                std::cerr << "reelwright: " << error << '\n';
                code = 2;
            }
        }
        if (!failure.empty()) code = 1;
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    TTF_Quit();
    SDL_Quit();
    return code;
}

}  // namespace rw::dev
