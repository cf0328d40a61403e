#pragma once
// The main window's fields in memory, each control under the name that the
// real window gives it ("txtZinit(0)", "cmdSetfinal(4)", "txtAdiff"). Reading
// this class and its tests is the quickest way to see what the calculator
// does to the window.

#include <map>
#include <string>
#include <vector>

#include "channels/MainWindowFields.h"

namespace nuk::test {

std::string ControlName(TextField field, int index);
std::string ControlName(NameLabel label, int index);
std::string ControlName(RowButton button, int index);

class FakeMainWindow : public MainWindowFields {
public:
    std::string Text(TextField field, int index) const override;
    void SetText(TextField field, int index, const std::string& text) override;
    void SetTextColor(TextField field, int index, Rgb color) override;
    void SetFocus(TextField field, int index) override;
    void SetCaption(NameLabel label, int index, const std::string& caption) override;
    std::string Caption(RowButton button, int index) const override;
    void SetCaption(RowButton button, int index, const std::string& caption) override;
    void SetBackground(RowButton button, int index, Rgb color) override;
    void SetEnabled(RowButton button, int index, bool enabled) override;

    // What the user types: the whole text of a field.
    void Type(const std::string& control, const std::string& text) { text_[control] = text; }

    // Text of a field or caption of a label or button, by control name.
    std::string Get(const std::string& control) const;
    Rgb TextColor(const std::string& control) const;
    Rgb Background(const std::string& control) const;
    bool Enabled(const std::string& control) const;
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

    std::map<std::string, std::string> text_;  // fields, labels and buttons alike
    std::map<std::string, Rgb> color_;
    std::map<std::string, Rgb> background_;
    std::map<std::string, bool> enabled_;
    std::string focus_;
};

std::string ColorName(Rgb color);

}  // namespace nuk::test
