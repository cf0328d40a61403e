#include "ame/DataFiles.h"

namespace nuk::ame {

std::optional<EditionFiles> EditionFilesIn(const std::filesystem::path& dataFolder, int year) {
    switch (year) {
        case 2003:
            return EditionFiles{dataFolder / "mass.mas03", dataFolder / "rct1.mas03",
                                dataFolder / "rct2.mas03"};
        case 2012:
            return EditionFiles{dataFolder / "mass.mas12", dataFolder / "rct1.mas12",
                                dataFolder / "rct2.mas12"};
        case 2016:
            // The 2016 edition was published under these names.
            return EditionFiles{dataFolder / "mass16.txt", dataFolder / "rct1-16.txt",
                                dataFolder / "rct2-16.txt"};
        case 2020:
            return EditionFiles{dataFolder / "mass.mas20", dataFolder / "rct1.mas20",
                                dataFolder / "rct2.mas20"};
        default:
            return std::nullopt;
    }
}

std::filesystem::path NubaseFileIn(const std::filesystem::path& dataFolder) {
    return dataFolder / "nubase2020.txt";
}

std::filesystem::path DataFolderBeside(const std::filesystem::path& executableFolder) {
    if (executableFolder.empty()) {
        return {};  // never the working folder's share/
    }
    // "bin/" names the same folder as "bin".
    const std::filesystem::path folder =
        executableFolder.has_filename() ? executableFolder : executableFolder.parent_path();
    // The window program's private folder lies deeper below the prefix.
    const std::filesystem::path privateFolder = NUK_PROGRAM_FOLDER;
    std::filesystem::path prefix = folder;
    for (auto part = privateFolder.end(); part != privateFolder.begin();) {
        if (prefix.filename() != *--part) {
            return folder.parent_path() / "share" / "nuklidoran2";
        }
        prefix = prefix.parent_path();
    }
    return prefix / "share" / "nuklidoran2";
}

std::filesystem::path DataFolderAbove(const std::filesystem::path& folder,
                                      const std::filesystem::path& relativeFolder) {
    if (folder.empty() || relativeFolder.empty()) {
        return {};  // never the working folder's share/
    }
    std::filesystem::path prefix = folder.has_filename() ? folder : folder.parent_path();
    const std::filesystem::path relative =
        relativeFolder.has_filename() ? relativeFolder : relativeFolder.parent_path();
    for (auto part = relative.end(); part != relative.begin();) {
        if (prefix.filename() != *--part) {
            return {};
        }
        prefix = prefix.parent_path();
    }
    if (prefix.empty()) {
        return {};  // a relative folder: never below the working folder
    }
    return prefix / "share" / "nuklidoran2";
}

std::filesystem::path PrivateFolderBeside(const std::filesystem::path& dataFolder) {
    if (dataFolder.empty()) {
        return {};  // never a folder below the working folder
    }
    // "share/nuklidoran2/" names the same folder as "share/nuklidoran2".
    const std::filesystem::path folder =
        dataFolder.has_filename() ? dataFolder : dataFolder.parent_path();
    return folder.parent_path().parent_path() / NUK_PROGRAM_FOLDER;
}

}  // namespace nuk::ame
