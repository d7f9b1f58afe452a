// The ground the toolkit's touch menus share: an engine menu that takes
// single touches at priority 0 without swallowing them, so the handlers after
// it (the scene's own touch handlers too) still see every touch it claims.
// A moved, ended or cancelled touch that arrives while the menu is not
// tracking logs the invalid-state assertion under the class's place and the
// step carries on; no item is assumed to be selected.
#pragma once

#include "ZorButton.h"
#include "eng/Touch.h"

constexpr int kTouchMenuPriority = 0;

class ZorTouchMenu : public ZorButton {
protected:
    // place: the source place the invalid-state assertion names.
    explicit ZorTouchMenu(const char* place);

    // True while a touch is tracked; otherwise logs the assertion.
    bool checkTracking(const char* event) const;
    // The highlight follows the finger while a touch is tracked.
    void followFinger(eng::Touch* touch);
    // Fires the selected item, if any, keeping it alive for the call.
    void fireSelected();
    // Unselects and waits again; nothing fires.
    void dropTouch(const char* event);

private:
    const char* place_;
};
