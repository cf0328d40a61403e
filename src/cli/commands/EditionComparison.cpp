/*
 * Shows one quantity, a Q value or a mass excess, for each input in every edition of
 * ame::kEditionYears. Evaluate gives one input's value or error in one engine. CompareEditions
 * evaluates every input in every edition before writing anything, and fails if some input has a
 * value in no edition. It then writes one row per input and edition, with each row's shift from
 * the last engine's value taken by ShiftFromNewest.
 */
#include "cli/commands/EditionComparison.h"

#include <algorithm>
#include <cmath>

#include "ame/DataFiles.h"
#include "cli/Session.h"
#include "cli/commands/ResultSheets.h"
#include "format/DecimalText.h"
#include "reaction/NuclideLookup.h"

namespace nuk::cli {

namespace {

// Both sheets have six columns. CompareEditions fills them in this order: name, edition, value,
// shift, shift in sigmas, data.
const Sheet& ComparisonSheet(ComparedQuantity quantity) {
    // The data column is for programs; a person reads it under the table.
    static const Sheet reactions{
        "edition_q",
        {TextColumn("reaction", "Reaction"), TextColumn("edition", "Edition"),
         Sourced(EnergyColumn("q", "Q")), EnergyColumn("shift", "Shift from newest"),
         RealColumn("shift_sigmas", "Shift", "σ"), ForProgramsOnly(TextColumn("data", "Data"))},
        SheetLayout::Rows};
    static const Sheet nuclides{
        "edition_mass_excess",
        {TextColumn("nuclide", "Nuclide"), TextColumn("edition", "Edition"),
         EnergyColumn("mass_excess", "Mass excess"), EnergyColumn("shift", "Shift from newest"),
         RealColumn("shift_sigmas", "Shift", "σ"), ForProgramsOnly(TextColumn("data", "Data"))},
        SheetLayout::Rows};
    return quantity == ComparedQuantity::QValue ? reactions : nuclides;
}

// One input in one edition: its value, or the reason there is none.
struct Evaluated {
    // Evaluate sets either this or error, never both.
    std::optional<Measure> value;
    std::string name;  // as the engine spells it out
    std::optional<reaction::Error> error;
};

// Q values go through EvaluateReaction and take the formatted reaction as their name. Mass
// excesses go through LookUpProperties and take the table's name.
Evaluated Evaluate(const reaction::Engine& engine, const std::string& input,
                   ComparedQuantity quantity) {
    Evaluated result;
    if (quantity == ComparedQuantity::QValue) {
        auto evaluated = EvaluateReaction(engine, input);
        if (!evaluated) {
            result.error = evaluated.error();
            return result;
        }
        result.name = reaction::Format(evaluated->reaction);
        result.value = QMeasure(evaluated->q);
        return result;
    }
    auto properties = LookUpProperties(engine, input);
    if (!properties) {
        result.error = properties.error();
        return result;
    }
    result.name = properties->name;
    const ame::Measured& excess = properties->massExcess;
    result.value = KnownMeasure(excess.value, excess.sigma, excess.estimated());
    // The measure's known flag is taken from the table's own flag, overriding whatever
    // KnownMeasure set.
    result.value->known = excess.known();
    return result;
}

}  // namespace

EditionShift ShiftFromNewest(const Measure& value, const Measure& newest) {
    EditionShift shift;
    // If either side is unknown the shift is unknown, and sigmas stays empty.
    if (!value.known || !newest.known) {
        shift.shift = UnknownMeasure();
        return shift;
    }
    // The difference of two decimals has no more decimals than the finer of
    // them: rounding there drops the binary noise of the subtraction.
    const int exponent =
        std::min(ToDecimal(value.value).exponent, ToDecimal(newest.value).exponent);
    // Example: if ToDecimal gives exponents -2 and -1, the scale is 100, and 1.25 less 3.5 rounds
    // to exactly -2.25. The scale never exceeds 1e12, and a positive exponent rounds to tens or
    // more.
    const double scale = std::pow(10.0, -std::max(exponent, -12));
    const double difference = std::round((value.value - newest.value) * scale) / scale;
    const double sigma = std::hypot(value.sigma, newest.sigma);
    shift.shift = KnownMeasure(difference, sigma, value.estimated || newest.estimated);
    // A zero difference gives 0 sigmas even when sigma is zero. A nonzero difference over zero
    // sigma leaves sigmas empty rather than dividing; otherwise 0.3 over 0.2 gives 1.5, kept to
    // two decimals.
    if (difference == 0.0) {
        shift.sigmas = 0.0;
    } else if (sigma > 0.0) {
        shift.sigmas = std::round(difference / sigma * 100.0) / 100.0;
    }
    return shift;
}

int CompareEditions(Session& session, const std::vector<std::string>& inputs,
                    ComparedQuantity quantity) {
    std::vector<const reaction::Engine*> engines;
    for (const int year : ame::kEditionYears) {
        // If any edition cannot be loaded, the run returns at once, before anything is evaluated
        // or written.
        const reaction::Engine* engine = session.EditionEngine(year);
        if (engine == nullptr) {
            return kExitBadInput;
        }
        engines.push_back(engine);
    }
    // Every input is read in every edition first: a notation that no edition
    // can use is an error before anything is written.
    std::vector<std::vector<Evaluated>> results;
    bool failed = false;
    for (const std::string& input : inputs) {
        std::vector<Evaluated> row;
        for (const reaction::Engine* engine : engines) {
            row.push_back(Evaluate(*engine, input, quantity));
        }
        // Each input with no value anywhere is reported, not just the first. Its error is the last
        // edition's, which is set because Evaluate gives an error wherever it gives no value.
        const bool anywhere = std::any_of(row.begin(), row.end(),
                                          [](const Evaluated& e) { return e.value.has_value(); });
        if (!anywhere) {
            const reaction::Error& error = *row.back().error;
            session.ReportError(error.message, input, error.position);
            failed = true;
        }
        results.push_back(std::move(row));
    }
    if (failed) {
        return kExitBadInput;
    }

    const Sheet& sheet = ComparisonSheet(quantity);
    auto writer = session.MakeWriter({&sheet});
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        const std::vector<Evaluated>& row = results[i];
        // Shifts are taken from the last engine's value, which the note below names as the newest.
        const Evaluated& newest = row.back();
        std::string name;
        // The last edition with a value supplies the name, and every row of this input shows that
        // one spelling.
        for (const Evaluated& e : row) {
            if (e.value) {
                name = e.name;
            }
        }
        for (std::size_t k = 0; k < engines.size(); ++k) {
            const Evaluated& e = row[k];
            Record record{&sheet, {}, inputs[i]};
            record.cells.emplace_back(name);
            record.cells.emplace_back(engines[k]->table().provenance().edition);
            // The three cells keep the row at the sheet's six columns: an unknown value and two
            // empty shift cells.
            if (!e.value) {
                // Not in this edition (a nuclide measured later, say).
                record.cells.emplace_back(UnknownMeasure());
                record.cells.emplace_back();
                record.cells.emplace_back();
            } else {
                record.cells.emplace_back(*e.value);
                // The last edition's own row, and every row when the last edition has no value,
                // get empty shift cells.
                if (newest.value && k + 1 < engines.size()) {
                    const EditionShift shift = ShiftFromNewest(*e.value, *newest.value);
                    record.cells.emplace_back(shift.shift);
                    if (shift.sigmas) {
                        record.cells.emplace_back(Real{*shift.sigmas});
                    } else {
                        record.cells.emplace_back();
                    }
                } else {
                    record.cells.emplace_back();
                    record.cells.emplace_back();
                }
            }
            record.cells.emplace_back(Session::ProvenanceTextOf(*engines[k]));
            writer->Write(record);
        }
    }
    const std::string newestName = engines.back()->table().provenance().edition;
    // One shift note is followed by one data note per edition, in engine order.
    writer->Note("Shift from newest: the value less " + newestName +
                 "'s, with both sigmas in quadrature; Shift (σ): that shift over that sigma");
    for (const reaction::Engine* engine : engines) {
        writer->Note("Data: " + Session::ProvenanceTextOf(*engine));
    }
    writer->Finish();
    return kExitOk;
}

}  // namespace nuk::cli
