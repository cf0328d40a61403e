/*
 * Copies a nuclide record into a DetailSelection and turns that into the texts a detail window
 * shows. These are a caption, Z, A, symbol and one titled row per value slot. Each row's flag
 * decides how the row shows.
 */
#include "detail/DetailSelection.h"

#include "format/NumberFormat.h"
#include "format/TextConversions.h"

namespace nuk {

namespace {

// In slot order: kTitles[i] labels DetailValue[i] and DetailFlag[i].
constexpr std::array<const char*, kSlotCount> kTitles = {
    "Mass Excess\r\n(MeV)",   "Binding E. [ /A]\r\n(MeV)", "Binding E. [total]\r\n(MeV)",
    "Beta Decay E.\r\n(MeV)", "Atomic Mass\r\n(amu)",      "Atomic Mass\r\n(MeV)",
};

}  // namespace

DetailSelection SelectionOf(const NuclideRecord& record) {
    DetailSelection selection;
    selection.DetailName = record.name;
    selection.DetailA = record.A;
    selection.DetailZ = record.Z;
    selection.DetailValue = record.values;
    selection.DetailFlag = record.flags;
    return selection;
}

DetailContent DetailContentOf(const DetailSelection& selection) {
    DetailContent content;
    content.caption = SignedText(selection.DetailA) + " " + selection.DetailName;
    content.zText = SignedText(selection.DetailZ);
    content.aText = SignedText(selection.DetailA);
    content.symbol = selection.DetailName;
    content.massText = PlainIntText(selection.DetailA);
    // The note text is always set; only noteVisible decides whether it shows.
    content.note = kEstimatedNote;
    for (std::size_t i = 0; i < kSlotCount; ++i) {
        DetailRow& row = content.rows[i];
        row.title = kTitles[i];
        row.text = Num2Text(selection.DetailValue[i]);
        // An estimated value shows red and reveals the note; a value that cannot be calculated
        // shows "Not Calculable" instead of its number; any other flag shows the number plain.
        if (selection.DetailFlag[i] == ValueFlag::Estimated) {
            row.red = true;
            content.noteVisible = true;
        } else if (selection.DetailFlag[i] == ValueFlag::NotCalculable) {
            row.text = kNotCalculable;
        }
    }
    return content;
}

}  // namespace nuk
