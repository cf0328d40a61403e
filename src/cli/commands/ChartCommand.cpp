/*
 * Registers the `chart` subcommand and draws the chart of nuclides. Add binds each option to a
 * member and checks the quantity and size as they are parsed. Run turns those members into a
 * ChartRequest and reads the optional highlight reaction into nuclides. It then takes the engine
 * and picture writer from the session and writes the file. Last, it reports one row describing the
 * written picture through the session's writer.
 */
#include "cli/commands/ChartCommand.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <charconv>
#include <optional>
#include <utility>

#include "cli/Session.h"
#include "cli/commands/HelpTexts.h"
#include "cli/commands/PictureFailure.h"
#include "plot/Chart.h"
#include "reaction/Notation.h"

namespace nuk::cli {
namespace {

// Below this a chart has no room for its title, axes and legend.
constexpr int kChartMinSide = 200;

struct PictureSize {
    int width = 0;
    int height = 0;
};

// "1600x1130" -> 1600 by 1130; nullopt unless both sides fit a picture.
std::optional<PictureSize> ReadSize(std::string_view text) {
    // Only the first 'x' splits the text, so "1600x1130x5" leaves "1130x5" as the height, which
    // the end-of-digits test then rejects.
    const auto x = text.find('x');
    if (x == std::string_view::npos) {
        return std::nullopt;
    }
    auto read = [](std::string_view digits) -> std::optional<int> {
        int value = 0;
        const auto [end, error] =
            std::from_chars(digits.data(), digits.data() + digits.size(), value);
        // from_chars takes a leading '-' but no '+', space or unit, so "12px" fails the end test;
        // "-300" parses, then fails the minimum side below.
        if (error != std::errc() || end != digits.data() + digits.size() || digits.empty()) {
            return std::nullopt;
        }
        return value;
    };
    const auto width = read(text.substr(0, x));
    const auto height = read(text.substr(x + 1));
    // Both sides must be at least kChartMinSide, so "199x500" is refused; PictureSizeFits adds the
    // plot library's own limit on top.
    if (!width || !height || *width < kChartMinSide || *height < kChartMinSide ||
        !plot::PictureSizeFits(*width, *height)) {
        return std::nullopt;
    }
    return PictureSize{*width, *height};
}

// Every nuclide of the reaction, on either side, once each (n and 1H too:
// they are squares of the chart).
std::vector<reaction::Species> NuclidesOf(const reaction::Reaction& reaction) {
    // Nuclides are matched on Z and A alone, so an isomer and its ground state share one entry.
    // The initial side is read first, and the first spelling met is kept.
    std::vector<reaction::Species> nuclides;
    for (const auto* side : {&reaction.initial, &reaction.final}) {
        for (const reaction::Term& term : *side) {
            const reaction::Species& s = term.species;
            const bool seen = std::ranges::any_of(
                nuclides, [&s](const reaction::Species& n) { return n.Z == s.Z && n.A == s.A; });
            // Species for which IsNuclide is false are never collected, whichever side they appear
            // on.
            if (s.IsNuclide() && !seen) {
                nuclides.push_back(s);
            }
        }
    }
    return nuclides;
}

// Built once, on first use. Run fills its cells in this exact column order, so a column added or
// moved here must be matched there.
const Sheet& PictureSheet() {
    static const Sheet sheet{"picture",
                             {
                                 TextColumn("file", "File"),
                                 TextColumn("format", "Format"),
                                 IntegerColumn("width", "Width"),
                                 IntegerColumn("height", "Height"),
                                 TextColumn("quantity", "Quantity"),
                                 IntegerColumn("nuclides", "Nuclides"),
                                 TextColumn("highlight", "Highlight"),
                                 ForProgramsOnly(TextColumn("data", "Data")),
                             },
                             SheetLayout::Rows};
    return sheet;
}

// Joins every quantity key with '|', so keys a, b and c give "a|b|c"; this is shown as the
// option's value text in the help.
std::string QuantityKeys() {
    std::string keys;
    for (const plot::QuantityInfo& info : plot::Quantities()) {
        keys += (keys.empty() ? "" : "|") + std::string(info.key);
    }
    return keys;
}

}  // namespace

CLI::App* ChartCommand::Add(CLI::App& program) {
    CLI::App* command = program.add_subcommand(
        "chart", "The chart of nuclides (N across, Z up) coloured by one quantity, as SVG or PNG");
    // The same keys feed the membership check, which ignores case when it compares.
    std::vector<std::string> keys;
    for (const plot::QuantityInfo& info : plot::Quantities()) {
        keys.emplace_back(info.key);
    }
    command->add_option("--quantity", quantity_, "What colours the squares (default Sn)")
        ->check(CLI::IsMember(keys, CLI::ignore_case))
        ->option_text(QuantityKeys());
    command->add_option("--out", out_, "The picture's file: SVG, or PNG for a name ending in .png")
        ->required()
        ->option_text("FILE");
    command->add_flag("--png", png_, "A PNG (raster) picture whatever the file's name");
    command
        ->add_option("--highlight", highlight_,
                     "Outline the nuclides of a reaction, e.g. '157W(n,g)'")
        ->option_text("REACTION");
    // The check calls ReadSize, so only text that Run can read back is accepted. An empty string
    // means accepted; anything else is the message shown to the user.
    command->add_option("--size", size_, "Width and height in pixels (default 1600x1130)")
        ->check(
            [](const std::string& text) {
                return ReadSize(text) ? std::string()
                                      : "the size must be WIDTHxHEIGHT, each side from " +
                                            std::to_string(kChartMinSide) + " to " +
                                            std::to_string(plot::kMaxPictureSide) + " pixels";
            },
            "WIDTHxHEIGHT")
        ->option_text("WIDTHxHEIGHT");
    command->footer(std::string(kChartHelp) + "\n\n" + std::string(kCommonOptionsHelp));
    return command;
}

int ChartCommand::Run(Session& session) {
    // Everything is checked, the reaction read and the table loaded, before
    // the file is written.
    plot::ChartRequest request;
    std::string highlighted;  // the outlined nuclides by name: "n 157W 158W"
    // Both value() calls rely on the checks in Add having accepted these texts; an empty optional
    // here would throw.
    request.quantity = plot::QuantityFromKey(quantity_).value();
    const PictureSize size = ReadSize(size_).value();
    request.width = size.width;
    request.height = size.height;
    // A malformed highlight is reported with its position in the user's text. This happens before
    // the engine or the table is touched.
    if (!highlight_.empty()) {
        auto reaction = reaction::ParseNotation(highlight_);
        if (!reaction) {
            session.ReportError(reaction.error().message, highlight_, reaction.error().position);
            return kExitBadInput;
        }
        for (const reaction::Species& s : NuclidesOf(*reaction)) {
            request.highlight.push_back({s.Z, s.A});
            // The names are space-joined for the record's highlight cell, e.g. "n 157W 158W".
            highlighted += (highlighted.empty() ? "" : " ") + reaction::Name(s);
        }
        request.highlightCaption = highlight_;
    }
    const reaction::Engine* engine = session.Engine();
    // Returns without a message of its own; the same holds for a missing picture writer below.
    if (engine == nullptr) {
        return kExitBadInput;
    }

    const plot::PictureEntries* const pictures = session.Pictures();
    if (pictures == nullptr) {
        return kExitBadInput;
    }

    // --png wins over the file name; without it, FormatForPath chooses from the extension of out_.
    const plot::PictureFormat format = png_ ? plot::PictureFormat::Png : plot::FormatForPath(out_);
    const auto written = pictures->writeChart(engine->table(), request, out_, format);
    if (!written) {
        // Each PlotFailure maps to its own message, and every case ends with the same bad-input
        // exit and no record written.
        switch (written.error().failure) {
            case plot::PlotFailure::CannotWrite:
                session.ReportError(CannotWritePictureText(written.error()));
                break;
            case plot::PlotFailure::BadSize:
                session.ReportError("a picture of " + size_ + " pixels cannot be made");
                break;
            case plot::PlotFailure::NoGui:
                session.ReportError("pictures cannot be drawn in this program");
                break;
        }
        return kExitBadInput;
    }

    const std::string provenance = session.ProvenanceText();
    auto writer = session.MakeWriter({&PictureSheet()});
    Record record;
    record.sheet = &PictureSheet();
    record.input = out_;
    // The width and height come from the written picture, not the request. The nuclides cell
    // counts every entry of the engine's table, not only the drawn ones.
    record.cells = {out_,
                    std::string(format == plot::PictureFormat::Png ? "PNG" : "SVG"),
                    static_cast<long long>(written->width),
                    static_cast<long long>(written->height),
                    std::string(plot::Info(request.quantity).key),
                    static_cast<long long>(engine->table().entries().size()),
                    highlighted,
                    provenance};
    writer->Write(record);
    writer->Note("Data: " + provenance);
    writer->Finish();
    return kExitOk;
}

}  // namespace nuk::cli
