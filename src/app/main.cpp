/*
 * Hands the arguments to the application and returns its result as exit code.
 */
#include "app/App.h"

int main(int argc, char** argv)
{
    return app::App::Main(argc, argv);
}
