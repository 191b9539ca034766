#include <CLI/CLI.hpp>

#include <iostream>

int main(int argc, char** argv) {
    CLI::App app{"orbimalla-cli: ORBIMALLA's systems from the command line"};
    app.set_version_flag("--version", "orbimalla-cli 3.7Z");
    app.require_subcommand(0, 1);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        const int r = app.exit(e);
        return e.get_exit_code() == 0 ? 0 : (r == 0 ? 0 : 2);
    }
    std::cout << app.help();
    return 0;
}
