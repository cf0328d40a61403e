#pragma once

#include <string>

#include "ame/Table.h"

namespace nuk::data {

enum class PathShown {
    Whole,    // as given: the command line names the file the user gave
    FileName  // the window names the file beside it, MassTable.dat
};

// "<file>, line 12: <why>"; "<file>: <why>" for a fault of the whole file,
// and "<why>" alone for one tied to no file.
std::string LoadErrorText(const ame::LoadError& error, PathShown shown = PathShown::Whole);

}  // namespace nuk::data
