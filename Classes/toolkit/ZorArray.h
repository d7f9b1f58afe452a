// An object array. One made with new holds one reference its creator owns
// and releases when done; the elements are retained while they are held.
#pragma once

#include <cstddef>
#include <vector>

#include "eng/Array.h"

class ZorArray : public eng::Array {
public:
    ZorArray() = default;
    ~ZorArray() override;

    // Autoreleased; the arguments up to the first null. Null when the first
    // argument is null.
    template <class... More>
    static ZorArray* setObjects(eng::Object* first, More... more) {
        return setObjectsUntilNull({first, static_cast<eng::Object*>(more)...});
    }

    void setObject(eng::Object* object);  // appended and retained
    size_t fetchObjectCount() const;
    eng::Object* fetchObject(size_t index) const;  // 0-based; null past the end

private:
    static ZorArray* setObjectsUntilNull(const std::vector<eng::Object*>& objects);
};
