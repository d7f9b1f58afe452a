/*
 * Assembles a one-state progress timer whose change rate works along the picture's own x axis,
 * which the 90 degree turn makes vertical within its parent.
 */
#include "ZorProgressBar.h"

ZorProgressTimerMulti* ZorProgressBar::addProgressBar(const std::string& file, float min, float max, float percentage,
                                                      eng::Vec2 position) {
    auto* bar = new ZorProgressTimerMulti();
    bar->setPosition(position);
    bar->addState(min, max, file);
    bar->setType(eng::ProgressTimerType::Bar);
    bar->setRotation(90);
    bar->setBarChangeRate(eng::Vec2(1, 0));
    bar->setMidpoint(eng::Vec2(1, 1));
    bar->setPercentage(percentage);
    return bar;
}
