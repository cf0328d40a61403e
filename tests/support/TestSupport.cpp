/*
 * Finds the folder of the running test program and gives each TempFolder a directory of its own
 * under the system temporary folder. The directory is named by process id and by a counter shared
 * by every TempFolder in the process, so parallel test processes and several folders in one
 * process each get a different path.
 */
#include "support/TestSupport.h"

#include <unistd.h>

#include <atomic>
#include <fstream>
#include <stdexcept>

namespace nuk::test {

std::filesystem::path ExecutableFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

TempFolder::TempFolder() {
    static std::atomic<int> counter{0};
    path_ = std::filesystem::temp_directory_path() /
            ("nuk-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    // A folder left under the same name by an earlier run is removed first, so the folder always
    // starts empty.
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::filesystem::path TempFolder::Write(const std::string& name,
                                        const std::string& contents) const {
    const auto file = path_ / name;
    std::ofstream out(file, std::ios::binary);
    out << contents;
    if (!out) {
        throw std::runtime_error("cannot write " + file.string());
    }
    return file;
}

}  // namespace nuk::test
