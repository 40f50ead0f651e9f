#pragma once

#include <string>
#include <vector>

// The data check's pass over the screens: the game canvas is built and bound as the game does it,
// and every other template below Templates/UI/ whose root is a screen (or the loading panel) is
// built on its own, references resolved, and bound, so a child path that a screen needs and its
// layout lacks fails the check, naming the template and the path. Then, in each of the five
// languages, every label of those templates and of the scenes' (built in the canvas's rectangle,
// bound) must hold one line of its font in its box, measured with the text metrics set: a label
// that cuts its text at a box lower than that draws nothing, and is named with its template and
// its path. Needs an engine, the registered component types and the loaded tables; the objects it
// builds are gone when it returns.
class ScreenBindingCheck
{
public:
    // One problem a line: "Templates/UI/...: what".
    static std::vector<std::string> Run();
};
