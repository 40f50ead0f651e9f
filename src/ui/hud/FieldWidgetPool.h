#pragma once

#include "core/MemoryPool.h"
#include "engine/Ref.h"
#include "ui/hud/BaseFieldUI.h"

#include <string>

namespace engine
{
class Transform;
}

// The pool of one kind of field widget: an idle widget from the queue, or a new one from the
// kind's template under the layer, which hands itself back here when it is done.
class FieldWidgetPool
{
public:
    FieldWidgetPool() = default;
    FieldWidgetPool(std::string templatePath, int capacity) : _path(std::move(templatePath)), _pool(capacity)
    {
    }
    FieldWidgetPool(const FieldWidgetPool&) = delete;
    FieldWidgetPool& operator=(const FieldWidgetPool&) = delete;
    FieldWidgetPool(FieldWidgetPool&&) = delete;
    FieldWidgetPool& operator=(FieldWidgetPool&&) = delete;

    void Reset(std::string templatePath, int capacity);
    // nullptr when the template cannot make a widget (logged).
    BaseFieldUI* Take(engine::Transform& layer);
    std::size_t Count() const { return _pool.Count(); }
    int Made() const { return _made; }

private:
    std::string _path;
    MemoryPool<engine::Ref<BaseFieldUI>> _pool;
    int _made = 0;
};
