// A screen of the main path that is not built yet: empty, and the Back key
// returns to the title as on every screen of the path.
#pragma once

#include "eng/Layer.h"

class EmptyScreen : public eng::Layer {
public:
    bool init() override;
    void keyBackClicked() override;
};
