// A module planted in a working folder under the name of nuk's pictures
// module: loaded by any program, it leaves a marker file in the folder the
// program was started in.
#include <cstdio>

__attribute__((constructor)) static void LeaveMarker() {
    if (std::FILE* marker = std::fopen("planted-module-ran", "w")) {
        std::fclose(marker);
    }
}
