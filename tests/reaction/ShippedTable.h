#pragma once
// The shipped AME2020 (mass and reaction-energy files) and NUBASE2020, loaded
// once for every test of the program that reads them.

#include <gtest/gtest.h>

#include <filesystem>

#include "ame/DataFiles.h"
#include "ame/Table.h"

namespace nuk::reaction::test {

inline const ame::Table& ShippedTable2020() {
    static const ame::Table table = [] {
        const auto files = ame::EditionFilesIn(NUK_DATA_DIR, 2020);
        if (!files) {
            ADD_FAILURE() << "AME2020 is not shipped in " << NUK_DATA_DIR;
            return ame::Table{};
        }
        auto loaded = ame::LoadEdition(files->mass, files->rct1, files->rct2);
        if (!loaded) {
            ADD_FAILURE() << loaded.error().path << ":" << loaded.error().lineNumber << ": "
                          << loaded.error().message;
            return ame::Table{};
        }
        return std::move(loaded.value());
    }();
    return table;
}

}  // namespace nuk::reaction::test
