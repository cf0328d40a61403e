#include <unistd.h>

#include <filesystem>
#include <iostream>
#include <ostream>
#include <string>
#include <vector>

#include "ame/DataFiles.h"
#include "ame/ProgramFolder.h"
#include "cli/DescriptorInput.h"
#include "cli/DescriptorOutput.h"
#include "cli/Program.h"

int main(int argc, char** argv) {
    nuk::cli::HoldClosedStandardDescriptors();
    std::ios::sync_with_stdio(false);
    nuk::cli::DescriptorBuffer outBuffer(STDOUT_FILENO);
    std::ostream out(&outBuffer);
    nuk::cli::DescriptorInputBuffer inBuffer(STDIN_FILENO, false);
    std::istream in(&inBuffer);
    // The shipped data lies beside the installed (or built) program, wherever
    // it was put: found from the program's own location, or not at all.
    const auto programFolder = nuk::ame::RunningProgramFolder();
    return nuk::cli::RunProgram(
        std::vector<std::string>(argv + 1, argv + argc),
        programFolder ? nuk::ame::DataFolderBeside(*programFolder) : std::filesystem::path(),
        {in, out, std::cerr});
}
