#include "flow/OpeningNarration.h"

#include "engine/ui/Button.h"
#include "flow/SceneChild.h"

#include <string>

void OpeningNarration::Bind()
{
    if (_bound)
        return;
    _bound = true;
    while (SceneChild::Object(gameObject(), "Cut_" + std::to_string(_cuts + 1)))
        ++_cuts;
    if (auto* next = SceneChild::Get<engine::ui::Button>(gameObject(), "Btn_Next"))
        next->onClick.Add([this] { Next(); });
    if (auto* skip = SceneChild::Get<engine::ui::Button>(gameObject(), "Btn_Skip"))
        skip->onClick.Add([this] { Finish(); });
}

void OpeningNarration::Show(std::function<void()> afterAction)
{
    Bind();
    _after = std::move(afterAction);
    _cut = 1;
    gameObject().SetActive(true);
    ShowCut();
}

void OpeningNarration::ShowCut()
{
    for (int i = 1; i <= _cuts; ++i)
        if (engine::GameObject* cut = SceneChild::Object(gameObject(), "Cut_" + std::to_string(i)))
            cut->SetActive(i == _cut);
}

void OpeningNarration::Next()
{
    if (_cut >= _cuts)
    {
        Finish();
        return;
    }
    ++_cut;
    ShowCut();
}

void OpeningNarration::Finish()
{
    gameObject().SetActive(false);
    if (auto after = std::exchange(_after, {}))
        after();
}
