#pragma once
// Reaction channels: the calculator state of the main window and its
// commands.
//
// Channels is the one owner of the state: the record of every committed row
// (an open row has none), the totals of both channels and the number of
// decimals of the difference display. The window shows that state; its
// captions are written from it and never read back. Channels reads and
// writes the window only through MainWindowFields, looks nuclei up through
// MassTable and speaks through UserMessages, so the whole calculator runs
// and is tested without a window toolkit. Both channels run the same code;
// the final channel adds the number of particles, the residual check and
// the residual row.
//
// A command reads and checks all its input before it writes anything (only
// the notation step may rewrite the Z and A boxes first). The totals are
// kept from the committed rows' own records (Z, A and the rounded number of
// particles with which each row was committed), never from boxes edited
// afterwards, and every 16-bit operation is checked: a command that would
// overflow says so and changes nothing.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "channels/MainWindowFields.h"
#include "channels/Totals.h"
#include "channels/UserMessages.h"
#include "nuclide/MassTable.h"
#include "nuclide/NuclideRecord.h"

namespace nuk {

inline constexpr std::int16_t kStartDecimals = 6;

// A committed row: its nucleus (with its Z and A, those of one particle) and
// the number of particles (1 in the initial channel).
struct CommittedRow {
    NuclideRecord nucleus;
    std::int16_t multiplicity = 1;
};

// What a difference box shows for a value in its unit (u or MeV), with that
// many decimals and without blanks.
std::string DifferenceText(Difference box, double value, std::int16_t decimals);

class Channels {
public:
    Channels(MainWindowFields& fields, const MassTable& table, UserMessages& messages);

    // Start-up of the main window: the one place that gives every field,
    // caption and colour its first state.
    void Load();

    void cmdSetinit_Click(int index);
    void cmdSetfinal_Click(int index);
    void cmdUp_Click();
    void cmdDown_Click();
    void ClearAll();
    void ShowDiff(int flag);
    void ResetResidual();

    // The record of a committed row; none while the row is open.
    const std::optional<CommittedRow>& Row(Channel channel, int row) const;
    const Totals& totals(Channel channel) const { return totals_[IndexOf(channel)]; }
    std::int16_t nDecimal() const { return nDecimal_; }

private:
    struct RowInput;

    void SetClick(Channel channel, int row);
    // The checks that every set command runs, commit or reset, with their
    // messages: Z, A and (final rows) the number of particles read and
    // rounded to 16 bits, then the empty Z, the notation (which may rewrite
    // the Z and A boxes) and the signs.
    std::optional<RowInput> ReadRow(Channel channel, int row);
    void Commit(Channel channel, int row, const RowInput& input);
    void Reset(Channel channel, int row);

    // The final totals counted again from the committed product rows,
    // leaving out row leaveOut; nothing when a value leaves 16 bits (said).
    std::optional<Totals> Recounted(int leaveOut);

    void ClearRow(Channel channel, int row);
    void ShowRowState(Channel channel, int row);
    void ShowRowMass(Channel channel, int row, const NuclideRecord& nucleus);

    void InputError(const std::string& text);
    // Passes a checked result through; tells the user which value left the
    // 16-bit range.
    std::optional<Totals> Said(const Result<Totals, Overflow>& result);
    std::optional<std::int16_t> ReadRounded(Cell cell, const char* what);

    std::span<std::optional<CommittedRow>> Rows(Channel channel);
    std::span<const std::optional<CommittedRow>> Rows(Channel channel) const;

    MainWindowFields& fields_;
    const MassTable& table_;
    UserMessages& messages_;

    std::array<std::optional<CommittedRow>, kInitialRows> initialRows_{};
    std::array<std::optional<CommittedRow>, kFinalRows> finalRows_{};
    std::array<Totals, kChannelCount> totals_{};
    std::int16_t nDecimal_ = kStartDecimals;
};

}  // namespace nuk
