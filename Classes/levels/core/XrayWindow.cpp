/*
 * Draws the patient's parts into a render texture, then cuts a window into its alpha. The snapshot
 * comes first, because punching does not clear the texture and relies on the colours already
 * there.
 */
#include "XrayWindow.h"

#include "eng/Renderer.h"

std::vector<eng::Node*> XrayWindow::levelParts(PatientCharacter* level) {
    std::vector<eng::Node*> parts;
    for (PatientPart which : {PatientPart::BackHair, PatientPart::LeftEar, PatientPart::RightEar, PatientPart::Body,
                              PatientPart::Face, PatientPart::Dress})
        parts.push_back(level->part(which));
    return parts;
}

void XrayWindow::snapshot(eng::RenderTexture* texture, const std::vector<eng::Node*>& nodes) {
    if (!texture) return;
    texture->beginWithClear(0, 0, 0, 1);
    for (eng::Node* node : nodes)
        if (node) texture->drawNode(node);
    texture->end();
}

void XrayWindow::punch(eng::RenderTexture* texture, eng::Node* copy, eng::Node* brush) {
    if (!texture) return;
    texture->begin();
    eng::setColorMask(false, false, false, true);
    texture->drawNode(copy);
    brush->setVisible(true);
    texture->drawNode(brush);
    brush->setVisible(false);
    // The mask is renderer state, not the texture's: left shut, it would keep colour out of
    // whatever is drawn next.
    eng::setColorMask(true, true, true, true);
    texture->end();
}
