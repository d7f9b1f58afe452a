/*
 * Gives the overlay and the listed buttons one shared visibility, skipping null pointers.
 */
#include "SettingsFrame.h"

void SettingsFrame::setShown(eng::Node* overlay, std::initializer_list<eng::Node*> buttons, bool shown) {
    if (overlay) overlay->setVisible(shown);
    for (eng::Node* button : buttons)
        if (button) button->setVisible(shown);
}
