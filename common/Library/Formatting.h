#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "common/Game.h"
#include "core/Maybe.h"

namespace rw {

// The message with each of its words passed through `game.TITLE_CASE`. A word is a letter followed by letters, digits, "_"
// and "'"; everything between words stays as it is.
std::string TitleCaseWords(Game& game, std::string_view text);

struct MoneyDisplay;

// The text of `game.MONETARY_FORMAT(cents, true)` for a meter that shows it every frame. While the library's own bodies make
// the currency text it depends on the cents alone, so it is made again only when they change; a layer's own body, and the
// credits display, are asked every time.
class MeterText {
public:
    const std::string& Of(Game& game, const Money& cents);

private:
    Maybe<Money> cents_;
    std::string text_;
    // The game's display, found at the first frame.
    Game* game_ = nullptr;
    MoneyDisplay* display_ = nullptr;
};

// The text of a count shown every frame, as `Cat(count)` writes it, made again only when the count changes.
class CountText {
public:
    const std::string& Of(int count);

private:
    Maybe<int> count_;
    std::string text_;
};

// The text of `game.SOCIAL_CONCISE_FORMAT` for an amount shown every frame. While the library's own bodies make it, it depends
// on the amount and the arguments alone, so it is made again only when they change; a layer's own body is asked every time.
class ConciseText {
public:
    const std::string& Of(Game& game, const Amount& amount, int maxLength, bool addCommas, bool isMonetary, bool lengthIncludesSymbols);

private:
    struct Asked {
        Money cents;
        int maxLength = 0;
        bool addCommas = false, isMonetary = false, lengthIncludesSymbols = false;
        bool operator==(const Asked&) const = default;
    };
    Maybe<Asked> asked_;
    std::string text_;
};

}  // namespace rw
