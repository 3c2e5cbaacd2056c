#pragma once

#include <concepts>
#include <initializer_list>
#include <string>
#include <string_view>

/// A whole number or a text to put in a placeholder.
struct FormatArgument {
    FormatArgument(std::integral auto number) : text(std::to_string(number)), isNumber(true) {}
    FormatArgument(const std::convertible_to<std::string_view> auto& words) : text(words) {}

    std::string text;
    bool isNumber = false;
};

/// Fills "{0}", "{1}"… in `pattern`. "{0:#,0}" groups a number's digits and "{0:D2}" pads it with zeros.
/// Patterns come from translators, so a placeholder that is broken or has no argument is left as it stands.
std::string FormatList(std::string_view pattern, std::initializer_list<FormatArgument> arguments);

template <class... Arguments>
std::string Format(std::string_view pattern, const Arguments&... arguments) {
    return FormatList(pattern, {FormatArgument(arguments)...});
}
