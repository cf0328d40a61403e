#pragma once
// Numbers in the windows' tips: an uncertainty to two significant digits and
// a value to the same decimal place, both rounded on their decimal digits
// (as every shown number of the program is), "." as the decimal mark.

#include <string>

#include "ame/Table.h"

namespace nuk {

// The value with that many decimals: "17.589295", "-0.763763".
std::string FixedText(double value, int decimals);

// "0.00022", "0.0000000047", "1.2", "250"; "0" for zero.
std::string SigmaText(double sigma);

// "17.58929 ± 0.00022"; a sigma of zero leaves the value with
// decimalsIfExact decimals: "0.000000 ± 0".
std::string ValueWithSigma(double value, double sigma, int decimalsIfExact);

// "Data: MassTable.dat (AME2020), rct1.mas20, rct2.mas20": the files a tip
// rests on, by name.
std::string DataLine(const ame::Provenance& provenance);

}  // namespace nuk
