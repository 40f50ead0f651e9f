#pragma once

namespace engine::ui
{

// Registers the toolkit's components and every field a UI template may set. Enumerations are
// written by name; an unknown name, key or type is an error at the template's JSON pointer.
class UIComponents
{
public:
    static void Register();

private:
    // Fields shared along the class tree; B is the registry's builder for the concrete type.
    template <typename B>
    static B& GraphicFields(B& b);
    template <typename B>
    static B& SelectableFields(B& b);
    template <typename B>
    static B& GroupFields(B& b);
    template <typename B>
    static void RowFields(B b);
};

} // namespace engine::ui
