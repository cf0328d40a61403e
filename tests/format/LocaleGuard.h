#pragma once
// Fixes the process locale for a test and restores the previous one.

#include <clocale>
#include <locale>
#include <string>

namespace nuk::test {

class LocaleGuard {
public:
    LocaleGuard() : saved_(std::setlocale(LC_ALL, nullptr)), savedGlobal_(std::locale()) {}
    ~LocaleGuard() {
        std::locale::global(savedGlobal_);
        std::setlocale(LC_ALL, saved_.c_str());
    }
    LocaleGuard(const LocaleGuard&) = delete;
    LocaleGuard& operator=(const LocaleGuard&) = delete;

    // Sets both the C and the C++ global locale; false when the locale is
    // not installed.
    bool Use(const char* name) {
        try {
            std::locale::global(std::locale(name));
        } catch (const std::runtime_error&) {
            return false;
        }
        return std::setlocale(LC_ALL, name) != nullptr;
    }

    // Sets the first installed locale whose decimal mark is a comma.
    bool UseDecimalComma() {
        for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE", "fr_FR.UTF-8", "fr_FR.utf8",
                                 "nl_NL.UTF-8", "es_ES.UTF-8", "it_IT.UTF-8"}) {
            if (Use(name) && std::string(std::localeconv()->decimal_point) == ",") {
                return true;
            }
        }
        return false;
    }

private:
    std::string saved_;
    std::locale savedGlobal_;
};

}  // namespace nuk::test
