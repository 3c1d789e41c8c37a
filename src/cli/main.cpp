// grelt-stats: the league's tables on the command line.
#include "cli/cli.h"

#include <iostream>

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const int code = run_cli(args, std::cout, std::cerr);
    std::cout.flush();
    if (!std::cout)
        return 1; // e.g. a full disk: the table did not arrive
    return code;
}
