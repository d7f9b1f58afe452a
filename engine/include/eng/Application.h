// The application object the engine drives: launch once, then background and
// foreground. One instance for the life of the process; the newest one made
// becomes the shared one.
#pragma once

namespace eng {

class Application {
public:
    Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    virtual ~Application();

    static Application* sharedApplication();

    // Builds the first scene; false when the app cannot start.
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() {}
    virtual void applicationWillEnterForeground() {}

    // Calls the launch step; 0 when it succeeded, 1 when it failed.
    // The host runs the frame loop itself.
    int run();
    int launchCount() const { return launches_; }

private:
    int launches_ = 0;
};

}  // namespace eng
