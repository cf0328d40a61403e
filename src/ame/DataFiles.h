#pragma once
// Where the shipped evaluations lie within the program's data folder
// (<prefix>/share/nuklidoran2): the files of each AME edition under the
// names the evaluation gave them, and NUBASE2020.

#include <array>
#include <filesystem>
#include <optional>

namespace nuk::ame {

inline constexpr std::array<int, 4> kEditionYears = {2003, 2012, 2016, 2020};

struct EditionFiles {
    std::filesystem::path mass;
    std::filesystem::path rct1;
    std::filesystem::path rct2;
};

// The three files of the AME edition of that year; nullopt for a year with
// no edition shipped.
std::optional<EditionFiles> EditionFilesIn(const std::filesystem::path& dataFolder, int year);

std::filesystem::path NubaseFileIn(const std::filesystem::path& dataFolder);

// The data folder of a program installed (or built) in <prefix>/bin, or
// installed in the window program's private folder <prefix>/lib/nuklidoran2:
// <prefix>/share/nuklidoran2. Empty for an empty (unknown) folder.
std::filesystem::path DataFolderBeside(const std::filesystem::path& executableFolder);

// The data folder <prefix>/share/nuklidoran2 of an installation (or build)
// of which `folder` is the folder <prefix>/<relativeFolder> (the Python
// package's, lib/python3/dist-packages/nuk); empty when `folder` does not
// end in relativeFolder, or is empty.
std::filesystem::path DataFolderAbove(const std::filesystem::path& folder,
                                      const std::filesystem::path& relativeFolder);

// The private folder <prefix>/lib/nuklidoran2 of the installation (or build)
// whose data folder is <prefix>/share/nuklidoran2: where the window program
// and nuk's pictures module lie. Empty for an empty (unknown) data folder.
std::filesystem::path PrivateFolderBeside(const std::filesystem::path& dataFolder);

}  // namespace nuk::ame
