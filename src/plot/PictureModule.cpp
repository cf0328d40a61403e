// The pictures module: Chart.h and LinePlot.h behind one exported function,
// for programs that load Qt only when they draw (PictureEntries.h).
#include "plot/Chart.h"
#include "plot/GuiSession.h"
#include "plot/LinePlot.h"
#include "plot/PictureEntries.h"

extern "C" __attribute__((visibility("default"))) const nuk::plot::PictureEntries*
nuk_picture_entries() {
    // The program that loads the module prints only its own messages.
    static const bool quiet = (nuk::plot::QuietQtForTheRestOfTheProgram(), true);
    (void)quiet;
    static constexpr nuk::plot::PictureEntries kEntries{
        .writeChart = &nuk::plot::WriteChart,
        .writeLinePlot = &nuk::plot::WriteLinePlot,
    };
    return &kEntries;
}
