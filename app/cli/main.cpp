#include "Qmx.h"
#include "platform/ProcessHardening.h"

int main(int argc, char** argv) {
    // Before anything holds a password or a plain text.
    HardenProcess();
    return RunQmx(argc, argv);
}
