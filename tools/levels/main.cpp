/*
 * Command line of a tool with four commands that share one Campaign, the range of levels to work
 * on. Each command is declared with its options bound to local variables of main, then the line is
 * parsed, and the command that was given runs on the values left there. A check that fails while
 * parsing ends the program before any work starts. Failures later on come back as false or as a
 * runtime_error, and both end in EXIT_FAILURE.
 */
#include <iostream>

#include <CLI/CLI.hpp>

#include "engine/core/Files.h"
#include "levels/Curve.h"
#include "levels/Sheet.h"
#include "levels/Verify.h"
#include "levels/Workers.h"
#include "levels/generate/Generate.h"
#include "levels/generate/Generator.h"

namespace {

/// A command that works on the levels FROM to TO.
CLI::App& AddCommand(CLI::App& program, const std::string& name, const std::string& purpose, Campaign& campaign) {
    const CLI::Range isLevel(1, ConstData::levelCount);
    CLI::App& command = *program.add_subcommand(name, purpose);
    command.add_option("FROM", campaign.from, "The first level")->check(isLevel);
    command.add_option("TO", campaign.to, "The last level")->check(isLevel);
    command.add_option("--every", campaign.every, "Take only every N-th level")->check(isLevel);
    // One folder to each --resources, so that a FROM or TO typed after it is not swallowed as
    // another folder.
    command.add_option("--resources", campaign.resources, "A folder looked in before the game's own resources")
        ->allow_extra_args(false);
    // Runs once the command's options are all read, since a check on one option cannot see the
    // other. FROM 5 TO 3 is refused; FROM 5 TO 5 is one level.
    command.parse_complete_callback([&campaign] {
        if (campaign.from > campaign.to) throw CLI::ValidationError("FROM must not come after TO");
    });
    return command;
}

// The table is printed first, so it is not lost when the plot cannot be written. An empty name
// means that no plot was asked for.
void Report(const Curve& curve, const std::string& plotFile) {
    std::cout << TableOf(curve);
    if (!plotFile.empty() && !Files::Replace(plotFile, PlotOf(curve)))
        throw std::runtime_error("cannot write " + plotFile);
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App program("Makes, shows and proves the levels of Carom Caper. See docs/CONTENT.md.", "carom-levels");
    // Must stand before the commands are added, because they copy these defaults when they are
    // made. It lets the help show the initial value of each variable.
    program.option_defaults()->always_capture_default();
    // Exactly one command, which is why `file`, `jobs` and `attempts` can serve several of them
    // below.
    program.require_subcommand(1);
    Campaign campaign;
    std::string file;

    int levelsPerRow = 10;
    CLI::App& sheet = AddCommand(program, "sheet", "Draw levels side by side", campaign);
    sheet.add_option("FILE", file, "The PNG file to write")->required();
    sheet.add_option("--columns", levelsPerRow, "The levels in a row")->check(CLI::PositiveNumber);

    int jobs = 0;
    int attempts = 5;
    CLI::App& verify = AddCommand(program, "verify", "Have the bot clear levels in the real game", campaign);
    CLI::App& curve = AddCommand(program, "curve", "Measure how hard levels are in the real game", campaign);
    curve.add_option("--plot", file, "An SVG file to draw the curve in");
    for (CLI::App* command : {&verify, &curve}) {
        command->add_option("--jobs", jobs, "The levels played at a time; 0 for one on each core");
        command->add_option("--attempts", attempts, "The attempts at each level")->check(CLI::PositiveNumber);
    }

    std::string stock = "tools/levels/stock";
    std::string into = "resources";
    uint64_t seed = Generator::kSeed;
    CLI::App& generate = AddCommand(program, "generate", "Make the levels' maps", campaign);
    generate.add_option("--stock", stock, "The folder of motifs and lessons");
    generate.add_option("--into", into, "The resource folder to write the maps into");
    generate.add_option("--seed", seed, "Another seed makes another campaign");
    generate.add_option("--jobs", jobs, "The levels made at a time; 0 for one on each core");

    // Returns from main on a bad line, and also after printing the help.
    CLI11_PARSE(program, argc, argv);
    try {
        // A CLI::App tests true when its command was on the line.
        if (generate && !Generate(campaign, stock, into, seed, Workers(jobs))) return EXIT_FAILURE;
        if (sheet) DrawSheet(campaign, levelsPerRow, file);
        if (curve) Report(MeasureCurve(campaign, attempts, Workers(jobs)), file);
        if (verify && !Verify(campaign, attempts, Workers(jobs))) return EXIT_FAILURE;
        return EXIT_SUCCESS;
    } catch (const std::runtime_error& failure) {
        std::cerr << "carom-levels: " << failure.what() << '\n';
        return EXIT_FAILURE;
    }
}
