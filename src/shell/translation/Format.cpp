/*
 * Replaces numbered placeholders in a translated pattern. FormatList scans from left to right,
 * hands whatever stands between a pair of braces to Filled, and copies one character whenever that
 * gives nothing. Filled picks the argument and lets Styled shape numbers.
 */
#include "shell/translation/Format.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace {

constexpr int kDigitsPerGroup = 3;
constexpr size_t kWidestPadding = 20;

std::optional<size_t> ReadCount(std::string_view digits) {
    size_t count = 0;
    const char* last = digits.data() + digits.size();
    const auto [end, error] = std::from_chars(digits.data(), last, count);
    // The second test refuses trailing characters, as in "1x"; empty digits already fail in
    // from_chars.
    return error == std::errc() && end == last ? std::optional(count) : std::nullopt;
}

std::optional<std::string> Styled(std::string number, std::string_view style) {
    const int firstDigit = number.starts_with('-') ? 1 : 0;
    if (style == "#,0" || style == "#,##0") {
        // Commas go in from the right, so the positions still to come do not shift: "-1234567"
        // gets one at 5, then at 2, giving "-1,234,567". The sign is not counted, so "-123" stays
        // whole.
        for (auto at = std::ssize(number) - kDigitsPerGroup; at > firstDigit; at -= kDigitsPerGroup) {
            number.insert(at, ",");
        }
        return number;
    }
    const std::optional<size_t> width = style.starts_with('D') ? ReadCount(style.substr(1)) : std::nullopt;
    if (!width || *width > kWidestPadding) return std::nullopt;
    // Zeros go behind the sign: "-5" with D2 becomes "-05". The min keeps the unsigned subtraction
    // from wrapping when the number is already wider.
    return number.insert(firstDigit, *width - std::min(*width, number.size() - firstDigit), '0');
}

// `placeholder` is what stands between the braces.
std::optional<std::string> Filled(std::string_view placeholder, std::initializer_list<FormatArgument> arguments) {
    const size_t colon = placeholder.find(':');
    const std::optional<size_t> index = ReadCount(placeholder.substr(0, colon));
    if (!index || *index >= arguments.size()) return std::nullopt;
    const FormatArgument& argument = arguments.begin()[*index];
    if (colon == std::string_view::npos || !argument.isNumber) return argument.text;
    return Styled(argument.text, placeholder.substr(colon + 1));
}

}  // namespace

std::string FormatList(std::string_view pattern, std::initializer_list<FormatArgument> arguments) {
    std::string text;
    while (!pattern.empty()) {
        const size_t close = pattern.starts_with('{') ? pattern.find('}') : std::string_view::npos;
        const auto filled =
            close == std::string_view::npos ? std::nullopt : Filled(pattern.substr(1, close - 1), arguments);
        text += filled ? *filled : pattern.substr(0, 1);
        // A failed placeholder gives up only its brace, so in "{{0}" the inner "{0}" is still
        // filled.
        pattern.remove_prefix(filled ? close + 1 : 1);
    }
    return text;
}
