#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "ame/DataFiles.h"
#include "cli/Program.h"

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    // The shipped data lies beside the installed (or built) program, wherever
    // it was put: found from the program's own resolved location.
    std::error_code error;
    const auto executable = std::filesystem::read_symlink("/proc/self/exe", error);
    return nuk::cli::RunProgram(std::vector<std::string>(argv + 1, argv + argc),
                                nuk::ame::DataFolderBeside(executable.parent_path()),
                                {std::cin, std::cout, std::cerr});
}
