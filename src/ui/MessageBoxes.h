#pragma once
// The core's messages as modal Qt message boxes with one OK button.

#include "channels/UserMessages.h"
#include "ui/ProgramEnd.h"

namespace nuk {

class MessageBoxes : public UserMessages {
public:
    // end: what EndProgram does once its message has been shown.
    explicit MessageBoxes(ProgramEnd end);

    void ShowMessage(const std::string& text, const std::string& title, MessageIcon icon) override;
    void EndProgram() override;

private:
    ProgramEnd end_;
};

}  // namespace nuk
