/*
 * Fades the logo in and out as one action sequence of 2.3 seconds, whose last step replaces this
 * scene with KGameDownloader and passes on the stored context.
 */
#include "ui/login/update/splash_scene.h"

#include <utility>

#include "engine/actions.h"
#include "engine/director.h"
#include "ui/base/vocabulary.h"

SplashScene::SplashScene(UpdateContext context) : m_Context(std::move(context)) {
    using namespace engine::action;
    auto& logo = AddPicture(*this, "ui/splash_logo.png", VisibleSize().Center(), kCenter);
    // Fully transparent first, so FadeIn starts from nothing.
    logo.SetOpacity(0);
    logo.RunAction(Sequence({FadeIn(0.8f), Delay(0.5f), FadeOut(1), Call([this] { loadDownLoadScense(); })}));
}

void SplashScene::loadDownLoadScense() { engine::Director::Instance().ReplaceScene<KGameDownloader>(m_Context); }
