/*
 * Reads a play script line by line and turns each line into a call of a registered command. Words
 * and keys put themselves into two tables by name while their namespace-scope objects are
 * constructed, so both tables are full before main reads a script. Run hands each line to RunLine,
 * which drops the comment, splits the rest at blanks, boots the game if the word needs it and
 * passes on what follows the word. A failure at whatever depth travels as a PlayFailure up to Run,
 * which adds the line number and stops.
 */
#include "playtest/Script.h"

#include <charconv>
#include <cstdio>
#include <istream>
#include <map>

#include <fmt/core.h>

namespace {

constexpr std::string_view kBlanks = " \t\r";

struct Command {
    Word::Run run;
    Word::When when;
};

// Functions' statics, since words and keys are added before main.
std::map<std::string, Command>& Commands() {
    static std::map<std::string, Command> commands;
    return commands;
}

std::map<std::string, Key::Read>& Keys() {
    static std::map<std::string, Key::Read> keys;
    return keys;
}

// A comment starts at a # that begins the line or follows a blank.
std::string_view WithoutComment(std::string_view line) {
    // In "a#b # c" the first # belongs to the argument, and the line is cut at the second.
    for (size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '#' && (i == 0 || kBlanks.find(line[i - 1]) != std::string_view::npos)) return line.substr(0, i);
    }
    return line;
}

}  // namespace

// Trailing blanks are cut off. For a line of blanks alone find_last_not_of gives npos, and npos +
// 1 wraps to 0, which leaves an empty line without arguments.
Arguments::Arguments(std::string_view text) : m_line(text.substr(0, text.find_last_not_of(kBlanks) + 1)) {
    for (size_t start = 0; (start = m_line.find_first_not_of(kBlanks, start)) != std::string::npos;) {
        m_starts.push_back(start);
        // For the last argument find_first_of gives npos, and substr then stops at the end of the
        // line. Moving start on by the item's length puts it on the blank that follows.
        start += m_items.emplace_back(m_line.substr(start, m_line.find_first_of(kBlanks, start) - start)).size();
    }
}

const std::string& Arguments::Text(size_t index) const {
    if (index >= Count()) throw PlayFailure("an argument is missing");
    return m_items[index];
}

double Arguments::Number(size_t index) const {
    std::string_view text = Text(index);
    // from_chars takes a minus sign but no plus, so a plus is removed first.
    if (text.starts_with('+')) text.remove_prefix(1);
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The end is compared so that "3px" fails instead of counting as 3. from_chars also reads
    // "inf" and "nan", which isfinite turns away.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number)) {
        throw PlayFailure(fmt::format("\"{}\" is not a number", text));
    }
    return number;
}

std::string Arguments::Rest(size_t index) const {
    return index < Count() ? m_line.substr(m_starts[index]) : "";
}

// A later word of the same name replaces the earlier one.
Word::Word(const char* name, Run run, When when) {
    Commands()[name] = {std::move(run), when};
}

Key::Key(const char* name, Read read) {
    Keys()[name] = std::move(read);
}

std::string Key::ValueOf(const std::string& key) {
    const size_t colon = key.find(':');
    // The colon stays with the name: "record:a:b" looks up "record:" and hands it "a:b". A key
    // without a colon is looked up whole and is handed an empty subject.
    const size_t nameLength = colon == std::string::npos ? key.size() : colon + 1;
    const auto found = Keys().find(key.substr(0, nameLength));
    if (found == Keys().end()) throw PlayFailure(fmt::format("there is no key \"{}\"", key));
    return found->second(key.substr(nameLength));
}

void Script::RunLine(Play& play, std::string_view line) {
    const Arguments whole(WithoutComment(line));
    if (whole.Count() == 0) return;
    const auto found = Commands().find(whole.Text(0));
    if (found == Commands().end()) throw PlayFailure(fmt::format("there is no command \"{}\"", whole.Text(0)));
    // This is asked before each such word, so Boot has to bear being called again.
    if (found->second.when == Word::When::AfterBoot) play.Boot();
    // The word itself is left out, so that a command finds its own first argument at index 0.
    found->second.run(play, Arguments(whole.Rest(1)));
}

bool Script::Run(Play& play, std::istream& lines) {
    int number = 0;
    try {
        for (std::string line; std::getline(lines, line);) {
            ++number;
            RunLine(play, line);
        }
        // A script made up of Anytime words alone still boots the game before it quits. A failure
        // here is reported under the number of the last line read.
        play.Boot();
        play.Quit();
        return true;
    } catch (const PlayFailure& failure) {
        // Flushed first, so that what the script has printed comes out ahead of the error.
        std::fflush(stdout);
        fmt::print(stderr, "line {}: {}\n", number, failure.what());
        return false;
    }
}
