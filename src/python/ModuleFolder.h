#pragma once

#include <filesystem>

namespace nuk::python {

// The data folder of the installation (or build) the running module lies
// in, found from the module's own file: <prefix>/share/nuklidoran2 for a
// module in <prefix>/lib/python3/dist-packages/nuk; empty when the module
// lies elsewhere (a table file may still be read, without NUBASE).
std::filesystem::path ShippedDataFolder();

}  // namespace nuk::python
