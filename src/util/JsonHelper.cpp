/*
 * Backs the header's templates with the calls that need the full nlohmann library. Parse hands the
 * parsed document to a callback, which walks it with the null and string tests and the Read
 * functions, while Quoted and Number supply text for writing.
 */
#include "util/JsonHelper.h"

#include <utility>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace Util::JsonHelper {

void Detail::Parse(std::string_view text, const std::function<void(const Json&)>& read) {
    // Describing a misfit recurses through it, so nesting without end would overflow the stack.
    constexpr int kMaxDepth = 64;
    const auto limitDepth = [](int depth, Json::parse_event_t, Json&) {
        if (depth > kMaxDepth) throw ContentError("nested too deeply");
        return true;
    };
    try {
        // The callback runs inside the try, so library exceptions raised while reading also become
        // a ContentError.
        read(Json::parse(text, limitDepth));
    } catch (const Json::exception& error) {
        throw ContentError(error.what());
    }
}

bool Detail::IsNull(const Json& json) {
    return json.is_null();
}

bool Detail::IsString(const Json& json) {
    return json.is_string();
}

int Detail::ReadInt(const Json& json) {
    int value = 0;
    ReadValue(json, value);
    return value;
}

DateTime Detail::ReadDateTime(const Json& json) {
    std::string text;
    ReadValue(json, text);
    const std::optional<DateTime> moment = DateTime::Parse(text);
    if (!moment) throw ContentError(fmt::format("expected a date and time, not {:.60}", json.dump()));
    return *moment;
}

std::string Detail::Quoted(std::string_view text) {
    // Invalid UTF-8 is replaced instead of raising an exception, and other non-ASCII text stays
    // unescaped.
    return Json(text).dump(-1, ' ', /*ensure_ascii=*/false, Json::error_handler_t::replace);
}

std::string Detail::Number(float value) {
    return fmt::format("{}", value);
}

}  // namespace Util::JsonHelper
