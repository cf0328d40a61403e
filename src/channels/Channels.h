#pragma once
// Reaction channels: the calculator state of the main window and its
// commands.
//
// Channels is the one owner of the state: the record of every committed row,
// the six channel sums and the number of decimals of the difference display.
// Its commands read and write the window only through MainWindowFields, look
// nuclei up through MassTable and report through UserMessages, so the whole
// calculator runs and is tested without a window toolkit. A row is open or
// committed; the caption of its set button ("set" / "reset") is that state.
//
// The sums are kept from the committed rows' own records (Z, A and the
// rounded multiplicity with which each row was committed), never from boxes
// edited afterwards, and every 16-bit operation is checked: a command that
// would overflow says so and changes nothing.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "channels/MainWindowFields.h"
#include "channels/UserMessages.h"
#include "nuclide/MassTable.h"
#include "nuclide/NuclideRecord.h"

namespace nuk {

inline constexpr int kInitialRows = 3;
inline constexpr int kFinalRows = 5;
inline constexpr int kResidualRow = 4;
inline constexpr std::int16_t kStartDecimals = 6;

// One row's record as it was committed: the nucleus (with its Z and A, those
// of one particle) and, in the final channel, the multiplicity.
struct CommittedRow {
    NuclideRecord nucleus;
    std::int16_t multiplicity = 1;
};

struct ChannelSums {
    std::int16_t SumZinit = 0;
    std::int16_t SumAinit = 0;
    std::int16_t SumZfinal = 0;
    std::int16_t SumAfinal = 0;
    double SumMassinit = 0.0;
    double SumMassfinal = 0.0;
    bool operator==(const ChannelSums&) const = default;
};

class Channels {
public:
    Channels(MainWindowFields& fields, const MassTable& table, UserMessages& messages);

    // Start-up of the main window: ClearAll and six decimals.
    void Load();

    void cmdSetinit_Click(int index);
    void cmdSetfinal_Click(int index);
    void cmdUp_Click();
    void cmdDown_Click();
    void ClearAll();
    void ShowDiff(int flag);
    void ResetResidual();

    // The last record committed in a row; read by the detail commands, which
    // are enabled only while the row is committed.
    const CommittedRow& InitialRow(int index) const;
    const CommittedRow& FinalRow(int index) const;

    const ChannelSums& sums() const { return sums_; }
    std::int16_t nDecimal() const { return nDecimal_; }

private:
    struct RowInput;

    // The checks that every set command runs, commit or reset, with their
    // messages: Z, A and the number of particles (numField, final rows) read
    // and rounded to 16 bits, then the empty Z, the notation (which may
    // rewrite the Z and A boxes) and the signs.
    std::optional<RowInput> ReadRow(TextField zField, TextField aField,
                                    std::optional<TextField> numField, int index);
    void CommitInitial(int index, const RowInput& input);
    void ResetInitial(int index);
    void CommitFinal(int index, const RowInput& input);
    void ResetFinal(int index);

    // The final sums counted again from the committed product rows 0..3,
    // leaving out row leaveOut; nothing when a sum leaves 16 bits (said).
    std::optional<ChannelSums> Recounted(int leaveOut);
    bool ResidualInRange(const ChannelSums& sums);
    bool IsCommitted(RowButton setButton, int index) const;

    void ShowRowMass(TextField massField, int index, const NuclideRecord& nucleus);
    void MarkRow(RowButton setButton, RowButton detailButton, int index, bool committed);
    void InputError(const std::string& text);
    // Passes a checked 16-bit result through; tells the user when it is out
    // of range (what names the value).
    std::optional<std::int16_t> Checked(std::optional<std::int16_t> value, const char* what);

    MainWindowFields& fields_;
    const MassTable& table_;
    UserMessages& messages_;

    std::array<CommittedRow, kInitialRows> initialRows_{};
    std::array<CommittedRow, kFinalRows> finalRows_{};
    ChannelSums sums_{};
    std::int16_t nDecimal_ = kStartDecimals;
};

}  // namespace nuk
