#include "app/GameView.h"

namespace app
{

GameView::~GameView()
{
    if (widgets_)
        widgets_->Detach();
}

bool GameView::Open(std::unique_ptr<engine::render::RenderBackend> backend, std::string& error)
{
    if (!fonts_.Open(error))
        return false;
    drawer_ = std::make_unique<engine::render::FrameDrawer>(std::move(backend));
    widgets_ = std::make_unique<SimpleFieldWidgets>(&fonts_);
    drawer_->AddSource(battleView_);
    drawer_->AddSource(world_);
    drawer_->AddSource(*widgets_);
    return true;
}

void GameView::AttachToBattle()
{
    widgets_->Attach();
}

} // namespace app
