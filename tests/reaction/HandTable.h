#pragma once
// A small AME2020 table written out in the test: the lines of the mass file
// and of the reaction-energy files that the hand-worked cases read.

#include "ame/Table.h"

namespace nuk::reaction::test {

inline ame::Measured Value(double value, double sigma, ame::Flag flag = ame::Flag::Experimental) {
    return ame::Measured{value, sigma, flag};
}
inline ame::Measured Estimated(double value, double sigma) {
    return ame::Measured{value, sigma, ame::Flag::Estimated};
}
inline ame::Measured NoValue() {
    return ame::Measured{};
}

inline void AddMass(ame::Table& table, int Z, int A, const char* element, ame::Measured massExcess,
                    ame::Measured betaDecay = NoValue()) {
    ame::MassEntry entry;
    entry.Z = Z;
    entry.A = A;
    entry.element = element;
    entry.massExcess = massExcess;
    entry.betaDecay = betaDecay;
    entry.betaDecayCode = "B-";
    table.Add(entry);
}

// Mass excess and beta-decay energy (keV) as mass.mas20 gives them.
inline ame::Table HandTable() {
    ame::Table table;
    table.provenance().edition = "AME2020";
    AddMass(table, 0, 1, "n", Value(8071.31806, 0.00044), Value(782.3470, 0.0004));
    AddMass(table, 1, 1, "H", Value(7288.971064, 0.000013));
    AddMass(table, 1, 2, "H", Value(13135.722895, 0.000015));
    AddMass(table, 1, 3, "H", Value(14949.81090, 0.00008), Value(18.59202, 0.00006));
    AddMass(table, 2, 3, "He", Value(14931.21888, 0.00006));
    AddMass(table, 2, 4, "He", Value(2424.91587, 0.00015));
    AddMass(table, 3, 7, "Li", Value(14907.10463, 0.00419), Value(-861.8930, 0.0707));
    AddMass(table, 4, 7, "Be", Value(15768.998, 0.071), Value(-11907.5551, 25.1504));
    AddMass(table, 6, 12, "C", Value(0.0, 0.0), Value(-17338.0681, 0.9999));
    AddMass(table, 7, 15, "N", Value(101.43809, 0.00058), Value(-2754.1841, 0.4902));
    AddMass(table, 8, 18, "O", Value(-782.81634, 0.00064), Value(-1655.9288, 0.4633));
    AddMass(table, 9, 18, "F", Value(873.112, 0.463), Value(-4444.5049, 0.5888));
    AddMass(table, 25, 55, "Mn", Value(-57712.542, 0.260), Value(-231.1204, 0.1786));
    AddMass(table, 26, 55, "Fe", Value(-57481.422, 0.308), Value(-3451.4254, 0.3241));
    AddMass(table, 27, 60, "Co", Value(-61650.437, 0.403), Value(2822.8058, 0.2124));
    AddMass(table, 28, 60, "Ni", Value(-64473.243, 0.353), Value(-6127.9810, 1.5735));
    AddMass(table, 72, 154, "Hf", Estimated(-32730, 300));
    AddMass(table, 74, 158, "W", Estimated(-23693, 300));
    AddMass(table, 90, 234, "Th", Value(40612.958, 2.589), Value(274.0882, 3.1716));
    AddMass(table, 92, 238, "U", Value(47307.732, 1.492), Value(-146.8652, 1.2006));
    // rct1.mas20: Q(a) of 238U and of 158W (tabulated with correlations
    // that a sum of the two estimated masses cannot know).
    table.SetEnergy(92, 238, ame::ReactionEnergy::Qalpha, Value(4269.8581, 2.1157));
    table.SetEnergy(74, 158, ame::ReactionEnergy::Qalpha, Value(6612.4547, 2.6394));
    return table;
}

}  // namespace nuk::reaction::test
