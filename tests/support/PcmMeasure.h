// What a decoded sound sounds like, measured: how often its left side crosses zero (twice a
// cycle, so it tells the pitch), its loudest sample and its loudness (root mean square).
#pragma once

#include "eng/SoundDecoder.h"

namespace hc {

int zeroCrossings(const eng::PcmSound& sound);
int peak(const eng::PcmSound& sound);
double rms(const eng::PcmSound& sound);

}  // namespace hc
