// The X-ray window of the palm and the nails: a still snapshot of the level
// drawn into a render texture, made see-through where the scanner's brush
// lies so that the bone under it shows.
#pragma once

#include <vector>

#include "PatientCharacter.h"
#include "eng/RenderTexture.h"

class XrayWindow {
public:
    // The patient's parts that stand on the level itself, in drawing order.
    static std::vector<eng::Node*> levelParts(PatientCharacter* level);
    // The snapshot, opaque everywhere; null nodes are skipped.
    static void snapshot(eng::RenderTexture* texture, const std::vector<eng::Node*>& nodes);
    // Only alpha is written: the brush's opaque pixels make the copy
    // transparent. The brush is drawn here only; on screen it stays hidden.
    static void punch(eng::RenderTexture* texture, eng::Node* copy, eng::Node* brush);
};
