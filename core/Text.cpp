/*
 * Converts letter case and numbers without regard to the locale. Case mapping touches ASCII
 * letters only, so other bytes pass through unchanged and ToLower agrees with EqualIgnoringCase on
 * which texts match. ParseNumber accepts a text as a whole or not at all.
 */
#include "core/Text.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace rw {
namespace {

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

char Upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

std::string Mapped(std::string_view text, char (*map)(char)) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), map);
    return result;
}

}  // namespace

void detail::Append(std::string& text, int number) {
    // Names are composed every frame, and their numbers (reels, rows, cells) are mostly of one or two digits.
    if (number >= 0 && number < 100) {
        if (number >= 10) text += static_cast<char>('0' + number / 10);
        text += static_cast<char>('0' + number % 10);
        return;
    }
    const fmt::format_int digits(number);
    text.append(digits.data(), digits.size());
}

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, Lower, Lower);
}

std::string ToLower(std::string_view text) {
    return Mapped(text, Lower);
}

std::string ToUpper(std::string_view text) {
    return Mapped(text, Upper);
}

std::optional<double> ParseNumber(std::string_view text) {
    const std::size_t first = text.find_first_not_of(Blanks);
    if (first == text.npos) return std::nullopt;
    text = text.substr(first, text.find_last_not_of(Blanks) - first + 1);

    // from_chars takes neither a plus sign nor a "0x" prefix, so sign and prefix are stripped by
    // hand: " -0x1F " is read as "1F", 31, and returned as -31.
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) text.remove_prefix(1);
    const bool hexadecimal = EqualIgnoringCase(text.substr(0, 2), "0x");
    if (hexadecimal) text.remove_prefix(2);
    // from_chars would accept a minus itself, letting "--5" or "0x-5" through.
    if (text.starts_with('-')) return std::nullopt;

    double number = 0;
    const char* const end = text.data() + text.size();
    const auto read = std::from_chars(text.data(), end, number, hexadecimal ? std::chars_format::hex : std::chars_format::general);
    // Stopping before the end rejects "12px", and the finite check rejects "inf" and "nan", which
    // from_chars reads as numbers.
    if (read.ec != std::errc{} || read.ptr != end || !std::isfinite(number)) return std::nullopt;
    return negative ? -number : number;
}

std::string NumberText(double number) {
    return fmt::format("{:.14g}", number);
}

}  // namespace rw
