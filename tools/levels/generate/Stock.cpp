/*
 * Loads the drawings and the syllabus from a folder of text files when a Stock is made. ReadLines
 * feeds the lines to a parser and adds the place to what the parser throws. The common legend is
 * read first, because every motif starts from a copy of it. A drawing then grows line by line, its
 * signs looked up in the legend as it stands at that moment.
 */
#include "levels/generate/Stock.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <sstream>

#include <fmt/core.h>

#include "engine/core/Files.h"

namespace {

using Legend = std::map<char, Tile>;

/// Hands over each line that is neither blank nor a comment.
void ReadLines(const std::string& path, const std::function<void(const std::string&)>& read) {
    const std::optional<std::string> text = Files::Read(path);
    if (!text) throw std::runtime_error(path + " cannot be read");
    std::istringstream lines(*text);
    int number = 0;
    // The number goes up before the line is read, so the first is 1, and skipped lines count too.
    for (std::string line; ++number, std::getline(lines, line);) {
        try {
            if (!line.empty() && line[0] != '#') read(line);
        } catch (const std::runtime_error& fault) {
            throw std::runtime_error(fmt::format("{}:{}: {}", path, number, fault.what()));
        }
    }
}

/// Reads "r: 12, s: blue big 80". The words change what the sign meant so far.
void Define(const std::string& line, Legend& legend) {
    std::istringstream entries(line);
    for (std::string entry; std::getline(entries, entry, ',');) {
        std::istringstream words(entry);
        std::string sign;
        if (!(words >> sign) || sign.size() != 2 || sign[1] != ':') throw std::runtime_error("expected SIGN: WORDS");
        // Each word works on the result of the one before, starting from an empty tile if the sign
        // is new. A sign without words adds nothing to the legend.
        for (std::string word; words >> word;) legend[sign[0]] = legend[sign[0]].With(word);
    }
}

Tile TileOf(char sign, const Legend& legend) {
    if (legend.contains(sign)) return legend.at(sign);
    // A capital without an entry of its own is the small letter's tile, rounded: with only 'r'
    // defined, 'R' is a rounded 'r'.
    const auto small = legend.find(static_cast<char>(std::tolower(sign)));
    if (small == legend.end()) throw std::runtime_error(fmt::format("the legend has no '{}'", sign));
    return small->second.With("rounded");
}

/// Drawings are written from the top down.
void AddRowBelow(const std::string& line, const Legend& legend, Sketch& sketch) {
    // The first row sets the width for the rest.
    if (sketch.Height() > 0 && std::ssize(line) != sketch.Width()) throw std::runtime_error("a row of another length");
    Sketch taller(static_cast<int>(line.size()), sketch.Height() + 1);
    // The rows so far move up by one to free row 0 for the new line. After three lines, the first
    // one is row 2.
    taller.Paste(sketch, {0, 1});
    for (int x = 0; x < taller.Width(); ++x) taller.Set({x, 0}, TileOf(line[x], legend));
    sketch = std::move(taller);
}

void ReadMotifs(const std::string& path, const Legend& common, std::vector<Motif>& motifs) {
    constexpr std::string_view kHeading = "motif ";
    std::optional<Legend> legend;
    ReadLines(path, [&](const std::string& line) {
        if (line.starts_with(kHeading)) {
            motifs.push_back({line.substr(kHeading.size())});
            // A fresh copy, so that what one motif defines does not reach the next.
            legend = common;
        } else if (!legend) {
            throw std::runtime_error("expected motif NAME");
        } else if (line.find(':') != std::string::npos) {
            // A colon marks a line of definitions, so it cannot be a sign in a drawing.
            // Definitions count only for the rows after them.
            Define(line, *legend);
        } else {
            AddRowBelow(line, *legend, motifs.back().sketch);
        }
    });
}

Topic ReadTopic(const std::string& line) {
    Topic topic;
    // The five fields are parted by blanks, and anything after them is ignored.
    if (!(std::istringstream(line) >> topic.debut >> topic.name >> topic.spot >> topic.count >> topic.turns)) {
        throw std::runtime_error("expected LEVEL NAME SPOT COUNT TURNS");
    }
    Tile().With(topic.name);  // throws at a misspelt name
    return topic;
}

}  // namespace

Stock::Stock(const std::string& folder) {
    // The dot stands for an empty cell from the start, though the legend file may change it.
    Legend legend{{'.', Tile()}};
    ReadLines(folder + "/legend.txt", [&](const std::string& line) { Define(line, legend); });
    ReadLines(folder + "/syllabus.txt", [&](const std::string& line) { syllabus.push_back(ReadTopic(line)); });

    // A directory is listed in no certain order. The set sorts the paths, so the pictures come in
    // the same order each time.
    const std::set<std::filesystem::path> albums(std::filesystem::directory_iterator(folder + "/pictures"), {});
    for (const auto& album : albums) ReadMotifs(album, legend, pictures);
    ReadMotifs(folder + "/lessons.txt", legend, lessons);
    ReadMotifs(folder + "/tokens.txt", legend, tokens);
    ReadMotifs(folder + "/boards.txt", legend, boards);
    ReadMotifs(folder + "/vaults.txt", legend, vaults);
    ReadMotifs(folder + "/settings.txt", legend, settings);
    ReadMotifs(folder + "/weaves.txt", legend, weaves);
    ReadMotifs(folder + "/trims.txt", legend, trims);
}

bool Stock::IsKnown(const std::string& name, int level) const {
    const auto topic = std::ranges::find(syllabus, name, &Topic::name);
    // A topic with debut 12 is known from level 13 on, not in level 12 itself. A name that the
    // syllabus lacks is never known.
    return topic != syllabus.end() && topic->debut < level;
}
