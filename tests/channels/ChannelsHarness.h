#pragma once
// Drives the calculator the way a user does: typing into fields by control
// name and clicking buttons, against the shipped mass table.

#include <string>

#include "FakeMainWindow.h"
#include "channels/Channels.h"
#include "support/TestSupport.h"

namespace nuk::test {

class ChannelsHarness {
public:
    ChannelsHarness() { channels.Load(); }

    // "txtZinit(0)=C" types; "click cmdSetinit(0)", "click cmdUp",
    // "click cmdDown", "click cmdClear" press.
    void Do(const std::string& action) {
        if (action.rfind("click ", 0) == 0) {
            Click(action.substr(6));
            return;
        }
        const auto eq = action.find('=');
        window.Type(action.substr(0, eq), action.substr(eq + 1));
    }

    void Click(const std::string& control) {
        if (control == "cmdUp") {
            channels.cmdUp_Click();
        } else if (control == "cmdDown") {
            channels.cmdDown_Click();
        } else if (control == "cmdClear") {
            channels.ClearAll();
        } else {
            const int index = control[control.find('(') + 1] - '0';
            if (control.rfind("cmdSetinit", 0) == 0) {
                channels.cmdSetinit_Click(index);
            } else {
                channels.cmdSetfinal_Click(index);
            }
        }
    }

    FakeMainWindow window;
    RecordingMessages messages;
    MassTable table{ExecutableFolder()};
    Channels channels{window, table, messages};
};

}  // namespace nuk::test
