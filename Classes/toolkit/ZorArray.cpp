/*
 * Builds autoreleased arrays from argument lists and passes the element operations on to the
 * engine's array.
 */
#include "ZorArray.h"

ZorArray::~ZorArray() = default;

ZorArray* ZorArray::setObjectsUntilNull(const std::vector<eng::Object*>& objects) {
    // The empty test must come first, because front() on an empty vector is undefined.
    if (objects.empty() || !objects.front()) return nullptr;
    auto* array = new ZorArray();
    for (eng::Object* object : objects) {
        if (!object) break;
        array->addObject(object);
    }
    array->autorelease();
    return array;
}

void ZorArray::setObject(eng::Object* object) { addObject(object); }

size_t ZorArray::fetchObjectCount() const { return count(); }

eng::Object* ZorArray::fetchObject(size_t index) const { return objectAtIndex(index); }
