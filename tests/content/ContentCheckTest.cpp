// Everything that is found by its name, looked up before a player does.
#include <filesystem>
#include <regex>
#include <set>

#include <nlohmann/json.hpp>

#include "data/views/BallData.h"
#include "data/views/PlaceData.h"
#include "data/views/SpyData.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/platform/Folders.h"
#include "engine/scene/Template.h"
#include "shell/BuildInfo.h"
#include "shell/sprites/SpriteManager.h"
#include "support/GameTest.h"
#include "util/Reflection.h"

namespace {

namespace fs = std::filesystem;
using Names = std::set<std::string>;
using ContentCheck = LoadedGameTest;

// Walks the folder in the project tree with all its subfolders. Unless this is a developer build,
// files that lie directly in a folder called "developer" are left out, so the checks match what
// such a build contains.
std::vector<fs::path> FilesIn(const std::string& folder, std::string_view extension) {
    std::vector<fs::path> files;
    // The path is joined from literals at compile time, so CAROM_PROJECT must be a string literal.
    for (const auto& entry : fs::recursive_directory_iterator(CAROM_PROJECT "/" + folder)) {
        const bool isLeftOut = !CAROM_DEVELOPER && entry.path().parent_path().filename() == "developer";
        if (entry.path().extension() == extension && !isLeftOut) files.push_back(entry.path());
    }
    return files;
}

void CollectMatches(const std::string& text, const std::regex& pattern, Names& found) {
    for (std::sregex_iterator match(text.begin(), text.end(), pattern), end; match != end; ++match) {
        // Only the first group is kept, so every pattern passed in needs one. Repeats fold
        // together in the set.
        found.insert((*match)[1]);
    }
}

/// What the pattern's first group matches anywhere in those files.
Names Search(const std::string& folder, std::string_view extension, const char* pattern) {
    const std::regex compiled(pattern);
    Names found;
    for (const fs::path& file : FilesIn(folder, extension)) CollectMatches(*Files::Read(file), compiled, found);
    // A pattern that has fallen out of step with the code would find nothing and let its test
    // pass, so an empty result is a failure in itself.
    EXPECT_FALSE(found.empty()) << "Nothing in " << folder << " matches " << pattern;
    return found;
}

Json TranslationRows() {
    return Json::parse(Resources::LoadText("Table/translate").value());
}

// Gives whole placeholders and also stray braces: "{0} of {" yields "{0}" and "{". As a set it
// ignores order and repeats, so a translation may move its placeholders about.
Names PlaceholdersOf(const std::string& text) {
    static const std::regex kPlaceholder(R"((\{[^{}]*\}|[{}]))");
    Names found;
    CollectMatches(text, kPlaceholder, found);
    return found;
}

TEST_F(ContentCheck, EveryTemplateBuilds) {
    // A piece that others build on may leave things for them to bind, and is checked through them.
    const Names pieces = Search("resources", ".json", R"re("use": "([^"]+)")re");
    Node& shelf = Node::Create("shelf");
    shelf.SetActive(false);
    for (const fs::path& file : FilesIn("resources/templates", ".json")) {
        const std::string name = file.stem();
        if (pieces.contains(name)) continue;
        EXPECT_TRUE(Instantiate(name, &shelf)) << name;
        // A template may log errors and still return a node. Taking them after each one reports
        // them under the right name.
        for (const std::string& error : Log::TakeErrors()) ADD_FAILURE() << name << ": " << error;
    }
}

TEST_F(ContentCheck, TheBuildDescribesItself) {
    const BuildInfo info = BuildInfo::Load();
    EXPECT_EQ(info.isRelease, !CAROM_DEVELOPER);
    EXPECT_FALSE(info.versionCode.empty() || info.buildTime.empty());
}

TEST_F(ContentCheck, EveryPopupHasItsTemplate) {
    // COMPONENT(A, B) yields B, so a popup that others derive from is known as a base and needs no
    // template of its own.
    const Names bases = Search("src", ".h", R"(COMPONENT\(\w+, (\w+)\))");
    for (const std::string& name : Search("src", ".cpp", R"(REGISTER_COMPONENT\((UIPopup\w+))")) {
        if (bases.contains(name) || name == "UIPopupBack") continue;
        EXPECT_TRUE(Resources::Find(name, ".json")) << name;
    }
}

TEST_F(ContentCheck, EveryPathInTheCodeLeadsToAResource) {
    const fs::path baked = Folders::ShippedResources();
    for (const std::string& path : Search("src", ".cpp", R"re("((?:\w+/)+\w+)")re")) {
        // The first folder decides: "a/b/c" counts as a resource only if the shipped resources
        // have a folder "a". Include paths and the like drop out here, as do strings that name a
        // whole folder.
        const bool isResource = fs::is_directory(baked / *fs::path(path).begin());
        if (!isResource || fs::is_directory(baked / path)) continue;
        const auto exists = [&](const char* extension) { return Resources::Find(path, extension).has_value(); };
        // The code leaves out the extension, so one match among these is enough.
        EXPECT_TRUE(std::ranges::any_of(std::array{".png", ".json", ".txt", ".wav", ".ogg"}, exists)) << path;
    }
}

TEST_F(ContentCheck, EveryAnimationInTheCodeIsDefined) {
    // Takes every key that opens an object, so a name counts as defined wherever in the JSON it
    // stands.
    const Names defined = Search("resources", ".json", R"re("([\w ]+)": \{)re");
    // Sees only names written as a literal in the first argument; a name held in a variable is not
    // checked.
    for (const std::string& name : Search("src", ".cpp", R"re(\bPlay\("([\w ]+)"[,)])re")) {
        EXPECT_TRUE(defined.contains(name)) << name;
    }
}

TEST_F(ContentCheck, EveryRowOfTheTablesHasItsPicture) {
    for (const BallData& ball : Data::Ball::ballDatas)
        EXPECT_TRUE(SpriteManager::GetBallIcon(ball.index)) << ball.index;
    for (const SpyData& spy : Data::Spy::spyDatas) EXPECT_TRUE(SpriteManager::GetSpy(spy.index)) << spy.name;
    for (const PlaceData& place : Data::Place::placeDatas) {
        SCOPED_TRACE(place.translate);
        EXPECT_TRUE(SpriteManager::GetBG(place.type));
        for (const bool isFull : {false, true}) EXPECT_TRUE(SpriteManager::GetPlaceIcon(place.type, isFull));
        for (const PlaceItemData& item : place.placeItems) {
            EXPECT_TRUE(SpriteManager::GetPlaceItemIcon(place.type, item.index)) << item.translate;
        }
    }
}

TEST_F(ContentCheck, EveryTextKeyHasARow) {
    Names rows;
    // Insertion fails for a key that is already there, so this also catches duplicate rows.
    for (const Json& row : TranslationRows()) EXPECT_TRUE(rows.insert(row.at("Item")).second) << row.at("Item");

    // Keys are gathered from three places: literals of two known forms, literals handed to
    // Translate or SetLabel, and fields of the tables. In the tables a value must start with a
    // capital letter, which passes over plain numbers such as "001".
    Names keys = Search("src", ".cpp", R"re("(Normal\d+|Ad_\w+)")re");
    keys.merge(Search("src", ".cpp", R"re((?:\bTranslate\(|SetLabel\([^,()]+, )"(\w+)")re"));
    keys.merge(Search("resources/Table", ".json", R"re("(?:name|explain|translate|\w+_key)": "([A-Z]\w+)")re"));
    for (const std::string& key : keys) EXPECT_TRUE(rows.contains(key)) << key;
}

TEST_F(ContentCheck, EveryTextIsInEveryLanguageWithTheSamePlaceholders) {
    for (const Json& row : TranslationRows()) {
        // Counts on the languages being numbered from 0 without gaps up to MAX, and on each
        // enumerator being spelled like its column.
        for (int index = 0; index < static_cast<int>(LANGUAGE_TYPE::MAX); ++index) {
            const std::string language(Util::Reflection::NameOf(static_cast<LANGUAGE_TYPE>(index)));
            // A missing column reads as empty text and so fails the next check.
            const std::string text = row.value(language, "");
            EXPECT_NE(text, "") << row.at("Item") << " in " << language;
            EXPECT_EQ(PlaceholdersOf(text), PlaceholdersOf(row.value("EN", "")))
                << row.at("Item") << " in " << language;
        }
    }
}

}  // namespace
