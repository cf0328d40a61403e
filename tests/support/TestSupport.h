#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "channels/UserMessages.h"

namespace nuk::test {

struct ShownMessage {
    std::string text;
    std::string title;
    MessageIcon icon = MessageIcon::None;
    bool operator==(const ShownMessage&) const = default;
};

// Records every message box instead of showing it, and whether the program
// was told to end.
class RecordingMessages : public UserMessages {
public:
    void ShowMessage(const std::string& text, const std::string& title, MessageIcon icon) override {
        shown.push_back({text, title, icon});
    }
    void EndProgram() override { ++endRequests; }

    std::vector<ShownMessage> shown;
    int endRequests = 0;
};

// Folder of the running test program, where the build puts MassTable.dat.
std::filesystem::path ExecutableFolder();

// A fresh, empty folder under the system's temporary folder, removed with
// the object.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // Writes a file into the folder and returns its path.
    std::filesystem::path Write(const std::string& name, const std::string& contents) const;

private:
    std::filesystem::path path_;
};

}  // namespace nuk::test
