// The small moves every tool shares: parking, sending home, popping up,
// praise, hit tests and frame animations.
#include "BackHandView.h"

#include "ZorActions.h"
#include "ZorArray.h"
#include "ZorFrameAnimation.h"
#include "ZorTimer.h"
#include "eng/Random.h"
#include "eng/String.h"

namespace {

// Design units, multiplied by the scales in pt(). Parking keeps a node in the tree and leaves its
// visible flag alone, yet its box no longer meets anything on the page.
constexpr float kParked = -1000000;

}  // namespace

// ---- Shared moves ----------------------------------------------------------

void BackHandView::park(eng::Node* node) { node->setPosition(pt(kParked, kParked)); }

// The actions go first, because a move still running would carry the node back from the parking
// place.
void BackHandView::stopAndPark(eng::Node* node) {
    node->stopAllActions();
    park(node);
}

// Home over the time, then hidden and parked.
void BackHandView::sendBack(eng::Node* node, float x, float y, float duration) {
    node->stopAllActions();
    const eng::Vec2 to = pt(x, y);
    // Hide comes before Place so the jump to the parking place is not seen. The node ends hidden,
    // so it has to be shown again before its next use, as toolPop does.
    node->runAction(ZorSequence::applySequence(ZorMoveTo::applyMove(duration, to.x, to.y), ZorHide::create(),
                                               eng::Place::create(pt(kParked, kParked)), nullptr));
}

void BackHandView::showBack(eng::Node* node, float x, float y, float duration) {
    node->stopAllActions();
    const eng::Vec2 to = pt(x, y);
    // Show comes last: a hidden node travels unseen and appears only on arrival.
    node->runAction(ZorSequence::applySequence(ZorMoveTo::applyMove(duration, to.x, to.y), ZorShow::create(), nullptr));
}

// Running actions are not stopped here. If a sendBack were still under way, its Hide and Place
// would take the tool out of the hand again.
void BackHandView::toolPop(eng::Node* node) {
    node->runAction(ZorSequence::applySequence(ZorShow::create(), ZorScaleTo::applyScale(0.1f, 1.1f * sx, 1.1f * sy),
                                               ZorScaleTo::applyScale(0.1f, sx, sy), nullptr));
}

// A pause of 1 to 3 s drawn once, then a small shake, forever.
void BackHandView::startThornWiggle(eng::Node* thorn) {
    // The quotient runs from 0 to 1, so a draw in the middle of the range gives 2 s. Each call
    // draws its own pause, which keeps the thorns out of step.
    const float pause = float(1 + 2.0 * eng::arc4random() / 4294967295.0);
    // The shake ends at -5 degrees, and the thorn rests at that tilt during the next pause.
    thorn->runAction(ZorRepeatForever::applyRepeatForever(
        ZorSequence::applySequence(ZorDelayTime::applyDelayTime(pause), eng::RotateTo::create(0.1f, 5),
                                   eng::RotateTo::create(0.1f, -5), nullptr)));
}

void BackHandView::taskPraise() {
    // Stop, then reset, makes a burst still running from the last task start over. The spoken
    // praise follows half a second later.
    taskFinishParticle->stopSystem();
    taskFinishParticle->resetSystem();
    ZorTimer::ZorScheduleOnce(this, schedule_selector(BackHandView::fun_Appreciation), 0.5f);
}

void BackHandView::restartMiniParticle(eng::Vec2 at) {
    // The place is set before the restart, so the new burst begins there.
    miniFinishParticle->setPosition(at);
    miniFinishParticle->stopSystem();
    miniFinishParticle->resetSystem();
}

void BackHandView::patientShows(void (PatientCharacter::*expression)(), float seconds) {
    // Cancels the return still pending from an earlier expression. Without this, a 3 s expression
    // followed 1 s later by another would wipe the second one after only 2 s.
    ZorTimer::ZorUnschedule(this, schedule_selector(PatientCharacter::NormalExpression));
    (this->*expression)();
    ZorTimer::ZorScheduleOnce(this, schedule_selector(PatientCharacter::NormalExpression), seconds);
}

// A hop in place, repeated forever: the step whose turn it is.
void BackHandView::startJumping(eng::Node* button, float jumpTime) {
    // The hop has no offset, so the button lands where it started. A second call without a stop
    // adds a second endless hop.
    button->runAction(ZorRepeatForever::applyRepeatForever(ZorJumpBy::applyJump(jumpTime, 0, 0, 30 * sy, 1)));
}

// The finished step's button dims; the next one jumps at full opacity.
void BackHandView::handOver(eng::Sprite* finished, eng::Sprite* next) {
    // Only the opacity of the finished button changes; its actions go on.
    finished->setOpacity(130);
    // Clears what the next button was doing, so exactly one hop runs on it.
    next->stopAllActions();
    next->setOpacity(255);
    startJumping(next, 0.5f);
}

bool BackHandView::touches(const eng::Node* a, const eng::Node* b) {
    return a->boundingBox().intersectsRect(b->boundingBox());
}

bool BackHandView::hits(const eng::Node* node) const {
    const eng::Rect box = node->boundingBox();
    // A box without area is refused first, so a picture scaled to 0 cannot catch a touch that
    // falls on its point.
    return box.size.width > 0 && box.size.height > 0 && box.containsPoint(touchPoint);
}

void BackHandView::readTouch(const eng::TouchSet& set) {
    // Only the first touch of the set counts. An empty set keeps the previous point, so hits()
    // goes on testing the last known one.
    if (!set.empty()) touchPoint = set.front()->getLocation();
}

eng::Animate* BackHandView::frames(std::initializer_list<const char*> names, float delay) {
    // The reference from new belongs to this function. It is given back only after applyFrame has
    // read the list.
    ZorArray* list = new ZorArray();
    for (const char* name : names) list->setObject(eng::String::create(name));
    eng::Animate* animation = ZorFrameAnimation::applyFrame(delay, list);
    list->release();
    return animation;
}
