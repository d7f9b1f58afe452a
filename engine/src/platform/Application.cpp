/*
 * Keeps the one application object reachable from everywhere and turns the result of its launch
 * step into an exit status.
 */
#include "eng/Application.h"

#include "eng/Log.h"

namespace eng {

namespace {
Application* g_application = nullptr;
}

Application::Application() {
    ENG_ASSERT(g_application == nullptr, "a second application object was made");
    g_application = this;
}

Application::~Application() {
    if (g_application == this) g_application = nullptr;
}

Application* Application::sharedApplication() { return g_application; }

int Application::run() {
    // Counted before the launch step, so a failed launch counts too.
    ++launches_;
    if (applicationDidFinishLaunching()) return 0;
    logError("Application: the launch step failed");
    return 1;
}

}  // namespace eng
