/*
 * Empty bodies satisfy callers at link time; the node passed to ZorTakePhoto is never read.
 */
#include "ZorShare.h"

void ZorShare::ZorFacebook() {}
void ZorShare::ZorTwitter() {}
void ZorShare::ZorInstagram() {}
void ZorShare::ZorEmail() {}
void ZorShare::ZorSaveImageInAlbum() {}
void ZorShare::ZorTakePhoto(eng::Node*) {}
void ZorShare::ZorShareKitDelegate() {}
void ZorShare::ZorLogout() {}
