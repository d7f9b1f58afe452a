// The one application object: starts the title with the music, and silences
// the game while it is in the background.
#pragma once

#include "eng/Application.h"

class GameApplication : public eng::Application {
public:
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
};
