#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

/// A running game that takes one kind of untrusted input, over and over. It may refuse an input with a line in the log,
/// but must not crash, hang, upset a sanitizer or fail an expectation.
class FuzzTarget {
public:
    using Make = std::unique_ptr<FuzzTarget> (*)();

    /// Every target, by the name of its folder in corpus/.
    static std::map<std::string, Make>& All();

    template <class Target>
    static bool Register(const char* name) {
        return All().emplace(name, []() -> std::unique_ptr<FuzzTarget> { return std::make_unique<Target>(); }).second;
    }

    virtual ~FuzzTarget() = default;

    /// Whether the game took the input without logging an error.
    bool Feed(std::string_view input);

private:
    virtual void Use(std::string_view input) = 0;
};

/// A target that runs in one of the tests' fixtures.
template <class Fixture>
class FuzzTargetIn : public FuzzTarget, protected Fixture {
    void TestBody() override {}
};
