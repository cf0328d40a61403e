#pragma once
// --edition all: one row per shipped edition, each value with its sigma and
// how far it lies from the newest edition's, so that a value quoted from an
// older paper shows at once whether it has moved since.

#include <optional>
#include <string>
#include <vector>

#include "cli/output/Record.h"

namespace nuk::cli {

class Session;

// value - newest, with sigma sqrt(sigma^2 + sigma_newest^2): both
// evaluations' uncertainties in quadrature (the editions share much of their
// data, so this is the generous measure of a move). `sigmas` is the shift
// over that sigma, to 0.01; none where the shift is not 0 and both sigmas are.
struct EditionShift {
    Measure shift;
    std::optional<double> sigmas;
};
EditionShift ShiftFromNewest(const Measure& value, const Measure& newest);

// What is compared: the Q-value of reactions (q) or the mass excess of
// nuclides (info).
enum class ComparedQuantity { QValue, MassExcess };

// Writes the comparison of every input over the shipped editions; returns the
// exit code.
int CompareEditions(Session& session, const std::vector<std::string>& inputs,
                    ComparedQuantity quantity);

}  // namespace nuk::cli
