#pragma once
// The fields of the main window as the channel logic sees them: one grid of
// row controls for each channel, addressed by channel, column and row, and
// the two difference boxes below. The Qt main window implements this over
// its real controls; the tests implement it in memory. The channel logic
// only writes and reads texts; what a row's state is, it keeps itself.

#include <cstddef>
#include <cstdint>
#include <string>

namespace nuk {

enum class Channel { Initial, Final };

inline constexpr int kChannelCount = 2;
inline constexpr int kInitialRows = 3;
inline constexpr int kFinalRows = 5;
inline constexpr int kResidualRow = 4;  // the final row that offers the residual nucleus
inline constexpr int kMostRows = kFinalRows;

constexpr int RowCount(Channel channel) {
    return channel == Channel::Initial ? kInitialRows : kFinalRows;
}

// The controls of a row, left to right.
enum class Column {
    Z,       // text: Z or a nuclide notation
    A,       // text: A
    Num,     // text: number of particles (final channel only)
    Set,     // button: commits or resets the row
    Name,    // label: element name of the row's nucleus
    Mass,    // text: atomic mass of one particle
    Detail,  // button: opens the detail window of the row's nucleus
};

inline constexpr int kColumnCount = 7;

constexpr std::size_t IndexOf(Channel channel) {
    return static_cast<std::size_t>(channel);
}
constexpr std::size_t IndexOf(Column column) {
    return static_cast<std::size_t>(column);
}

// Whether a row of the channel has the column, and what kind of control it is.
constexpr bool HasColumn(Channel channel, Column column) {
    return column != Column::Num || channel == Channel::Final;
}
constexpr bool IsTextField(Column column) {
    return column == Column::Z || column == Column::A || column == Column::Num ||
           column == Column::Mass;
}
constexpr bool IsButton(Column column) {
    return column == Column::Set || column == Column::Detail;
}

struct Cell {
    Channel channel = Channel::Initial;
    Column column = Column::Z;
    int row = 0;
};

// The two result boxes: the mass difference in u and in MeV.
enum class Difference { Mass, Energy };

struct Rgb {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    bool operator==(const Rgb&) const = default;
};

inline constexpr Rgb kBlack{0, 0, 0};
inline constexpr Rgb kEstimatedRed{255, 0, 0};
inline constexpr Rgb kOpenRowBlue{192, 192, 255};
inline constexpr Rgb kCommittedRowOrange{255, 224, 192};

class MainWindowFields {
public:
    virtual ~MainWindowFields() = default;

    // Text fields (Z, A, Num, Mass).
    virtual std::string Text(Cell cell) const = 0;
    virtual void SetText(Cell cell, const std::string& text) = 0;
    virtual void SetTextColor(Cell cell, Rgb color) = 0;
    virtual void SetFocus(Cell cell) = 0;

    // The name label or a button.
    virtual void SetCaption(Cell cell, const std::string& caption) = 0;

    // Buttons (Set, Detail).
    virtual void SetBackground(Cell cell, Rgb color) = 0;
    virtual void SetEnabled(Cell cell, bool enabled) = 0;

    virtual void SetDifference(Difference box, const std::string& text) = 0;
};

}  // namespace nuk
