#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/Action.h"

/// A Java object, held for as long as this lives.
struct JavaObject {
    virtual ~JavaObject() = default;
};

using JavaRef = std::shared_ptr<JavaObject>;
using JavaValue = std::variant<std::monostate, std::string, JavaRef>;

/// Calls into Android's Java side. A Java exception reaches the caller as a C++ one.
class IJavaBridge {
public:
    using Arguments = std::vector<JavaValue>;

    /// Set by an Android port before the game boots; absent everywhere else.
    static inline IJavaBridge* current = nullptr;

    virtual ~IJavaBridge() = default;

    virtual JavaValue New(std::string_view className, const Arguments& arguments) = 0;
    virtual JavaValue Call(const JavaValue& object, std::string_view method, const Arguments& arguments) = 0;
    virtual JavaValue CallStatic(std::string_view className, std::string_view method, const Arguments& arguments) = 0;
    virtual JavaValue GetStatic(std::string_view className, std::string_view field) = 0;

    virtual JavaValue CurrentActivity() = 0;
    virtual void RunOnUiThread(Action action) = 0;
    virtual bool IsNetworkReachable() = 0;
};
