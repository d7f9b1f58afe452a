#include "entry_points.h"

#include "GameApplication.h"
#include "HelloWorld.h"
#include "eng/AudioEngine.h"
#include "eng/Director.h"
#include "eng/GLView.h"
#include "eng/Log.h"
#include "eng/NotificationCenter.h"
#include "eng/Platform.h"
#include "eng/Renderer.h"
#include "eng/TextureCache.h"

namespace {

void* g_javaVM = nullptr;

void startGame(int widthPx, int heightPx) {
    if (eng::GLView* view = eng::GLView::instance())
        view->setFrameSize(float(widthPx), float(heightPx));
    else
        eng::log("nativeSurfaceCreated: no view yet");
    // The application lives as long as the process.
    if (!eng::Application::sharedApplication()) new GameApplication();
    eng::Application::sharedApplication()->run();
}

void restoreGraphics() {
    eng::Renderer& renderer = eng::Renderer::instance();
    renderer.reinitPrimitives();
    renderer.invalidateStateCache();
    renderer.reloadDefaultShaders();
    eng::TextureCache::instance().reloadAllTextures();
    eng::NotificationCenter::instance().postNotification("event_come_to_foreground", nullptr);
    eng::Director::getInstance()->setDefaultGLState();
}

}  // namespace

extern "C" {

int JNI_OnLoad(void* vm, void*) {
    g_javaVM = vm;
    eng::mapLargeBuffersApart();
    // The library loads before there is a surface: the title's pictures and
    // opening sounds decode while the window and its GL context are made (the
    // upload waits for them).
    eng::TextureCache::instance().prefetch(HelloWorld::pictureFiles());
    eng::AudioEngine::instance().prefetchEffects(HelloWorld::openingEffects());
    return kJniVersion1_4;
}

void nativeSurfaceCreated(int widthPx, int heightPx) {
    if (eng::Director::getInstance()->getOpenGLView() == nullptr)
        startGame(widthPx, heightPx);
    else
        restoreGraphics();
}

void* storedJavaVM() { return g_javaVM; }
}
