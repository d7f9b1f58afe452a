/*
 * Starts the game and carries it through pauses. Launch binds the view to the director, runs the
 * title scene, starts the music and then warms up the renderer. Going to the background stops the
 * animation and mutes effects and music; coming back restarts it and takes both volumes from the
 * shared sound setting.
 */
#include "GameApplication.h"

#include "AppGlobals.h"
#include "HelloWorld.h"
#include "ZorShare.h"
#include "ZorSound.h"
#include "eng/Director.h"
#include "eng/GLView.h"
#include "eng/Log.h"
#include "eng/Renderer.h"
#include "eng/Texture.h"

namespace {
constexpr float kDesignWidth = 768;
constexpr float kDesignHeight = 1024;
}  // namespace

bool GameApplication::applicationDidFinishLaunching() {
    eng::Director* director = eng::Director::getInstance();
    eng::GLView* view = eng::GLView::instance();
    director->setOpenGLView(view);
    ZorShare::ZorShareKitDelegate();
    // Without a view only the design size is skipped; the title scene is run all the same.
    if (view)
        view->setDesignResolution(kDesignWidth, kDesignHeight);
    else
        eng::logError("GameApplication: no view to draw in");
    director->runWithScene(HelloWorld::scene());
    ZorSound::playMusic("BG.m4a", true);
    // The title's pictures decode on the pool's threads; meanwhile the driver
    // builds the shaders of the first frame.
    eng::Renderer::instance().warmUpWhile([] { return eng::Texture::uploadDecoded() > 0; });
    return true;
}

void GameApplication::applicationDidEnterBackground() {
    eng::Director::getInstance()->stopAnimation();
    ZorSound::applyEffectsVolume(0.0f);
    ZorSound::applyMusicVolume(0.0f);
}

void GameApplication::applicationWillEnterForeground() {
    eng::Director::getInstance()->startAnimation();
    // The setting decides, not the volume before the pause: with status_sound at 0 the game comes
    // back silent.
    const float volume = status_sound == 1 ? 1.0f : 0.0f;
    ZorSound::applyEffectsVolume(volume);
    ZorSound::applyMusicVolume(volume);
}
