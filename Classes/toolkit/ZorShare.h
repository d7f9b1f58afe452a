// Sharing to social services. This platform has none, so every call returns
// at once and does nothing.
#pragma once

namespace eng {
class Node;
}

class ZorShare {
public:
    static void ZorFacebook();
    static void ZorTwitter();
    static void ZorInstagram();
    static void ZorEmail();
    static void ZorSaveImageInAlbum();
    static void ZorTakePhoto(eng::Node* node);
    static void ZorShareKitDelegate();
    static void ZorLogout();
};
