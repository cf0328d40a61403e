/*
 * Tests Table's ordering and lookup. Add inserts one MassEntry at its place in order by A and then
 * Z. AddSorted takes a run already in that order that must come after everything held. Both refuse
 * duplicates and nuclides with Z outside 0..A, and Find returns a pointer into entries().
 * SetEnergy stores reaction energies per held nuclide, and Energy reads them back, giving nothing
 * for a value it hides.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ame/Table.h"

namespace nuk::ame {
namespace {

// The uncertainty and flag are fixed. The mass excess value is the marker each test reads back to
// tell entries apart.
MassEntry Nuclide(int Z, int A, double massExcess) {
    MassEntry entry;
    entry.Z = Z;
    entry.A = A;
    entry.massExcess = {massExcess, 1.0, Flag::Experimental};
    return entry;
}

TEST(Table, FindsWhatWasAddedInAnyOrder) {
    Table table;
    // In file order, with a gap in Z (A = 5 has no Z = 3) ...
    EXPECT_TRUE(table.Add(Nuclide(0, 1, 1.0)));
    EXPECT_TRUE(table.Add(Nuclide(2, 5, 2.0)));
    EXPECT_TRUE(table.Add(Nuclide(4, 5, 3.0)));
    EXPECT_TRUE(table.Add(Nuclide(1, 7, 4.0)));
    // ... then out of order, into the middle and before the first.
    EXPECT_TRUE(table.Add(Nuclide(3, 5, 5.0)));
    EXPECT_TRUE(table.Add(Nuclide(1, 3, 6.0)));
    EXPECT_TRUE(table.Add(Nuclide(1, 1, 7.0)));

    // Sorted by A first and then Z: (1,7) comes last despite Z = 1, and the late (1,1) lands
    // between (0,1) and (1,3).
    const std::vector<std::pair<int, int>> order = {{0, 1}, {1, 1}, {1, 3}, {2, 5},
                                                    {3, 5}, {4, 5}, {1, 7}};
    ASSERT_EQ(table.entries().size(), order.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        const auto [Z, A] = order[i];
        SCOPED_TRACE(std::to_string(Z) + "," + std::to_string(A));
        EXPECT_EQ(table.entries()[i].Z, Z);
        EXPECT_EQ(table.entries()[i].A, A);
        // Find returns the stored element's address, so it must point at entries()[i] itself.
        EXPECT_EQ(table.Find(Z, A), &table.entries()[i]);
    }
    EXPECT_EQ(table.Find(3, 5)->massExcess.value, 5.0);
    // The misses include Z = 0 at A = 5, the empty masses A = 6 and A = 8, and negative Z or A.
    for (const auto& [Z, A] : std::vector<std::pair<int, int>>{
             {0, 0}, {2, 1}, {0, 5}, {5, 5}, {1, 6}, {0, 7}, {1, 8}, {-1, 1}, {1, -1}}) {
        EXPECT_EQ(table.Find(Z, A), nullptr) << Z << "," << A;
    }
}

TEST(Table, RefusesDuplicatesAndImpossibleNuclides) {
    Table table;
    EXPECT_TRUE(table.Add(Nuclide(2, 4, 2424.9)));
    // A second (2,4) is refused, and the first one's mass excess of 2424.9 stays.
    EXPECT_FALSE(table.Add(Nuclide(2, 4, 0.0)));
    EXPECT_FALSE(table.Add(Nuclide(3, 2, 0.0)));
    EXPECT_FALSE(table.Add(Nuclide(-1, 2, 0.0)));
    EXPECT_EQ(table.entries().size(), 1u);
    EXPECT_EQ(table.Find(2, 4)->massExcess.value, 2424.9);
}

TEST(Table, AddsSortedEntriesAtOnceOrNoneOfThem) {
    Table table;
    ASSERT_TRUE(table.Add(Nuclide(0, 1, 1.0)));
    ASSERT_TRUE(table.AddSorted({Nuclide(1, 1, 2.0), Nuclide(1, 3, 3.0), Nuclide(2, 3, 4.0)}));
    ASSERT_EQ(table.entries().size(), 4u);
    EXPECT_EQ(table.Find(2, 3)->massExcess.value, 4.0);
    EXPECT_EQ(table.Find(0, 1)->massExcess.value, 1.0);
    EXPECT_EQ(table.Find(2, 2), nullptr);

    struct Refused {
        const char* name;
        std::vector<MassEntry> entries;
    };
    // Each refused run leaves the table as it was: four entries, and no (1,5) even where the run's
    // first entry alone would have fit.
    for (const Refused& c : {Refused{"NotAfterTheLast", {Nuclide(1, 5, 0.0), Nuclide(0, 3, 0.0)}},
                             Refused{"Twice", {Nuclide(1, 5, 0.0), Nuclide(1, 5, 0.0)}},
                             Refused{"ZAboveA", {Nuclide(1, 5, 0.0), Nuclide(6, 5, 0.0)}},
                             Refused{"HeldAlready", {Nuclide(2, 3, 0.0)}}}) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(table.AddSorted(c.entries));
        EXPECT_EQ(table.entries().size(), 4u);
        EXPECT_EQ(table.Find(1, 5), nullptr);
        EXPECT_EQ(table.Find(1, 3)->massExcess.value, 3.0);
    }
}

TEST(Table, EnergiesFollowTheirNuclideAndHideNotCalculable) {
    Table table;
    table.Add(Nuclide(2, 4, 0.0));
    EXPECT_FALSE(table.hasReactionEnergies());
    // Setting an energy on a nuclide that is not held returns false.
    EXPECT_FALSE(table.SetEnergy(2, 5, ReactionEnergy::Sn, {1.0, 0.1, Flag::Experimental}));
    EXPECT_TRUE(table.SetEnergy(2, 4, ReactionEnergy::Sn, {20577.6, 0.1, Flag::Experimental}));
    // An empty Measured is accepted here, yet Energy gives nothing for it afterwards.
    EXPECT_TRUE(table.SetEnergy(2, 4, ReactionEnergy::Sp, {}));
    // A nuclide inserted before it must not take its energies.
    table.Add(Nuclide(1, 3, 0.0));
    // The flag turned true with the first SetEnergy that succeeded.
    EXPECT_TRUE(table.hasReactionEnergies());
    ASSERT_TRUE(table.Energy(2, 4, ReactionEnergy::Sn));
    EXPECT_EQ(table.Energy(2, 4, ReactionEnergy::Sn)->value, 20577.6);
    EXPECT_FALSE(table.Energy(2, 4, ReactionEnergy::Sp));
    // The (1,3) entry took the position before (2,4) but none of its energies.
    EXPECT_FALSE(table.Energy(1, 3, ReactionEnergy::Sn));
    EXPECT_FALSE(table.Energy(9, 9, ReactionEnergy::Sn));
}

}  // namespace
}  // namespace nuk::ame
