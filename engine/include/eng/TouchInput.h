// Turns the host's raw finger and mouse events into touch sets for the
// dispatcher: a began set holds the new touch, a moved set every touch that is
// down (ascending id), an ended set the lifted one. Downs and moves are
// dropped while the director is not animating (the app is in the
// background); the end of a touch that began before still goes out.
#pragma once

#include <vector>

#include "eng/Touch.h"

namespace eng {

class TouchInput {
public:
    static TouchInput& instance();
    void down(int id, Vec2 viewPoint);
    void move(int id, Vec2 viewPoint);
    void up(int id, Vec2 viewPoint);
    void cancelAll();  // at shutdown only
    size_t activeCount() const { return active_.size(); }

private:
    Touch* find(int id) const;
    void remove(int id);

    std::vector<Ref<Touch>> active_;  // ascending id
};

}  // namespace eng
