// An ordered list of objects; it retains what it holds.
#pragma once

#include <vector>

#include "eng/Object.h"

namespace eng {

class Array : public Object {
public:
    static Array* create();
    // From a null-terminated argument list.
    static Array* createWithObjects(Object* first, ...);
    void addObject(Object* object);  // a null object is ignored with a log line
    void removeObjectAtIndex(size_t index);
    void removeAllObjects();
    size_t count() const { return objects_.size(); }
    Object* objectAtIndex(size_t index) const;  // null past the end
    Object* lastObject() const { return objects_.empty() ? nullptr : objects_.back().get(); }
    bool containsObject(const Object* object) const;

private:
    std::vector<Ref<Object>> objects_;
};

}  // namespace eng
