/*
 * Runs the set and reset commands of the main window's initial and final channels. A click goes
 * through SetClick to ReadRow, which reads, rounds and checks the row's boxes. It then goes to
 * Commit when the row is open or to Reset when it holds a record. Both work on copies of the
 * totals and check every 16-bit result, including the residual of initial minus final. Only when
 * every check passes do they store the rows and totals_ and write the window. ShowDiff then
 * redraws the residual row and the two differences at nDecimal_ decimals.
 */
#include "channels/Channels.h"

#include <limits>
#include <optional>
#include <stdexcept>
#include <string>

#include "channels/Lookups.h"
#include "format/NumberFormat.h"
#include "format/TextConversions.h"
#include "format/TextHelpers.h"

namespace nuk {

namespace {

// Message texts of the input error boxes, all shown under kInputErrorTitle through InputError.
const char* const kInputErrorTitle = "** Input Error **";
const char* const kZIsNull = "Z is NULL value !!";
const char* const kNegative = "Z is NEGATIVE ?? / A is ZERO or NEGATIVE ??";
const char* const kNoParticles = "Number of particles is ZERO or Negative !!";
const char* const kResidualNegative = "residual Z or A being Negative !!";

// Widths of the shown numbers: integer positions (sign included) and, for
// the row masses, decimals.
constexpr std::int16_t kRowMassIntegers = 3;
constexpr std::int16_t kRowMassDecimals = 6;
constexpr std::int16_t kMassDiffIntegers = 4;
constexpr std::int16_t kEnergyDiffIntegers = 7;

// The widest field, the energy difference, must keep its width
// (integers + decimals + 1) within 16 bits.
constexpr std::int16_t kMaxDecimals =
    std::numeric_limits<std::int16_t>::max() - kEnergyDiffIntegers - 1;

// Index of the atomic mass among a record's values and flags; MassOf and the estimated colour in
// ShowRowMass both read this slot.
constexpr std::size_t kMassSlot = static_cast<std::size_t>(Slot::AtomicMass);

// How a row shows its state on its buttons.
struct RowLook {
    const char* caption;
    Rgb background;
    bool detailEnabled;
};
// ShowRowState picks one of these by whether the row holds a record: an open row offers "set" with
// its detail button off, a committed row offers "reset" with it on.
constexpr RowLook kOpenRow{"set", kOpenRowBlue, false};
constexpr RowLook kCommittedRow{"reset", kCommittedRowOrange, true};

constexpr std::array kChannels = {Channel::Initial, Channel::Final};

// For example, OutOfRange("Z") gives "Z is out of the range -32768..32767 !!".
std::string OutOfRange(const char* what) {
    return std::string(what) + " is out of the range -32768..32767 !!";
}

const char* NameOf(Overflow overflow) {
    switch (overflow) {
        case Overflow::ParticlesTimesZ:
            return "Number of particles times Z";
        case Overflow::ParticlesTimesA:
            return "Number of particles times A";
        case Overflow::SumOfZ:
            return "Sum of Z";
        case Overflow::SumOfA:
            return "Sum of A";
        case Overflow::ResidualZ:
            return "Residual Z";
        case Overflow::ResidualA:
            return "Residual A";
    }
    // Reached only for an Overflow value outside the cases above.
    return "A value";
}

double MassOf(const NuclideRecord& nucleus) {
    return nucleus.values[kMassSlot];
}

}  // namespace

// What a set command has read from its row, after the checks that every
// command runs, commit or reset.
struct Channels::RowInput {
    std::int16_t Z = 0;
    std::int16_t A = 0;
    std::int16_t N = 1;  // number of particles; 1 in the initial channel
};

// The three references are kept, not copied, so the fields, table and messages must outlive this
// object.
Channels::Channels(MainWindowFields& fields, const MassTable& table, UserMessages& messages)
    : fields_(fields), table_(table), messages_(messages) {}

void Channels::Load() {
    ClearAll();
}

std::span<std::optional<CommittedRow>> Channels::Rows(Channel channel) {
    if (channel == Channel::Initial) {
        return initialRows_;
    }
    return finalRows_;
}

std::span<const std::optional<CommittedRow>> Channels::Rows(Channel channel) const {
    if (channel == Channel::Initial) {
        return initialRows_;
    }
    return finalRows_;
}

// Throws std::out_of_range for a row outside 0..RowCount(channel)-1 instead of indexing past the
// array.
const std::optional<CommittedRow>& Channels::Row(Channel channel, int row) const {
    if (row < 0 || row >= RowCount(channel)) {
        throw std::out_of_range("no such row");
    }
    return Rows(channel)[static_cast<std::size_t>(row)];
}

void Channels::InputError(const std::string& text) {
    messages_.ShowMessage(text, kInputErrorTitle, MessageIcon::Exclamation);
}

// For example, an Overflow::SumOfA error shows "Sum of A is out of the range -32768..32767 !!" and
// gives nothing, so the caller returns without changing state.
std::optional<Totals> Channels::Said(const Result<Totals, Overflow>& result) {
    if (!result) {
        InputError(OutOfRange(NameOf(result.error())));
        return std::nullopt;
    }
    return *result;
}

// The box text is read as a number and rounded to 16 bits; a value outside that range reports the
// value's name and gives nothing.
std::optional<std::int16_t> Channels::ReadRounded(Cell cell, const char* what) {
    const auto value = RoundToInt16(ReadNumber(fields_.Text(cell)));
    if (!value) {
        InputError(OutOfRange(what));
    }
    return value;
}

void Channels::cmdSetinit_Click(int index) {
    SetClick(Channel::Initial, index);
}

void Channels::cmdSetfinal_Click(int index) {
    SetClick(Channel::Final, index);
}

// One button toggles the row. ReadRow's checks run for a reset too, so a box that fails them
// blocks the reset, although Reset uses the record and not the input.
void Channels::SetClick(Channel channel, int row) {
    const auto input = ReadRow(channel, row);
    if (!input) {
        return;
    }
    if (Row(channel, row)) {
        Reset(channel, row);
    } else {
        Commit(channel, row, *input);
    }
}

std::optional<Channels::RowInput> Channels::ReadRow(Channel channel, int row) {
    const Cell zBox{channel, Column::Z, row};
    const Cell aBox{channel, Column::A, row};
    // Every box is read and rounded first: one out of range ends the command
    // before the notation step may rewrite a box.
    RowInput input;
    const auto z = ReadRounded(zBox, "Z");
    if (!z) {
        return std::nullopt;
    }
    const auto a = ReadRounded(aBox, "A");
    if (!a) {
        return std::nullopt;
    }
    // Only a channel with a Num column reads a count; otherwise N keeps 1.
    if (HasColumn(channel, Column::Num)) {
        const auto n = ReadRounded({channel, Column::Num, row}, "Number of particles");
        if (!n) {
            return std::nullopt;
        }
        input.N = *n;
    }
    input.Z = *z;
    input.A = *a;

    const std::string zText = fields_.Text(zBox);
    if (zText.empty()) {
        InputError(kZIsNull);
        return std::nullopt;
    }
    // A Z box that is not numeric is read as a notation. Its Z is written back into the box, and A
    // is replaced only when the notation gives a positive A, so an element symbol keeps the A box
    // as typed.
    if (!IsNumeric(zText)) {
        const Ele2ZAResult notation = Ele2ZA(zText, messages_);
        if (!notation.blFound) {
            return std::nullopt;
        }
        input.Z = notation.nz;
        fields_.SetText(zBox, SignedText(input.Z));
        if (notation.ma > 0) {
            input.A = notation.ma;
            fields_.SetText(aBox, SignedText(input.A));
        }
    }
    // Checked after the notation step so that the rewritten Z and A are the ones tested.
    if (input.Z < 0 || input.A < 1) {
        InputError(kNegative);
        return std::nullopt;
    }
    return input;
}

void Channels::Commit(Channel channel, int row, const RowInput& input) {
    const bool finalChannel = channel == Channel::Final;
    // The final channel checks the number of particles and then whether the
    // residual holds them, both before the lookup.
    if (finalChannel) {
        if (input.N < 1) {
            InputError(kNoParticles);
            return;
        }
        const auto residual = Said(Residual(totals(Channel::Initial), totals(Channel::Final)));
        if (!residual) {
            return;
        }
        // The particles' Z and A totals, N times Z and N times A; the mass is passed as 0.0
        // because only the counts are compared.
        const auto taken = Said(Particles(input.N, input.Z, input.A, 0.0));
        if (!taken) {
            return;
        }
        // Example: residual Z=2, A=4. Two particles with Z=1, A=2 take Z=2, A=4 and pass; three
        // take A=6 and are refused.
        if (residual->Z < taken->Z || residual->A < taken->A) {
            InputError(kResidualNegative);
            return;
        }
    }

    NuclideRecord nucleus;
    if (!FindNucleus(table_, input.A, input.Z, nucleus, messages_)) {
        return;
    }
    // The new totals are built in a copy, so a failed check below leaves totals_ as it was.
    auto next = totals_;
    const auto added = Said(Added(totals(channel), input.N, input.Z, input.A, MassOf(nucleus)));
    if (!added) {
        return;
    }
    next[IndexOf(channel)] = *added;
    // The residual of the new totals must also fit in 16 bits before anything is stored.
    if (!Said(Residual(next[IndexOf(Channel::Initial)], next[IndexOf(Channel::Final)]))) {
        return;
    }

    // FindNucleus does not fill Z and A, so the row's record takes them from the input.
    nucleus.Z = input.Z;
    nucleus.A = input.A;
    Rows(channel)[static_cast<std::size_t>(row)] = CommittedRow{nucleus, input.N};
    fields_.SetCaption({channel, Column::Name, row}, nucleus.name);
    ShowRowMass(channel, row, nucleus);
    ShowRowState(channel, row);
    totals_ = next;
    // The residual row keeps the Z and A with which it was just committed.
    ShowDiff(finalChannel && row == kResidualRow ? 0 : 1);
}

// An initial row is taken off by adding its multiplicity negated.
void Channels::Reset(Channel channel, int row) {
    // The totals lose what the row was committed with, whatever its boxes
    // hold by now.
    Totals initial = totals(Channel::Initial);
    if (channel == Channel::Initial) {
        const CommittedRow& committed = *Row(channel, row);
        const auto less =
            Said(Added(initial, static_cast<std::int16_t>(-committed.multiplicity),
                       committed.nucleus.Z, committed.nucleus.A, MassOf(committed.nucleus)));
        if (!less) {
            return;
        }
        initial = *less;
    }
    // The row reopens before the recount, so the recount leaves it out.
    const auto final = Recounted(channel == Channel::Final ? row : kResidualRow);
    if (!final || !Said(Residual(initial, *final))) {
        return;
    }

    // Every check has passed at this point; only now are the row, totals and boxes changed.
    ClearRow(channel, row);
    totals_[IndexOf(Channel::Initial)] = initial;
    // Any reset also reopens the residual row, and the final totals are recounted without it.
    ResetResidual();
    ShowDiff(1);
    fields_.SetFocus({channel, Column::Z, row});
}

// Sums rows 0..kResidualRow-1 from their records, so the residual row never counts. The first
// addition that leaves 16 bits is reported and ends the recount.
std::optional<Totals> Channels::Recounted(int leaveOut) {
    Totals sum;
    for (int r = 0; r < kResidualRow; ++r) {
        const auto& committed = Row(Channel::Final, r);
        if (r == leaveOut || !committed) {
            continue;
        }
        const auto more = Said(Added(sum, committed->multiplicity, committed->nucleus.Z,
                                     committed->nucleus.A, MassOf(committed->nucleus)));
        if (!more) {
            return std::nullopt;
        }
        sum = *more;
    }
    return sum;
}

// Clears the residual row's mass, name and record; its Z and A boxes are left for ShowDiff(1) to
// rewrite.
void Channels::ResetResidual() {
    fields_.SetText({Channel::Final, Column::Mass, kResidualRow}, "");
    fields_.SetCaption({Channel::Final, Column::Name, kResidualRow}, "");
    finalRows_[kResidualRow].reset();
    ShowRowState(Channel::Final, kResidualRow);
    // Every command that calls this has checked the recount beforehand.
    if (const auto recount = Recounted(kResidualRow)) {
        totals_[IndexOf(Channel::Final)] = *recount;
    }
}

// A flag above 0 also writes the residual Z and A into the residual row; 0 only redraws the two
// differences.
void Channels::ShowDiff(int flag) {
    const Totals& initial = totals(Channel::Initial);
    const Totals& final = totals(Channel::Final);
    if (flag > 0) {
        // Every command that calls this has checked the residual beforehand.
        if (const auto residual = Residual(initial, final)) {
            fields_.SetText({Channel::Final, Column::Z, kResidualRow}, PlainIntText(residual->Z));
            fields_.SetText({Channel::Final, Column::A, kResidualRow}, PlainIntText(residual->A));
        }
    }
    // Initial minus final, so it is positive when the initial channel is heavier; the energy box
    // shows the same difference multiplied by kMevPerU.
    const double difference = initial.mass - final.mass;
    fields_.SetDifference(Difference::Mass,
                          DifferenceText(Difference::Mass, difference, nDecimal_));
    fields_.SetDifference(Difference::Energy,
                          DifferenceText(Difference::Energy, difference * kMevPerU, nDecimal_));
}

std::string DifferenceText(Difference box, double value, std::int16_t decimals) {
    // The mass box uses 4 integer positions and the energy box 7, both with the same count of
    // decimals.
    const std::int16_t integers = box == Difference::Mass ? kMassDiffIntegers : kEnergyDiffIntegers;
    return std::string(TrimBlanks(Num2Field(value, integers, decimals, 0, 0)));
}

// Totals go to zero and every row of both channels reopens; nDecimal_ keeps its value.
void Channels::ClearAll() {
    totals_ = {};
    for (const Channel channel : kChannels) {
        for (int row = 0; row < RowCount(channel); ++row) {
            ClearRow(channel, row);
        }
    }
    fields_.SetDifference(Difference::Mass, "");
    fields_.SetDifference(Difference::Energy, "");
}

void Channels::ClearRow(Channel channel, int row) {
    fields_.SetText({channel, Column::Z, row}, "");
    fields_.SetText({channel, Column::A, row}, "");
    if (HasColumn(channel, Column::Num)) {
        // An open row's particle count starts at "1".
        fields_.SetText({channel, Column::Num, row}, "1");
    }
    fields_.SetText({channel, Column::Mass, row}, "");
    fields_.SetCaption({channel, Column::Name, row}, "");
    Rows(channel)[static_cast<std::size_t>(row)].reset();
    ShowRowState(channel, row);
}

void Channels::ShowRowState(Channel channel, int row) {
    const RowLook& look = Row(channel, row) ? kCommittedRow : kOpenRow;
    fields_.SetCaption({channel, Column::Set, row}, look.caption);
    fields_.SetBackground({channel, Column::Set, row}, look.background);
    fields_.SetEnabled({channel, Column::Detail, row}, look.detailEnabled);
}

void Channels::ShowRowMass(Channel channel, int row, const NuclideRecord& nucleus) {
    const Cell massBox{channel, Column::Mass, row};
    // Set to black first so that a box last shown in red for an estimate returns to black.
    fields_.SetTextColor(massBox, kBlack);
    fields_.SetText(massBox, Num2Field(MassOf(nucleus), kRowMassIntegers, kRowMassDecimals, 0, 0));
    if (nucleus.flags[kMassSlot] == ValueFlag::Estimated) {
        fields_.SetTextColor(massBox, kEstimatedRed);
    }
}

void Channels::cmdUp_Click() {
    // The limit is kMaxDecimals = 32767 - 7 - 1 = 32759, so the energy field's width of 7 + 32759
    // + 1 stays at 32767.
    if (nDecimal_ >= kMaxDecimals) {
        return;
    }
    ++nDecimal_;
    // Only the differences are redrawn; the residual boxes keep their text.
    ShowDiff(0);
}

void Channels::cmdDown_Click() {
    // Formatting needs a count of 0 or more.
    if (nDecimal_ <= 0) {
        return;
    }
    --nDecimal_;
    ShowDiff(0);
}

}  // namespace nuk
