#include "FakeMainWindow.h"

namespace nuk::test {

namespace {

std::string Indexed(const char* name, int index) {
    return std::string(name) + "(" + std::to_string(index) + ")";
}

}  // namespace

std::string ControlName(TextField field, int index) {
    switch (field) {
        case TextField::Zinit:
            return Indexed("txtZinit", index);
        case TextField::Ainit:
            return Indexed("txtAinit", index);
        case TextField::Avalinit:
            return Indexed("txtAvalinit", index);
        case TextField::Zfinal:
            return Indexed("txtZfinal", index);
        case TextField::Afinal:
            return Indexed("txtAfinal", index);
        case TextField::Num:
            return Indexed("txtNum", index);
        case TextField::Avalfinal:
            return Indexed("txtAvalfinal", index);
        case TextField::Adiff:
            return "txtAdiff";
        case TextField::Ediff:
            return "txtEdiff";
    }
    return "?";
}

std::string ControlName(NameLabel label, int index) {
    return Indexed(label == NameLabel::Nameinit ? "lblNameinit" : "lblNamefinal", index);
}

std::string ControlName(RowButton button, int index) {
    switch (button) {
        case RowButton::Setinit:
            return Indexed("cmdSetinit", index);
        case RowButton::Detinit:
            return Indexed("cmdDetinit", index);
        case RowButton::Setfinal:
            return Indexed("cmdSetfinal", index);
        case RowButton::Detfinal:
            return Indexed("cmdDetfinal", index);
    }
    return "?";
}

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

void FakeMainWindow::Log(std::string write) {
    if (logWrites) {
        writes.push_back(std::move(write));
    }
}

std::string FakeMainWindow::Text(TextField field, int index) const {
    return Get(ControlName(field, index));
}

void FakeMainWindow::SetText(TextField field, int index, const std::string& text) {
    const std::string name = ControlName(field, index);
    text_[name] = text;
    Log("SetText " + name + "=" + text);
}

void FakeMainWindow::SetTextColor(TextField field, int index, Rgb color) {
    const std::string name = ControlName(field, index);
    color_[name] = color;
    Log("SetTextColor " + name + "=" + ColorName(color));
}

void FakeMainWindow::SetFocus(TextField field, int index) {
    focus_ = ControlName(field, index);
    Log("SetFocus " + focus_);
}

void FakeMainWindow::SetCaption(NameLabel label, int index, const std::string& caption) {
    const std::string name = ControlName(label, index);
    text_[name] = caption;
    Log("SetCaption " + name + "=" + caption);
}

std::string FakeMainWindow::Caption(RowButton button, int index) const {
    return Get(ControlName(button, index));
}

void FakeMainWindow::SetCaption(RowButton button, int index, const std::string& caption) {
    const std::string name = ControlName(button, index);
    text_[name] = caption;
    Log("SetCaption " + name + "=" + caption);
}

void FakeMainWindow::SetBackground(RowButton button, int index, Rgb color) {
    const std::string name = ControlName(button, index);
    background_[name] = color;
    Log("SetBackground " + name + "=" + ColorName(color));
}

void FakeMainWindow::SetEnabled(RowButton button, int index, bool enabled) {
    const std::string name = ControlName(button, index);
    enabled_[name] = enabled;
    Log("SetEnabled " + name + "=" + (enabled ? "1" : "0"));
}

std::string FakeMainWindow::Get(const std::string& control) const {
    const auto it = text_.find(control);
    return it == text_.end() ? std::string() : it->second;
}

Rgb FakeMainWindow::TextColor(const std::string& control) const {
    const auto it = color_.find(control);
    return it == color_.end() ? kBlack : it->second;
}

Rgb FakeMainWindow::Background(const std::string& control) const {
    const auto it = background_.find(control);
    return it == background_.end() ? Rgb{} : it->second;
}

bool FakeMainWindow::Enabled(const std::string& control) const {
    const auto it = enabled_.find(control);
    return it != enabled_.end() && it->second;
}

}  // namespace nuk::test
