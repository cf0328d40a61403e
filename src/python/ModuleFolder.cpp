#include "python/ModuleFolder.h"

#include <dlfcn.h>

#include <system_error>

#include "ame/DataFiles.h"

namespace nuk::python {

namespace {

// Any function of this module: its address names the module's file.
void AddressInThisModule() {}

}  // namespace

std::filesystem::path ShippedDataFolder() {
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&AddressInThisModule), &info) == 0 ||
        info.dli_fname == nullptr) {
        return {};
    }
    std::error_code error;
    // Through links, as the programs find theirs: a package linked into
    // another folder still reads the data it was installed with.
    const std::filesystem::path file = std::filesystem::canonical(info.dli_fname, error);
    if (error) {
        return {};
    }
    return ame::DataFolderAbove(file.parent_path(), NUK_PYTHON_PACKAGE_FOLDER);
}

}  // namespace nuk::python
