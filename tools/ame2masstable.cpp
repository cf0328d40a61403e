// ame2masstable SOURCE TABLE: converts an AME mass file into MassTable.dat.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <system_error>

#include "AmeConverter.h"

namespace {

// Exit 2 means wrong arguments; exit 1 means the source could not be opened, converted or written.
constexpr int kUsageExit = 2;
constexpr int kFailureExit = 1;

void PrintUsage(std::ostream& out) {
    out << "Usage: ame2masstable SOURCE TABLE\n"
           "Converts the AME mass file SOURCE (2003, 2012, 2016 or 2020 edition, e.g.\n"
           "mass.mas20) into the mass table TABLE (MassTable.dat) that the program reads.\n";
}

// Writes beside the target first, so that a failed run never leaves a
// half-written table behind.
bool WriteFile(const std::filesystem::path& path, const std::string& text) {
    // The text goes first to a file named after the target with ".partial" appended, e.g.
    // MassTable.dat.partial.
    std::filesystem::path partial = path;
    partial += ".partial";
    {
        // Binary mode keeps the table's CR LF line ends from being translated again on write.
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out << text;
        // Closing before the check makes a failed final flush count as a write failure.
        out.close();
        if (!out) {
            std::cerr << "ame2masstable: cannot write " << partial.string() << "\n";
            return false;
        }
    }
    std::error_code error;
    // The error_code form reports failure instead of throwing, so the partial file can still be
    // removed.
    std::filesystem::rename(partial, path, error);
    if (error) {
        std::cerr << "ame2masstable: cannot write " << path.string() << ": " << error.message()
                  << "\n";
        // A failure to remove is not reported.
        std::filesystem::remove(partial, error);
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && (std::string_view(argv[1]) == "--help" || std::string_view(argv[1]) == "-h")) {
        PrintUsage(std::cout);
        return 0;
    }
    if (argc != 3) {
        PrintUsage(std::cerr);
        return kUsageExit;
    }
    const std::filesystem::path sourcePath = argv[1];
    // Binary mode hands the converter the source's own line ends.
    std::ifstream source(sourcePath, std::ios::binary);
    if (!source) {
        std::cerr << "ame2masstable: cannot open " << sourcePath.string() << "\n";
        return kFailureExit;
    }
    // The table is written only after the whole file has converted.
    try {
        const nuk::ame::Conversion conversion =
            nuk::ame::ConvertMassFile(source, sourcePath.filename().string());
        if (!WriteFile(argv[2], conversion.table)) {
            return kFailureExit;
        }
    } catch (const nuk::ame::ConversionError& error) {
        std::cerr << "ame2masstable: " << sourcePath.string() << ": " << error.what() << "\n";
        return kFailureExit;
    }
    return 0;
}
