#include "cli/output/JsonWriter.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <ostream>

#include "cli/output/ValueText.h"

namespace nuk::cli {

namespace {

using Json = nlohmann::ordered_json;

Json NumberOrNull(double value) {
    return std::isfinite(value) ? Json(value) : Json(nullptr);
}

Json MeasureJson(const Column& column, const Measure& measure, EnergyUnit unit) {
    const int power = ShownPower(column.kind, unit);
    Json object;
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
        object["sigma_masses"] =
            measure.quadratureSigma ? Json(FullValue(*measure.quadratureSigma, power)) : Json();
    }
    return object;
}

void Emit(std::ostream& out, const Json& object) {
    // Input lines may hold any bytes: replace invalid UTF-8 rather than fail.
    out << object.dump(-1, ' ', false, Json::error_handler_t::replace) << '\n';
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
    object["position"] = error.position ? Json(*error.position) : Json();
    Emit(out_, object);
}

void JsonWriter::Finish() {
    out_.flush();
}

}  // namespace nuk::cli
