/*
 * Hands out field widgets, reusing returned ones before building more from the template.
 */
#include "ui/hud/FieldWidgetPool.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/TemplateLibrary.h"

void FieldWidgetPool::Reset(std::string templatePath, int capacity)
{
    _path = std::move(templatePath);
    _pool = MemoryPool<engine::Ref<BaseFieldUI>>(capacity);
    _made = 0;
}

BaseFieldUI* FieldWidgetPool::Take(engine::Transform& layer)
{
    // An entry that reads back null or is already showing is dropped and the next one tried.
    while (_pool.Count() > 0)
        if (BaseFieldUI* widget = _pool.GetItem().Get(); widget && !widget->IsShowing())
            return widget;
    engine::GameObject* made = engine::TemplateLibrary::Instantiate(_path, &layer);
    BaseFieldUI* widget = made ? made->GetComponent<BaseFieldUI>() : nullptr;
    if (!widget)
    {
        engine::Log::Error("field UI: {} does not make a field widget", _path);
        if (made)
            engine::GameObject::Destroy(made);
        return nullptr;
    }
    made->SetActive(false);
    ++_made;
    // The callback keeps this pool's address, so the pool must outlive its widgets and stay in
    // place; hence the deleted copies and moves.
    widget->Init([this](BaseFieldUI& back) { _pool.Register(&back); });
    return widget;
}
