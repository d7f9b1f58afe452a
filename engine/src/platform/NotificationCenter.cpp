/*
 * Lets objects register a method under a name and calls those methods when that name is posted.
 * Each registration gets its own id, which ties the snapshot taken for a post to the live list.
 */
#include "eng/NotificationCenter.h"

#include <algorithm>

#include "eng/Log.h"

namespace eng {

NotificationCenter& NotificationCenter::instance() {
    static NotificationCenter centre;
    return centre;
}

void NotificationCenter::addObserver(Object* target, SEL_CallFuncO selector, const std::string& name,
                                     Object* filter) {
    if (!target || !selector) {
        ENG_ASSERT(false, "addObserver needs a target and a selector");
        return;
    }
    for (const Observer& o : observers_)
        if (o.target.get() == target && o.selector == selector && o.name == name) return;
    Observer observer;
    observer.id = nextId_++;
    observer.target = target;
    observer.selector = selector;
    observer.name = name;
    observer.filter = filter;
    observers_.push_back(std::move(observer));
}

void NotificationCenter::removeObserver(Object* target, const std::string& name) {
    std::erase_if(observers_, [&](const Observer& o) { return o.target.get() == target && o.name == name; });
}

void NotificationCenter::removeAllObservers(Object* target) {
    std::erase_if(observers_, [&](const Observer& o) { return o.target.get() == target; });
}

bool NotificationCenter::isRegistered(unsigned long id) const {
    return std::any_of(observers_.begin(), observers_.end(), [id](const Observer& o) { return o.id == id; });
}

void NotificationCenter::postNotification(const std::string& name, Object* object) {
    posted_.push_back(name);
    // A copy, so observers may add or remove observers while they are called.
    std::vector<Observer> hearing;
    // An observer without a filter hears every object posted under the name; one with a filter
    // hears only that object.
    for (const Observer& o : observers_)
        if (o.name == name && (o.filter == nullptr || o.filter == object)) hearing.push_back(o);
    for (const Observer& o : hearing)
        if (isRegistered(o.id)) (o.target.get()->*o.selector)(object);
}

}  // namespace eng
