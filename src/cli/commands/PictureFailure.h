#pragma once

#include <string>

#include "plot/Picture.h"

namespace nuk::cli {

// "cannot write the picture to chart.svg: No space left on device"
std::string CannotWritePictureText(const plot::PlotError& error);

}  // namespace nuk::cli
