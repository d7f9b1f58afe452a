// One finger (or the mouse) on the screen, stable for the life of the touch.
// Locations are kept in view pixels (origin top-left); the getters without
// "InView" give GL points (origin bottom-left, design units).
#pragma once

#include <vector>

#include "eng/Object.h"
#include "eng/Types.h"

namespace eng {

class Touch : public Object {
public:
    static Touch* create(int id, Vec2 viewPoint);
    int getID() const { return id_; }
    void moveTo(Vec2 viewPoint);
    Vec2 getLocationInView() const { return point_; }
    Vec2 getPreviousLocationInView() const { return previous_; }
    Vec2 getStartLocationInView() const { return start_; }
    Vec2 getLocation() const;
    Vec2 getPreviousLocation() const;
    Vec2 getStartLocation() const;

private:
    int id_ = 0;
    Vec2 point_, previous_, start_;
};

// Touches of one event, in ascending id order: the first is the oldest finger.
using TouchSet = std::vector<Touch*>;

}  // namespace eng
