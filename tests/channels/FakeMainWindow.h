#pragma once
// The main window's fields in memory, each control under the name that the
// real window gives it ("txtZinit(0)", "cmdSetfinal(4)", "txtAdiff"). Reading
// this class and its tests is the quickest way to see what the calculator
// does to the window.
//
// It is strict: a name that the window does not have, or a control of the
// wrong kind (the colour of a label, the text of a button typed into), throws
// std::out_of_range, so a misspelt expectation cannot pass.

#include <map>
#include <string>
#include <vector>

#include "channels/MainWindowFields.h"

namespace nuk::test {

// The control's name, or std::out_of_range for a cell that the window has
// not (a row out of range, a number of particles in the initial channel).
std::string ControlName(Cell cell);
std::string ControlName(Difference box);

class FakeMainWindow : public MainWindowFields {
public:
    // Every control of the window, with no text and no colour yet.
    FakeMainWindow();

    std::string Text(Cell cell) const override;
    void SetText(Cell cell, const std::string& text) override;
    void SetTextColor(Cell cell, Rgb color) override;
    void SetFocus(Cell cell) override;
    void SetCaption(Cell cell, const std::string& caption) override;
    void SetBackground(Cell cell, Rgb color) override;
    void SetEnabled(Cell cell, bool enabled) override;
    void SetDifference(Difference box, const std::string& text) override;

    // What the user types: the whole text of a text field.
    void Type(const std::string& control, const std::string& text);

    // Text of a field or caption of a label or button, by control name.
    std::string Get(const std::string& control) const;
    Rgb TextColor(const std::string& control) const;   // text fields
    Rgb Background(const std::string& control) const;  // buttons
    bool Enabled(const std::string& control) const;    // buttons
    const std::string& focus() const { return focus_; }

    // Every write, in order: "SetText txtAdiff=0.000000", "SetEnabled cmdDetinit(0)=1", ...
    std::vector<std::string> writes;
    bool logWrites = true;

    bool operator==(const FakeMainWindow& other) const {
        return text_ == other.text_ && color_ == other.color_ && background_ == other.background_ &&
               enabled_ == other.enabled_;
    }

private:
    void Log(std::string write);

    // The known controls are exactly the keys: text_ holds every control
    // (fields, labels and buttons), color_ the text fields, background_ and
    // enabled_ the buttons.
    std::map<std::string, std::string> text_;
    std::map<std::string, Rgb> color_;
    std::map<std::string, Rgb> background_;
    std::map<std::string, bool> enabled_;
    std::string focus_;
};

std::string ColorName(Rgb color);

}  // namespace nuk::test
