#include "DesktopHost.h"

int main(int argc, char** argv) {
    DesktopHost host;
    if (!host.parseArguments(argc, argv)) return 2;
    return host.run();
}
