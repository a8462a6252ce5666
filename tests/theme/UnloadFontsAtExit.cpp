// A host that unloads the library's fonts from a static of its own, made at load before anything of the library's:
// it is destroyed after the application object and after the library's own statics. The program fails on a crash, and
// under the address sanitizer on any use of what is gone.
//
//     test_theme_fontexit static|main

#include <vxwidgets/theme/VeskFont.h>

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

bool sUnloadInStatic = false;

struct UnloadsFontsAtExit
{
    ~UnloadsFontsAtExit()
    {
        if (sUnloadInStatic)
            VeskFont::unloadApplicationFonts();
    }
};

UnloadsFontsAtExit sAtExit;

} // namespace

int main(int argc, char* argv[])
{
    const bool inStatic = argc == 2 && std::strcmp(argv[1], "static") == 0;
    if (argc != 2 || (!inStatic && std::strcmp(argv[1], "main") != 0)) {
        std::fputs("Name one of: static main\n", stderr);
        return EXIT_FAILURE;
    }
    {
        QApplication application(argc, argv);
        if (!VeskFont::loadApplicationFonts()) {
            std::fputs("The fonts did not load\n", stderr);
            return EXIT_FAILURE;
        }
        // Fills the cache of named sizes, which the unloading empties.
        if (QFontInfo(VeskFont::mainFont()).family() != VeskFont::getFontFamily()) {
            std::fputs("The library's family is not in use\n", stderr);
            return EXIT_FAILURE;
        }
    }
    if (inStatic)
        sUnloadInStatic = true;
    else
        VeskFont::unloadApplicationFonts();
    return EXIT_SUCCESS;
}
