/*
 * Writes each record or error as one JSON object on its own line. A record's object carries its
 * kind, its line when asked for, its input and one member per sheet column in column order;
 * ordered_json keeps that insertion order. A measure becomes a nested object with value, sigma,
 * unit and flags. Emit walks the tree itself so that each float at any depth prints through
 * RealNumberText, while every other value uses nlohmann's dump with invalid UTF-8 replaced.
 */
#include "cli/output/JsonWriter.h"

#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>

#include "cli/output/ValueText.h"

namespace nuk::cli {

namespace {

using Json = nlohmann::ordered_json;

// NaN and infinities have no JSON form, so they become null.
Json NumberOrNull(double value) {
    return std::isfinite(value) ? Json(value) : Json(nullptr);
}

Json MeasureJson(const Column& column, const Measure& measure, EnergyUnit unit) {
    const int power = ShownPower(column.kind, unit);
    Json object;
    // When the value is unknown or non-finite, value and sigma are both null. A non-finite sigma
    // beside a finite value still prints as null, through RealNumberText.
    if (measure.known && std::isfinite(measure.value)) {
        object["value"] = FullValue(measure.value, power);
        object["sigma"] = FullValue(measure.sigma, power);
    } else {
        object["value"] = nullptr;
        object["sigma"] = nullptr;
    }
    object["unit"] = ShownUnit(column, unit);
    object["estimated"] = measure.estimated;
    if (column.sourced) {
        object["sigma_source"] = measure.source;
        // Null when the measure carries no sigma from the masses.
        object["sigma_masses"] =
            measure.quadratureSigma ? Json(FullValue(*measure.quadratureSigma, power)) : Json();
    }
    return object;
}

// A real number as the shortest text that reads back to the same double
// (nlohmann's own printing does not promise the shortest); a whole number
// keeps ".0" so that every reader takes it for a real.
std::string RealNumberText(double value) {
    // The literal JSON null, for values that reach here already stored as a float.
    if (!std::isfinite(value)) {
        return "null";
    }
    char buffer[40];
    // to_chars with no format argument gives the shortest round-trip text. For example, 2.0 gives
    // "2", which becomes "2.0"; 1e+20 keeps its form because it contains "e".
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    std::string text(buffer, end);
    if (text.find_first_of(".e") == std::string::npos) {
        text += ".0";
    }
    return text;
}

// Input lines may hold any bytes: replace invalid UTF-8 rather than fail.
std::string Dumped(const Json& value) {
    // Indent -1 means compact output; ensure_ascii false keeps valid UTF-8 as it is.
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Keys are dumped as JSON strings so they get escaped; integers, strings, booleans and null go
// through Dumped.
void AppendJson(std::string& out, const Json& value) {
    if (value.is_object()) {
        out += '{';
        for (auto member = value.begin(); member != value.end(); ++member) {
            if (member != value.begin()) {
                out += ',';
            }
            out += Dumped(Json(member.key()));
            out += ':';
            AppendJson(out, member.value());
        }
        out += '}';
    } else if (value.is_array()) {
        out += '[';
        for (auto item = value.begin(); item != value.end(); ++item) {
            if (item != value.begin()) {
                out += ',';
            }
            AppendJson(out, *item);
        }
        out += ']';
    } else if (value.is_number_float()) {
        out += RealNumberText(value.get<double>());
    } else {
        out += Dumped(value);
    }
}

void Emit(std::ostream& out, const Json& object) {
    std::string text;
    AppendJson(text, object);
    // Each object goes on its own line; nothing is flushed until Finish.
    out << text << '\n';
}

}  // namespace

JsonWriter::JsonWriter(std::ostream& out, const WriterOptions& options)
    : out_(out), options_(options) {}

void JsonWriter::Write(const Record& record) {
    Json object;
    object["kind"] = record.sheet->kind;
    if (options_.withLines) {
        object["line"] = record.line;
    }
    object["input"] = record.input;
    const auto& columns = record.sheet->columns;
    for (std::size_t c = 0; c < columns.size(); ++c) {
        const Column& column = columns[c];
        const Cell& cell = record.cells[c];
        // operator[] adds members in column order; a key repeated in one sheet keeps a single
        // member holding the last cell.
        Json& member = object[column.key];
        if (const auto* text = std::get_if<std::string>(&cell)) {
            member = *text;
        } else if (const auto* integer = std::get_if<long long>(&cell)) {
            member = *integer;
        } else if (const auto* flag = std::get_if<bool>(&cell)) {
            member = *flag;
        } else if (const auto* real = std::get_if<Real>(&cell)) {
            member = NumberOrNull(real->value);
        } else if (const auto* measure = std::get_if<Measure>(&cell)) {
            member = MeasureJson(column, *measure, options_.unit);
        } else {
            member = nullptr;
        }
    }
    Emit(out_, object);
}

void JsonWriter::Write(const ErrorRecord& error) {
    Json object;
    object["kind"] = "error";
    if (options_.withLines) {
        object["line"] = error.line;
    }
    object["input"] = error.input;
    object["error"] = error.message;
    // A null position when none is known.
    object["position"] = error.position ? Json(*error.position) : Json();
    Emit(out_, object);
}

void JsonWriter::Finish() {
    // Only Finish flushes.
    out_.flush();
}

}  // namespace nuk::cli
