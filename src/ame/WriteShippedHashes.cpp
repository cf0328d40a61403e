// Writes the header that tells the readers the XXH64 hash of each file the
// data folder ships, from the files themselves: run by the build.
//   nuk_shipped_hashes HEADER FILE...

#include <xxhash.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fputs("usage: nuk_shipped_hashes HEADER FILE...\n", stderr);
        return 2;
    }
    std::ostringstream header;
    header << "// Written by the build from the files of data/: do not edit.\n"
              "#pragma once\n\n"
              "#include \"ame/ShippedData.h\"\n\n"
              "namespace nuk::ame {\n\n"
              "inline constexpr ShippedFile kShippedFiles[] = {\n";
    for (int i = 2; i < argc; ++i) {
        std::ifstream in(argv[i], std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), {}};
        if (!in.good() && !in.eof()) {
            std::fprintf(stderr, "nuk_shipped_hashes: cannot read %s\n", argv[i]);
            return 1;
        }
        char hash[17];
        std::snprintf(hash, sizeof hash, "%016llx",
                      static_cast<unsigned long long>(XXH64(bytes.data(), bytes.size(), 0)));
        header << "    {\"" << std::filesystem::path(argv[i]).filename().string() << "\", \""
               << hash << "\"},\n";
    }
    header << "};\n\n}  // namespace nuk::ame\n";
    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    out << header.str();
    return out.good() ? 0 : 1;
}
