/*
 * Parses the options and runs the host; exit codes are 0, 1 from the host, or 2.
 */
#include "DesktopHost.h"
#include "HostOptions.h"

int main(int argc, char** argv) {
    HostOptions options;
    switch (parseHostOptions(argc, argv, options)) {
    case ParseOutcome::Done:
        return 0;
    case ParseOutcome::Error:
        return 2;
    case ParseOutcome::Run:
        break;
    }
    DesktopHost host(options);
    return host.run();
}
