// The money texts of meters, banners, pop-ups and messages. Amounts are exact cents however they arrive.
#include "common/Library/Formatting.h"

#include <fmt/format.h>

#include <array>
#include <utility>

#include "common/Library/Bignum.h"
#include "common/Library/Events.h"

namespace rw {

// Whether amounts show as currency units; credits otherwise. One switch for the game.
// The meters write the same few amounts every frame. While the library's own bodies make the currency text, it depends on
// the cents alone, so each is made once and kept beside its amount; a layer's own body is asked every time.
struct MoneyDisplay {
    struct Kept {
        Money cents;
        std::string text;
    };
    bool monetary = true;
    std::array<Kept, 4> kept;
    // The meters ask in the same order every frame, so the search starts after the last text found.
    std::size_t used = 0, next = 0;
};

namespace {

const Money Thousand = 1'000, Million = 1'000'000, Billion = 1'000'000'000;

// The digits of the whole part, toward zero.
std::string WholeDigits(const Money& value) {
    return value.Truncated().ToText();
}

// A text that reads as no amount loses what would have been its cents.
std::string WithoutCents(std::string_view text) {
    return std::string(text.size() > 1 ? text.substr(0, text.size() - 2) : text);
}

// Every "." followed by two digits goes: the decimals of an amount that has gained a letter.
std::string WithoutDecimals(std::string text) {
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    for (std::size_t point = text.find('.'); point != text.npos; point = text.find('.', point))
        if (point + 2 < text.size() && digit(text[point + 1]) && digit(text[point + 2]))
            text.erase(point, 3);
        else
            ++point;
    return text;
}

std::string Erased(std::string text, std::string_view piece) {
    for (std::size_t found = text.find(piece); found != text.npos; found = text.find(piece, found)) text.erase(found, piece.size());
    return text;
}

std::string PutCommas(Game&, const Amount& value, std::optional<std::string_view> delim, bool hasDecimal);
std::string GetFormattedAsCredits(Game& game, const Amount& amount);

std::string MonetaryCents(Game& game, const Money& cents) {
    // From 1,000.00 up the cents are cut, never rounded.
    if (cents > 99'999) return game.PUT_COMMAS(WithoutCents(cents.Floor().ToText()));
    return game.GET_FORMATTED_AS_CREDITS(cents);
}

// What MonetaryCents makes of a whole number of cents through the library's own PUT_COMMAS and GET_FORMATTED_AS_CREDITS,
// written straight from its digits: a rolling meter asks for a new one every frame.
std::string WholeMonetaryCents(std::int64_t cents) {
    const std::uint64_t size = cents < 0 ? 0 - static_cast<std::uint64_t>(cents) : static_cast<std::uint64_t>(cents);
    std::string text = fmt::format_int(size).str();
    if (cents > 99'999) {
        text.resize(text.size() - 2);
        for (std::size_t place = text.size(); place > 3; place -= 3) text.insert(place - 3, ",");
        return text;
    }
    if (text.size() < 3) text.insert(0, 3 - text.size(), '0');
    text.insert(text.size() - 2, ".");
    return cents < 0 ? Cat("-", text) : text;
}

bool IsMonetary(Game& game);

// Whether the library's own bodies make the game's money texts.
bool LibraryBodies(Game& game) {
    return game.IS_MONETARY.IsPlain(IsMonetary) && game.PUT_COMMAS.IsPlain(PutCommas) &&
           game.GET_FORMATTED_AS_CREDITS.IsPlain(GetFormattedAsCredits) && game.bignum;
}

// The game's display while the library's own bodies make its money texts, else null.
MoneyDisplay* LibraryDisplay(Game& game) {
    return LibraryBodies(game) ? &game.Ext<MoneyDisplay>() : nullptr;
}

// MonetaryCents through the library's own bodies; beyond the widest meter, and for fractions of a cent, they are asked.
std::string LibraryMonetaryCents(Game& game, const Money& cents) {
    constexpr std::int64_t Widest = 1'000'000'000'000'000;
    if (cents < -Widest || cents > Widest) return MonetaryCents(game, cents);
    const std::int64_t whole = cents.ToInteger();
    return Money(whole) == cents ? WholeMonetaryCents(whole) : MonetaryCents(game, cents);
}

const std::string& KeptMonetaryCents(Game& game, MoneyDisplay& display, const Money& cents) {
    for (std::size_t tried = 0, at = display.next; tried < display.used; ++tried, at = (at + 1) % display.used)
        if (display.kept[at].cents == cents) {
            display.next = (at + 1) % display.used;
            return display.kept[at].text;
        }
    MoneyDisplay::Kept& slot = display.kept[display.used < display.kept.size() ? display.used++ : display.next];
    slot.text = LibraryMonetaryCents(game, cents);
    slot.cents = cents;
    display.next = (&slot - display.kept.data() + 1) % display.used;
    return slot.text;
}

std::string MonetaryFormat(Game& game, const Amount& amount, bool ignoreLetters) {
    const std::optional<Money>& cents = amount.ToMoney();
    MoneyDisplay* const display = LibraryDisplay(game);
    if (display ? display->monetary : game.IS_MONETARY()) {
        if (!cents) return game.PUT_COMMAS(WithoutCents(amount.Written()));
        if (display) return KeptMonetaryCents(game, *display, *cents);
        return MonetaryCents(game, *cents);
    }
    if (cents && !ignoreLetters) {
        if (*cents >= Billion) return Cat(WholeDigits(*cents / Million), "M");
        if (*cents >= Million) return Cat(WholeDigits(*cents / Thousand), "K");
    }
    return amount.Written();
}

std::string GetFormattedAsCredits(Game& game, const Amount& amount) {
    if (!amount.ToMoney()) return amount.Written();
    return game.bignum->tostring(*amount.ToMoney() / 100, 2);
}

std::string PutCommas(Game& game, const Amount& value, std::optional<std::string_view> delim, bool hasDecimal) {
    // A big number is written as the big numbers write a whole one, rounded.
    std::string text = value.IsExact() ? game.bignum->tostring(*value.ToMoney(), 0) : value.Written();
    // A sign, and with hasDecimal a point and two decimals, stay outside the groups.
    const std::size_t first = text.starts_with('-') || text.starts_with('+') ? 1 : 0;
    std::size_t end = text.size();
    if (hasDecimal && end >= first + 3 && text[end - 3] == '.') end -= 3;
    const std::string_view separator = delim.value_or(",");
    for (std::size_t place = end; place > first + 3; place -= 3) text.insert(place - 3, separator);
    return text;
}

std::string ShortnumFormat(Game& game, const Amount& amount) {
    const std::optional<Money>& cents = amount.ToMoney();
    if (!cents) return game.PUT_COMMAS(WithoutCents(amount.Written()));
    if (*cents >= Billion) return WithoutDecimals(Cat(game.MONETARY_FORMAT((*cents / Million).Floor()), "M"));
    if (*cents >= Million) return WithoutDecimals(Cat(game.MONETARY_FORMAT((*cents / Thousand).Floor()), "K"));
    // A text that reads as a number is formatted as that number, which the credits display writes in its own form.
    return game.MONETARY_FORMAT(amount.IsText() ? Amount(*cents) : amount);
}

std::string MultiplierFormat(Game& game, const Amount& multiplier) {
    const std::optional<Money>& count = multiplier.ToMoney();
    if (!count) return Cat("x", game.PUT_COMMAS(WithoutCents(multiplier.Written())));
    if (*count >= Million) return Cat("x", Erased(Cat(game.bignum->tostring(*count / Million, 2), "M"), ".00"));
    if (*count >= 10'000) return Cat("x", Erased(Cat(game.bignum->tostring(*count / Thousand, 1), "K"), ".0"));
    // A fraction such as that of x2.5 stays outside the groups.
    const std::string text = count->ToText();
    const std::size_t point = std::min(text.find('.'), text.size());
    return Cat("x", game.PUT_COMMAS(text.substr(0, point)), text.substr(point));
}

std::string SocialConciseFormat(Game& game, const Amount& number, int maxLength, bool addCommas, bool isMonetary,
                                bool lengthIncludesSymbols) {
    if (!number.ToMoney()) return game.PUT_COMMAS(WithoutCents(number.Written()));
    const bool negative = *number.ToMoney() < 0;
    Money value = number.ToMoney()->Abs();

    std::string decimals, suffix;
    if (isMonetary) {
        decimals = fmt::format(".{:02}", (value.Round() % 100).ToInteger());
        value = value / 100;
    }
    std::string units = value.Floor().ToText();
    if (maxLength > 0) {
        const auto longer = [&units](int length) { return std::ssize(units) > length; };
        const int room = maxLength - (lengthIncludesSymbols ? 1 : 0);
        if (isMonetary && longer(maxLength - 2)) decimals.clear();
        const auto shorten = [&](const Money& size, const char* letter) {
            units = (value / size).Floor().ToText();
            suffix = letter;
        };
        if (longer(maxLength)) shorten(Thousand, "K");
        if (suffix == "K" && longer(room)) shorten(Million, "M");
        if (suffix == "M" && longer(room)) shorten(Billion, "B");
    }
    if (addCommas) units = game.PUT_COMMAS(units);
    return Cat(negative ? "-" : "", units, suffix.empty() ? decimals : suffix);
}

std::string GlCreditsFormat(Game& game, const Amount& number) {
    if (!number.ToMoney()) return number.Written();
    const Money count = number.ToMoney()->Abs().Floor();
    for (const auto& [size, letter] : {std::pair{Billion, "B"}, {Million, "M"}, {Thousand, "K"}}) {
        if (count < size) continue;
        const std::string lead = game.PUT_COMMAS((count / size).Floor());
        // The tenth is cut, never rounded.
        const std::string tenth = (count % size / (size / 10)).Floor().ToText();
        return tenth == "0" ? Cat(lead, letter) : Cat(lead, ".", tenth, letter);
    }
    return game.PUT_COMMAS(count);
}

bool IsMonetary(Game& game) {
    return game.Ext<MoneyDisplay>().monetary;
}

void ToggleMonetaryFormat(Game& game) {
    bool& monetary = game.Ext<MoneyDisplay>().monetary;
    monetary = !monetary;
    if (game.Event) game.Event->Trigger("ToggleMonetaryFormat");
}

bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// A word that starts in lower case stays as it came; any other is capitalised.
std::string TitleCase(Game&, std::string_view first, std::string_view rest) {
    if (first.size() == 1 && first[0] >= 'a' && first[0] <= 'z') return Cat(first, rest);
    return Cat(ToUpper(first), ToLower(rest));
}

void Load(Game& game) {
    game.Load("Library/Bignum");
    game.MONETARY_FORMAT = MonetaryFormat;
    game.PUT_COMMAS = PutCommas;
    game.SHORTNUM_FORMAT = ShortnumFormat;
    game.MULTIPLIER_FORMAT = MultiplierFormat;
    game.SOCIAL_CONCISE_FORMAT = SocialConciseFormat;
    game.GL_CREDITS_FORMAT = GlCreditsFormat;
    game.GET_FORMATTED_AS_CREDITS = GetFormattedAsCredits;
    game.IS_MONETARY = IsMonetary;
    game.TOGGLE_MONETARY_FORMAT = ToggleMonetaryFormat;
    game.TITLE_CASE = TitleCase;
}

const Module module{"Library/Formatting", Load};

}  // namespace

const std::string& MeterText::Of(Game& game, const Money& cents) {
    // Found once: an extension stays where it was made.
    if (game_ != &game) game_ = &game, display_ = &game.Ext<MoneyDisplay>();
    MoneyDisplay* const display = LibraryBodies(game) ? display_ : nullptr;
    if (!display || !display->monetary || !game.MONETARY_FORMAT.IsPlain(MonetaryFormat)) {
        cents_.reset();
        return text_ = game.MONETARY_FORMAT(cents, true);
    }
    // A meter keeps its own text, so a rolling amount is made straight rather than searched for among the shared ones.
    if (cents_ != cents) {
        text_ = LibraryMonetaryCents(game, cents);
        cents_ = cents;
    }
    return text_;
}

const std::string& CountText::Of(int count) {
    if (count_ != count) text_ = Cat(count), count_ = count;
    return text_;
}

const std::string& ConciseText::Of(Game& game, const Amount& amount, int maxLength, bool addCommas, bool isMonetary,
                                   bool lengthIncludesSymbols) {
    if (!amount.ToMoney() || !game.SOCIAL_CONCISE_FORMAT.IsPlain(SocialConciseFormat) || !game.PUT_COMMAS.IsPlain(PutCommas)) {
        asked_.reset();
        return text_ = game.SOCIAL_CONCISE_FORMAT(amount, maxLength, addCommas, isMonetary, lengthIncludesSymbols);
    }
    const Asked asked{.cents = *amount.ToMoney(),
                      .maxLength = maxLength,
                      .addCommas = addCommas,
                      .isMonetary = isMonetary,
                      .lengthIncludesSymbols = lengthIncludesSymbols};
    if (asked_ != asked) {
        text_ = SocialConciseFormat(game, amount, maxLength, addCommas, isMonetary, lengthIncludesSymbols);
        asked_ = asked;
    }
    return text_;
}

std::string TitleCaseWords(Game& game, std::string_view text) {
    std::string result;
    std::size_t place = 0;
    while (place < text.size()) {
        if (!IsLetter(text[place])) {
            result += text[place++];
            continue;
        }
        std::size_t end = place + 1;
        while (end < text.size() &&
               (IsLetter(text[end]) || (text[end] >= '0' && text[end] <= '9') || text[end] == '_' || text[end] == '\''))
            ++end;
        result += game.TITLE_CASE(text.substr(place, 1), text.substr(place + 1, end - place - 1));
        place = end;
    }
    return result;
}

}  // namespace rw
