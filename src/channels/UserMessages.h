#pragma once
// How the core speaks to the user without knowing the window toolkit: modal
// message boxes with one OK button, and ending the program after a fatal
// message. The windows implement it with Qt; the tests with a recorder.

#include <string>

namespace nuk {

enum class MessageIcon { None, Exclamation };

class UserMessages {
public:
    virtual ~UserMessages() = default;

    // Shows a modal box and returns once the user has pressed OK. A line
    // break in the text is "\r\n".
    virtual void ShowMessage(const std::string& text, const std::string& title,
                             MessageIcon icon) = 0;

    // Ends the program at once: no further events, prompts or windows. A
    // caller that gets control back (a test) must still leave everything as
    // it was and report failure.
    virtual void EndProgram() = 0;
};

}  // namespace nuk
