#include "channels/Channels.h"

#include <limits>
#include <optional>
#include <stdexcept>
#include <string>

#include "channels/CheckedInt16.h"
#include "channels/Lookups.h"
#include "format/NumberFormat.h"
#include "format/TextConversions.h"
#include "format/TextHelpers.h"

namespace nuk {

namespace {

const char* const kInputErrorTitle = "** Input Error **";
const char* const kZIsNull = "Z is NULL value !!";
const char* const kNegative = "Z is NEGATIVE ?? / A is ZERO or NEGATIVE ??";
const char* const kNoParticles = "Number of particles is ZERO or Negative !!";
const char* const kResidualNegative = "residual Z or A being Negative !!";
const char* const kResetCaption = "reset";
const char* const kSetCaption = "set";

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

constexpr std::size_t kMassSlot = static_cast<std::size_t>(Slot::AtomicMass);

std::string OutOfRange(const char* what) {
    return std::string(what) + " is out of the range -32768..32767 !!";
}

}  // namespace

// What a set command has read from its row, after the checks that every
// command runs, commit or reset.
struct Channels::RowInput {
    std::int16_t Z = 0;
    std::int16_t A = 0;
    std::int16_t N = 1;  // number of particles; 1 in the initial channel
};

Channels::Channels(MainWindowFields& fields, const MassTable& table, UserMessages& messages)
    : fields_(fields), table_(table), messages_(messages) {}

void Channels::Load() {
    ClearAll();
    nDecimal_ = kStartDecimals;
}

const CommittedRow& Channels::InitialRow(int index) const {
    return initialRows_.at(index);
}
const CommittedRow& Channels::FinalRow(int index) const {
    return finalRows_.at(index);
}

void Channels::InputError(const std::string& text) {
    messages_.ShowMessage(text, kInputErrorTitle, MessageIcon::Exclamation);
}

std::optional<std::int16_t> Channels::Checked(std::optional<std::int16_t> value, const char* what) {
    if (!value) {
        InputError(OutOfRange(what));
    }
    return value;
}

bool Channels::IsCommitted(RowButton setButton, int index) const {
    return fields_.Caption(setButton, index) == kResetCaption;
}

std::optional<Channels::RowInput> Channels::ReadRow(TextField zField, TextField aField,
                                                    std::optional<TextField> numField, int index) {
    // Every box is read and rounded first: one out of range ends the command
    // before the notation step may rewrite a box.
    RowInput input;
    const auto z = Checked(RoundToInt16(ReadNumber(fields_.Text(zField, index))), "Z");
    if (!z) {
        return std::nullopt;
    }
    const auto a = Checked(RoundToInt16(ReadNumber(fields_.Text(aField, index))), "A");
    if (!a) {
        return std::nullopt;
    }
    if (numField) {
        const auto n = Checked(RoundToInt16(ReadNumber(fields_.Text(*numField, index))),
                               "Number of particles");
        if (!n) {
            return std::nullopt;
        }
        input.N = *n;
    }
    input.Z = *z;
    input.A = *a;

    const std::string zText = fields_.Text(zField, index);
    if (zText.empty()) {
        InputError(kZIsNull);
        return std::nullopt;
    }
    if (!IsNumeric(zText)) {
        const Ele2ZAResult notation = Ele2ZA(zText, messages_);
        if (!notation.blFound) {
            return std::nullopt;
        }
        input.Z = notation.nz;
        fields_.SetText(zField, index, SignedText(input.Z));
        if (notation.ma > 0) {
            input.A = notation.ma;
            fields_.SetText(aField, index, SignedText(input.A));
        }
    }
    if (input.Z < 0 || input.A < 1) {
        InputError(kNegative);
        return std::nullopt;
    }
    return input;
}

bool Channels::ResidualInRange(const ChannelSums& sums) {
    return Checked(CheckedSub(sums.SumZinit, sums.SumZfinal), "Residual Z") &&
           Checked(CheckedSub(sums.SumAinit, sums.SumAfinal), "Residual A");
}

std::optional<ChannelSums> Channels::Recounted(int leaveOut) {
    ChannelSums sums = sums_;
    sums.SumZfinal = 0;
    sums.SumAfinal = 0;
    sums.SumMassfinal = 0.0;
    for (int r = 0; r < kResidualRow; ++r) {
        if (r == leaveOut || !IsCommitted(RowButton::Setfinal, r)) {
            continue;
        }
        const CommittedRow& row = finalRows_[r];
        const auto nz =
            Checked(CheckedMul(row.multiplicity, row.nucleus.Z), "Number of particles times Z");
        if (!nz) {
            return std::nullopt;
        }
        const auto z = Checked(CheckedAdd(sums.SumZfinal, *nz), "Sum of Z");
        if (!z) {
            return std::nullopt;
        }
        const auto na =
            Checked(CheckedMul(row.multiplicity, row.nucleus.A), "Number of particles times A");
        if (!na) {
            return std::nullopt;
        }
        const auto a = Checked(CheckedAdd(sums.SumAfinal, *na), "Sum of A");
        if (!a) {
            return std::nullopt;
        }
        sums.SumZfinal = *z;
        sums.SumAfinal = *a;
        sums.SumMassfinal += static_cast<double>(row.multiplicity) * row.nucleus.values[kMassSlot];
    }
    return sums;
}

void Channels::ShowRowMass(TextField massField, int index, const NuclideRecord& nucleus) {
    fields_.SetTextColor(massField, index, kBlack);
    fields_.SetText(massField, index,
                    Num2Field(nucleus.values[kMassSlot], kRowMassIntegers, kRowMassDecimals, 0, 0));
    if (nucleus.flags[kMassSlot] == ValueFlag::Estimated) {
        fields_.SetTextColor(massField, index, kEstimatedRed);
    }
}

void Channels::MarkRow(RowButton setButton, RowButton detailButton, int index, bool committed) {
    fields_.SetCaption(setButton, index, committed ? kResetCaption : kSetCaption);
    fields_.SetBackground(setButton, index, committed ? kCommittedRowOrange : kOpenRowBlue);
    fields_.SetEnabled(detailButton, index, committed);
}

void Channels::cmdSetinit_Click(int index) {
    const auto input = ReadRow(TextField::Zinit, TextField::Ainit, std::nullopt, index);
    if (!input) {
        return;
    }
    if (IsCommitted(RowButton::Setinit, index)) {
        ResetInitial(index);
    } else {
        CommitInitial(index, *input);
    }
}

void Channels::CommitInitial(int index, const RowInput& input) {
    NuclideRecord nucleus;
    if (!FindNucleus(table_, input.A, input.Z, nucleus, messages_)) {
        return;
    }
    ChannelSums next = sums_;
    const auto z = Checked(CheckedAdd(next.SumZinit, input.Z), "Sum of Z");
    const auto a = z ? Checked(CheckedAdd(next.SumAinit, input.A), "Sum of A") : std::nullopt;
    if (!a) {
        return;
    }
    next.SumZinit = *z;
    next.SumAinit = *a;
    next.SumMassinit += nucleus.values[kMassSlot];
    if (!ResidualInRange(next)) {
        return;
    }

    nucleus.Z = input.Z;
    nucleus.A = input.A;
    initialRows_[index] = CommittedRow{nucleus, 1};
    fields_.SetCaption(NameLabel::Nameinit, index, nucleus.name);
    ShowRowMass(TextField::Avalinit, index, nucleus);
    MarkRow(RowButton::Setinit, RowButton::Detinit, index, true);
    sums_ = next;
    ShowDiff(1);
}

void Channels::ResetInitial(int index) {
    // The sums lose what the row was committed with, whatever its boxes
    // hold by now.
    const NuclideRecord& committed = initialRows_[index].nucleus;
    ChannelSums next = sums_;
    const auto z = Checked(CheckedSub(next.SumZinit, committed.Z), "Sum of Z");
    const auto a = z ? Checked(CheckedSub(next.SumAinit, committed.A), "Sum of A") : std::nullopt;
    if (!a) {
        return;
    }
    next.SumZinit = *z;
    next.SumAinit = *a;
    next.SumMassinit -= committed.values[kMassSlot];
    const auto recount = Recounted(kResidualRow);
    if (!recount) {
        return;
    }
    next.SumZfinal = recount->SumZfinal;
    next.SumAfinal = recount->SumAfinal;
    next.SumMassfinal = recount->SumMassfinal;
    if (!ResidualInRange(next)) {
        return;
    }

    fields_.SetText(TextField::Zinit, index, "");
    fields_.SetText(TextField::Ainit, index, "");
    fields_.SetText(TextField::Avalinit, index, "");
    fields_.SetCaption(NameLabel::Nameinit, index, "");
    MarkRow(RowButton::Setinit, RowButton::Detinit, index, false);
    sums_.SumZinit = next.SumZinit;
    sums_.SumAinit = next.SumAinit;
    sums_.SumMassinit = next.SumMassinit;
    ResetResidual();
    ShowDiff(1);
    fields_.SetFocus(TextField::Zinit, index);
}

void Channels::cmdSetfinal_Click(int index) {
    const auto input = ReadRow(TextField::Zfinal, TextField::Afinal, TextField::Num, index);
    if (!input) {
        return;
    }
    if (IsCommitted(RowButton::Setfinal, index)) {
        ResetFinal(index);
    } else {
        CommitFinal(index, *input);
    }
}

void Channels::CommitFinal(int index, const RowInput& input) {
    if (input.N < 1) {
        InputError(kNoParticles);
        return;
    }
    const auto residualZ = Checked(CheckedSub(sums_.SumZinit, sums_.SumZfinal), "Residual Z");
    const auto residualA = residualZ
                               ? Checked(CheckedSub(sums_.SumAinit, sums_.SumAfinal), "Residual A")
                               : std::nullopt;
    const auto nz = residualA ? Checked(CheckedMul(input.N, input.Z), "Number of particles times Z")
                              : std::nullopt;
    const auto na =
        nz ? Checked(CheckedMul(input.N, input.A), "Number of particles times A") : std::nullopt;
    if (!na) {
        return;
    }
    if (*residualZ < *nz || *residualA < *na) {
        InputError(kResidualNegative);
        return;
    }

    NuclideRecord nucleus;
    if (!FindNucleus(table_, input.A, input.Z, nucleus, messages_)) {
        return;
    }
    ChannelSums next = sums_;
    const auto z = Checked(CheckedAdd(next.SumZfinal, *nz), "Sum of Z");
    const auto a = z ? Checked(CheckedAdd(next.SumAfinal, *na), "Sum of A") : std::nullopt;
    if (!a) {
        return;
    }
    next.SumZfinal = *z;
    next.SumAfinal = *a;
    next.SumMassfinal += static_cast<double>(input.N) * nucleus.values[kMassSlot];
    if (!ResidualInRange(next)) {
        return;
    }

    nucleus.Z = input.Z;
    nucleus.A = input.A;
    finalRows_[index] = CommittedRow{nucleus, input.N};
    fields_.SetCaption(NameLabel::Namefinal, index, nucleus.name);
    ShowRowMass(TextField::Avalfinal, index, nucleus);
    MarkRow(RowButton::Setfinal, RowButton::Detfinal, index, true);
    sums_ = next;
    // The residual row keeps the Z and A with which it was just committed.
    ShowDiff(index == kResidualRow ? 0 : 1);
}

void Channels::ResetFinal(int index) {
    // The row reopens before the recount, so the recount leaves it out.
    auto recount = Recounted(index);
    if (!recount || !ResidualInRange(*recount)) {
        return;
    }

    fields_.SetText(TextField::Zfinal, index, "");
    fields_.SetText(TextField::Afinal, index, "");
    fields_.SetText(TextField::Num, index, "1");
    fields_.SetText(TextField::Avalfinal, index, "");
    fields_.SetCaption(NameLabel::Namefinal, index, "");
    MarkRow(RowButton::Setfinal, RowButton::Detfinal, index, false);
    ResetResidual();
    ShowDiff(1);
    fields_.SetFocus(TextField::Zfinal, index);
}

void Channels::ResetResidual() {
    fields_.SetText(TextField::Avalfinal, kResidualRow, "");
    fields_.SetCaption(NameLabel::Namefinal, kResidualRow, "");
    MarkRow(RowButton::Setfinal, RowButton::Detfinal, kResidualRow, false);
    // Every command that calls this has checked the recount beforehand.
    if (const auto recount = Recounted(kResidualRow)) {
        sums_ = *recount;
    }
}

void Channels::ShowDiff(int flag) {
    if (flag > 0) {
        const auto residualZ = CheckedSub(sums_.SumZinit, sums_.SumZfinal);
        const auto residualA = CheckedSub(sums_.SumAinit, sums_.SumAfinal);
        // Every command that calls this has checked the residual beforehand.
        if (residualZ && residualA) {
            fields_.SetText(TextField::Zfinal, kResidualRow, PlainIntText(*residualZ));
            fields_.SetText(TextField::Afinal, kResidualRow, PlainIntText(*residualA));
        }
    }
    const double difference = sums_.SumMassinit - sums_.SumMassfinal;
    fields_.SetText(
        TextField::Adiff, 0,
        std::string(TrimBlanks(Num2Field(difference, kMassDiffIntegers, nDecimal_, 0, 0))));
    fields_.SetText(TextField::Ediff, 0,
                    std::string(TrimBlanks(
                        Num2Field(difference * kMevPerU, kEnergyDiffIntegers, nDecimal_, 0, 0))));
}

void Channels::ClearAll() {
    sums_ = ChannelSums{};
    for (int i = 0; i < kInitialRows; ++i) {
        fields_.SetText(TextField::Zinit, i, "");
        fields_.SetText(TextField::Ainit, i, "");
        fields_.SetText(TextField::Avalinit, i, "");
        fields_.SetCaption(NameLabel::Nameinit, i, "");
        MarkRow(RowButton::Setinit, RowButton::Detinit, i, false);
    }
    for (int i = 0; i < kFinalRows; ++i) {
        fields_.SetText(TextField::Zfinal, i, "");
        fields_.SetText(TextField::Afinal, i, "");
        fields_.SetText(TextField::Num, i, "1");
        fields_.SetText(TextField::Avalfinal, i, "");
        fields_.SetCaption(NameLabel::Namefinal, i, "");
        MarkRow(RowButton::Setfinal, RowButton::Detfinal, i, false);
    }
    fields_.SetText(TextField::Adiff, 0, "");
    fields_.SetText(TextField::Ediff, 0, "");
}

void Channels::cmdUp_Click() {
    if (nDecimal_ >= kMaxDecimals) {
        return;
    }
    ++nDecimal_;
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
