// The first scene: shows the logo, then hands over to the update.
#pragma once

#include "engine/layer.h"
#include "ui/login/update/game_downloader.h"

class SplashScene : public engine::Layer {
public:
    explicit SplashScene(UpdateContext context);

private:
    void loadDownLoadScense();

    UpdateContext m_Context;
};
