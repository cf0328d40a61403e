#pragma once
// The fields of the main window as the channel logic sees them. The Qt main
// window implements this over its real controls; the tests implement it in
// memory. Every control of a channel row is an array indexed by the row:
// 0..2 in the initial channel, 0..4 in the final channel (4 = residual).

#include <cstdint>
#include <string>

namespace nuk {

enum class TextField {
    Zinit,      // entry: Z or a notation, initial rows
    Ainit,      // entry: A, initial rows
    Avalinit,   // output: atomic mass, initial rows
    Zfinal,     // entry: Z or a notation, final rows
    Afinal,     // entry: A, final rows
    Num,        // entry: number of particles, final rows
    Avalfinal,  // output: atomic mass of one particle, final rows
    Adiff,      // output: mass difference in u (index 0 only)
    Ediff,      // output: energy difference in MeV (index 0 only)
};

enum class NameLabel { Nameinit, Namefinal };

enum class RowButton { Setinit, Detinit, Setfinal, Detfinal };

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

    virtual std::string Text(TextField field, int index) const = 0;
    virtual void SetText(TextField field, int index, const std::string& text) = 0;
    virtual void SetTextColor(TextField field, int index, Rgb color) = 0;
    virtual void SetFocus(TextField field, int index) = 0;

    virtual void SetCaption(NameLabel label, int index, const std::string& caption) = 0;

    virtual std::string Caption(RowButton button, int index) const = 0;
    virtual void SetCaption(RowButton button, int index, const std::string& caption) = 0;
    virtual void SetBackground(RowButton button, int index, Rgb color) = 0;
    virtual void SetEnabled(RowButton button, int index, bool enabled) = 0;
};

}  // namespace nuk
