// The settings overlay and the frame's buttons shown or hidden together: away
// while a tool is in hand or a picture is taken. The treatment levels and the
// nail decoration both use it.
#pragma once

#include <initializer_list>

#include "eng/Node.h"

class SettingsFrame {
public:
    // Null overlay or buttons are passed over.
    static void setShown(eng::Node* overlay, std::initializer_list<eng::Node*> buttons, bool shown);
};
