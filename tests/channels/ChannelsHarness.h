#pragma once
// Drives the calculator the way a user does: typing into fields by control
// name and clicking buttons, against the shipped mass table.

#include <stdexcept>
#include <string>

#include "FakeMainWindow.h"
#include "channels/Channels.h"
#include "support/TestSupport.h"

namespace nuk::test {

class ChannelsHarness {
public:
    ChannelsHarness() { channels.Load(); }

    // "txtZinit(0)=C" types; "click cmdSetinit(0)", "click cmdUp",
    // "click cmdDown", "click cmdClear" press. Anything else throws
    // std::invalid_argument (or std::out_of_range from the window).
    void Do(const std::string& action) {
        if (action.rfind("click ", 0) == 0) {
            Click(action.substr(6));
            return;
        }
        const auto eq = action.find('=');
        if (eq == std::string::npos) {
            throw std::invalid_argument("neither a click nor typing: \"" + action + "\"");
        }
        window.Type(action.substr(0, eq), action.substr(eq + 1));
    }

    void Click(const std::string& control) {
        if (control == "cmdUp") {
            channels.cmdUp_Click();
        } else if (control == "cmdDown") {
            channels.cmdDown_Click();
        } else if (control == "cmdClear") {
            channels.ClearAll();
        } else if (const int row = SetButtonRow(control, Channel::Initial); row >= 0) {
            channels.cmdSetinit_Click(row);
        } else if (const int row = SetButtonRow(control, Channel::Final); row >= 0) {
            channels.cmdSetfinal_Click(row);
        } else {
            throw std::invalid_argument("the window has no button named \"" + control + "\"");
        }
    }

    FakeMainWindow window;
    RecordingMessages messages;
    MassTable table{ExecutableFolder()};
    Channels channels{window, table, messages};

private:
    // The row of the channel's set button with that name, or -1.
    static int SetButtonRow(const std::string& control, Channel channel) {
        for (int row = 0; row < RowCount(channel); ++row) {
            if (control == ControlName(Cell{channel, Column::Set, row})) {
                return row;
            }
        }
        return -1;
    }
};

}  // namespace nuk::test
