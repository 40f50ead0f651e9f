#pragma once

#include <string>
#include <vector>

// The data check's pass over the screens: the game canvas is built and bound as the game does it,
// and every other template below Templates/UI/ whose root is a screen (or the loading panel) is
// built on its own, references resolved, and bound, so a child path that a screen needs and its
// layout lacks fails the check, naming the template and the path. Needs an engine, the registered
// component types and the loaded tables; the objects it builds are gone when it returns.
class ScreenBindingCheck
{
public:
    // One problem a line: "Templates/UI/...: what".
    static std::vector<std::string> Run();
};
