/*
 * Keeps the main window's controls in name-keyed maps and implements the MainWindowFields calls on
 * them. ControlName builds each name from a stem, a channel suffix and a row, and the constructor
 * registers every control that scheme allows. Each accessor looks the name up in the map for that
 * kind of control, so a wrong kind or a missing name throws std::out_of_range. Each interface
 * write is appended to writes while logWrites is set.
 */
#include "FakeMainWindow.h"

#include <array>
#include <stdexcept>

namespace nuk::test {

namespace {

const char* StemOf(Column column) {
    switch (column) {
        case Column::Z:
            return "txtZ";
        case Column::A:
            return "txtA";
        case Column::Num:
            return "txtNum";
        case Column::Set:
            return "cmdSet";
        case Column::Name:
            return "lblName";
        case Column::Mass:
            return "txtAval";
        case Column::Detail:
            return "cmdDet";
    }
    // Reached only for a Column value outside the enumerators listed.
    throw std::out_of_range("no such column");
}

constexpr std::array kColumns = {Column::Z,    Column::A,    Column::Num,   Column::Set,
                                 Column::Name, Column::Mass, Column::Detail};
constexpr std::array kChannels = {Channel::Initial, Channel::Final};

// Returns a reference into the map, so setters assign through it; which map is passed decides the
// kind of control the name must be.
template <class Map>
auto& Known(Map& map, const std::string& control, const char* kind) {
    const auto it = map.find(control);
    if (it == map.end()) {
        throw std::out_of_range("the window has no " + std::string(kind) + " named \"" + control +
                                "\"");
    }
    return it->second;
}

}  // namespace

// Cell{Final, Set, 4} gives "cmdSetfinal(4)" and Cell{Final, Num, 4} gives "txtNum(4)"; a cell the
// window lacks throws before any name is built.
std::string ControlName(Cell cell) {
    if (!HasColumn(cell.channel, cell.column) || cell.row < 0 ||
        cell.row >= RowCount(cell.channel)) {
        throw std::out_of_range("the window has no such row control");
    }
    // The number of particles exists in the final channel only and carries
    // no channel suffix.
    const std::string channel = cell.column == Column::Num         ? ""
                                : cell.channel == Channel::Initial ? "init"
                                                                   : "final";
    return StemOf(cell.column) + channel + "(" + std::to_string(cell.row) + ")";
}

std::string ControlName(Difference box) {
    return box == Difference::Mass ? "txtAdiff" : "txtEdiff";
}

// Known colours get a word so that logged writes read plainly; any other colour falls back to
// "rgb(r,g,b)".
std::string ColorName(Rgb color) {
    if (color == kBlack)
        return "black";
    if (color == kEstimatedRed)
        return "red";
    if (color == kOpenRowBlue)
        return "blue";
    if (color == kCommittedRowOrange)
        return "orange";
    return "rgb(" + std::to_string(color.r) + "," + std::to_string(color.g) + "," +
           std::to_string(color.b) + ")";
}

// text_ gets every control, so labels in the Name column live only there. Text fields also get
// black in color_, and buttons a default Rgb background and an enabled state. The two difference
// boxes are text fields without a Cell.
FakeMainWindow::FakeMainWindow() {
    for (const Channel channel : kChannels) {
        for (const Column column : kColumns) {
            if (!HasColumn(channel, column)) {
                continue;
            }
            for (int row = 0; row < RowCount(channel); ++row) {
                const std::string name = ControlName(Cell{channel, column, row});
                text_[name] = "";
                if (IsTextField(column)) {
                    color_[name] = kBlack;
                } else if (IsButton(column)) {
                    background_[name] = Rgb{};
                    enabled_[name] = true;
                }
            }
        }
    }
    for (const Difference box : {Difference::Mass, Difference::Energy}) {
        text_[ControlName(box)] = "";
        color_[ControlName(box)] = kBlack;
    }
}

void FakeMainWindow::Log(std::string write) {
    if (logWrites) {
        writes.push_back(std::move(write));
    }
}

// Checking color_ rather than text_ makes reading a label or button by Cell throw, though text_
// holds them.
std::string FakeMainWindow::Text(Cell cell) const {
    const std::string name = ControlName(cell);
    Known(color_, name, "text field");
    return Get(name);
}

void FakeMainWindow::SetText(Cell cell, const std::string& text) {
    const std::string name = ControlName(cell);
    Known(color_, name, "text field");
    text_[name] = text;
    Log("SetText " + name + "=" + text);
}

void FakeMainWindow::SetTextColor(Cell cell, Rgb color) {
    const std::string name = ControlName(cell);
    Known(color_, name, "text field") = color;
    Log("SetTextColor " + name + "=" + ColorName(color));
}

void FakeMainWindow::SetFocus(Cell cell) {
    const std::string name = ControlName(cell);
    Known(color_, name, "text field");
    focus_ = name;
    Log("SetFocus " + focus_);
}

// The kind check comes first, so a text field is refused by name; ControlName still throws for a
// cell the window lacks.
void FakeMainWindow::SetCaption(Cell cell, const std::string& caption) {
    if (cell.column != Column::Name && !IsButton(cell.column)) {
        throw std::out_of_range("a text field has no caption: " + ControlName(cell));
    }
    const std::string name = ControlName(cell);
    Known(text_, name, "label or button") = caption;
    Log("SetCaption " + name + "=" + caption);
}

void FakeMainWindow::SetBackground(Cell cell, Rgb color) {
    const std::string name = ControlName(cell);
    Known(background_, name, "button") = color;
    Log("SetBackground " + name + "=" + ColorName(color));
}

void FakeMainWindow::SetEnabled(Cell cell, bool enabled) {
    const std::string name = ControlName(cell);
    Known(enabled_, name, "button") = enabled;
    Log("SetEnabled " + name + "=" + (enabled ? "1" : "0"));
}

// No lookup is needed, since ControlName(box) yields only the two names the constructor
// registered.
void FakeMainWindow::SetDifference(Difference box, const std::string& text) {
    const std::string name = ControlName(box);
    text_[name] = text;
    Log("SetText " + name + "=" + text);
}

// Takes a raw control name, so it also reaches the difference boxes. It is not logged, so writes
// records only what the calculator does.
void FakeMainWindow::Type(const std::string& control, const std::string& text) {
    Known(color_, control, "text field");
    text_[control] = text;
}

// Reads text_, which holds every control, so it serves fields, labels and buttons alike.
std::string FakeMainWindow::Get(const std::string& control) const {
    return Known(text_, control, "control");
}

Rgb FakeMainWindow::TextColor(const std::string& control) const {
    return Known(color_, control, "text field");
}

Rgb FakeMainWindow::Background(const std::string& control) const {
    return Known(background_, control, "button");
}

bool FakeMainWindow::Enabled(const std::string& control) const {
    return Known(enabled_, control, "button");
}

}  // namespace nuk::test
