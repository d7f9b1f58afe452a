/*
 * Turns raw pointer events (down, move, up, cancel) into Touch objects and hands them to the
 * dispatcher. active_ holds one referenced Touch per finger that is down, sorted by id. A touch
 * enters the list before its began goes out and leaves it before its ended or cancelled goes out.
 * Points are stored in view coordinates and converted by Director each time a location is asked
 * for.
 */
#include "eng/TouchInput.h"

#include <algorithm>

#include "eng/Director.h"
#include "eng/Log.h"

namespace eng {

namespace {
TouchDispatcher* dispatcher() { return Director::getInstance()->getTouchDispatcher(); }
bool accepting() { return Director::getInstance()->isAnimating(); }
}  // namespace

Touch* Touch::create(int id, Vec2 viewPoint) {
    Touch* touch = new Touch();
    touch->id_ = id;
    // All three points start equal. After moves from x = 10 to 15 and then 20, start is 10,
    // previous is 15 and the current point is 20.
    touch->point_ = touch->previous_ = touch->start_ = viewPoint;
    touch->autorelease();
    return touch;
}

void Touch::moveTo(Vec2 viewPoint) {
    previous_ = point_;
    point_ = viewPoint;
}

Vec2 Touch::getLocation() const { return Director::getInstance()->convertToGL(point_); }
Vec2 Touch::getPreviousLocation() const { return Director::getInstance()->convertToGL(previous_); }
Vec2 Touch::getStartLocation() const { return Director::getInstance()->convertToGL(start_); }

TouchInput& TouchInput::instance() {
    static TouchInput input;
    return input;
}

Touch* TouchInput::find(int id) const {
    for (const auto& t : active_)
        if (t->getID() == id) return t.get();
    return nullptr;
}

void TouchInput::remove(int id) {
    active_.erase(std::remove_if(active_.begin(), active_.end(), [id](const Ref<Touch>& t) { return t->getID() == id; }),
                  active_.end());
}

void TouchInput::down(int id, Vec2 viewPoint) {
    if (!accepting()) return;
    if (find(id)) {
        log("Touch %d went down twice; treating the first as lifted", id);
        // Ending the first touch keeps ids unique in active_, which find() and remove() rely on.
        up(id, viewPoint);
    }
    Ref<Touch> touch = Touch::create(id, viewPoint);
    active_.push_back(touch);
    std::sort(active_.begin(), active_.end(), [](const Ref<Touch>& a, const Ref<Touch>& b) { return a->getID() < b->getID(); });
    dispatcher()->dispatch(TouchDispatcher::Phase::Began, TouchSet{touch.get()});
}

void TouchInput::move(int id, Vec2 viewPoint) {
    Touch* touch = find(id);
    if (!touch || !accepting()) return;
    touch->moveTo(viewPoint);
    TouchSet all;
    // Every finger that is down is reported, not just the one that moved, in id order.
    for (const auto& t : active_) all.push_back(t.get());
    dispatcher()->dispatch(TouchDispatcher::Phase::Moved, all);
}

void TouchInput::up(int id, Vec2 viewPoint) {
    // This reference keeps the touch alive after remove() drops the one in the list.
    Ref<Touch> touch = find(id);
    if (!touch) return;
    touch->moveTo(viewPoint);
    remove(id);
    // A touch whose began went out always ends, even in the background, so
    // no menu stays tracking it and no tool stays in hand.
    dispatcher()->dispatch(TouchDispatcher::Phase::Ended, TouchSet{touch.get()});
}

void TouchInput::cancelAll() {
    TouchSet all;
    std::vector<Ref<Touch>> old;
    // active_ is empty before the delegates hear of it, while old keeps the touches alive until
    // the dispatch returns.
    old.swap(active_);
    for (const auto& t : old) all.push_back(t.get());
    if (!all.empty()) dispatcher()->dispatch(TouchDispatcher::Phase::Cancelled, all);
}

}  // namespace eng
