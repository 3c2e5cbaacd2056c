#pragma once

#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "playtest/Play.h"

/// What follows the word on a line of a script. Asking for something that is not there fails the line.
class Arguments {
public:
    explicit Arguments(std::string_view text);

    size_t Count() const { return m_items.size(); }
    const std::string& Text(size_t index) const;
    double Number(size_t index) const;
    double Number(size_t index, double fallback) const { return index < Count() ? Number(index) : fallback; }
    /// From that argument to the end of the line, as it was written.
    std::string Rest(size_t index) const;

private:
    std::string m_line;
    std::vector<std::string> m_items;
    std::vector<size_t> m_starts;
};

/// A command of the script language. Defining one, at namespace scope, adds it.
struct Word {
    enum class When { AfterBoot, Anytime };
    using Run = std::function<void(Play&, const Arguments&)>;

    Word(const char* name, Run run, When when = When::AfterBoot);
};

/// A value for `print`, `expect` and `until`. One whose name ends in a colon is handed what follows that.
struct Key {
    using Read = std::function<std::string(const std::string& subject)>;

    Key(const char* name, Read read);
    static std::string ValueOf(const std::string& key);
};

namespace Script {

void RunLine(Play& play, std::string_view line);

/// Runs the lines and then quits the game. The first that fails is reported on standard error; false then.
bool Run(Play& play, std::istream& lines);

}  // namespace Script
