/*
 * Keeps a list of objects through Ref, so that they stay alive while they are in the array.
 */
#include "eng/Array.h"

#include <cstdarg>

#include "eng/Log.h"

namespace eng {

Array* Array::create() {
    Array* array = new Array();
    array->autorelease();
    return array;
}

Array* Array::createWithObjects(Object* first, ...) {
    Array* array = create();
    va_list args;
    va_start(args, first);
    // The first null ends the list, so a caller has to pass one last; without it va_arg would read
    // beyond the arguments.
    for (Object* o = first; o; o = va_arg(args, Object*)) array->addObject(o);
    va_end(args);
    return array;
}

void Array::addObject(Object* object) {
    if (!object) {
        log("Array: a null object was not added");
        return;
    }
    objects_.emplace_back(object);
}

void Array::removeObjectAtIndex(size_t index) {
    if (index < objects_.size()) objects_.erase(objects_.begin() + long(index));
}

void Array::removeAllObjects() {
    // The swap empties objects_ before the old references are dropped, so a destructor that
    // reaches this array finds it empty and not half cleared.
    std::vector<Ref<Object>> old;
    old.swap(objects_);
}

Object* Array::objectAtIndex(size_t index) const {
    if (index >= objects_.size()) {
        ENG_ASSERT(false, "Array index out of range");
        return nullptr;
    }
    return objects_[index].get();
}

bool Array::containsObject(const Object* object) const {
    for (const auto& o : objects_)
        if (o.get() == object) return true;
    return false;
}

}  // namespace eng
