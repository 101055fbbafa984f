#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace rw {

namespace detail {
inline void Append(std::string& text, std::string_view piece) {
    text += piece;
}
void Append(std::string& text, int number);
void Append(std::string& text, double number) = delete;
}  // namespace detail

// Joins texts and whole numbers into a name: Cat("ReelStop", reel).
template <class... Pieces>
std::string Cat(const Pieces&... pieces) {
    std::string text;
    (detail::Append(text, pieces), ...);
    return text;
}

// Lets an unordered map keyed by strings be searched with a string_view, without making a string.
struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const noexcept { return std::hash<std::string_view>{}(text); }
};

inline bool Contains(std::string_view text, std::string_view piece) {
    return text.find(piece) != text.npos;
}

bool EqualIgnoringCase(std::string_view a, std::string_view b);
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);

// Decimal with optional sign, fraction and exponent, or hexadecimal after "0x"; blanks may surround it.
std::optional<double> ParseNumber(std::string_view text);

// The shortest decimal form, to fourteen digits: 2.5 gives "2.5" and 3.0 gives "3".
std::string NumberText(double number);

inline constexpr std::string_view Blanks = " \t\r\n\f\v";

}  // namespace rw
