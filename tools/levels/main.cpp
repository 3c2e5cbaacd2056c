#include <iostream>

#include <CLI/CLI.hpp>

#include "levels/Sheet.h"

namespace {

/// A command that works on the levels FROM to TO.
CLI::App& AddCommand(CLI::App& program, const std::string& name, const std::string& purpose, Campaign& campaign) {
    const CLI::Range isLevel(1, ConstData::levelCount);
    CLI::App& command = *program.add_subcommand(name, purpose);
    command.add_option("FROM", campaign.from, "The first level")->check(isLevel);
    command.add_option("TO", campaign.to, "The last level")->check(isLevel);
    command.add_option("--every", campaign.every, "Take only every N-th level")->check(isLevel);
    command.add_option("--resources", campaign.resources, "A folder looked in before the game's own resources")
        ->allow_extra_args(false);
    command.parse_complete_callback([&campaign] {
        if (campaign.from > campaign.to) throw CLI::ValidationError("FROM must not come after TO");
    });
    return command;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App program("Makes, shows and proves the levels of Carom Caper. See docs/CONTENT.md.", "carom-levels");
    program.option_defaults()->always_capture_default();
    program.require_subcommand(1);
    Campaign campaign;
    std::string file;

    int levelsPerRow = 10;
    CLI::App& sheet = AddCommand(program, "sheet", "Draw levels side by side", campaign);
    sheet.add_option("FILE", file, "The PNG file to write")->required();
    sheet.add_option("--columns", levelsPerRow, "The levels in a row")->check(CLI::PositiveNumber);

    CLI11_PARSE(program, argc, argv);
    try {
        if (sheet) DrawSheet(campaign, levelsPerRow, file);
        return EXIT_SUCCESS;
    } catch (const std::runtime_error& failure) {
        std::cerr << "carom-levels: " << failure.what() << '\n';
        return EXIT_FAILURE;
    }
}
