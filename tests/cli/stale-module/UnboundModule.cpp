// A picture module that needs a function no library has, as one built against another version of
// a library would: refused where it is loaded, before anything in it runs.

#include "cli/PictureModule.h"

extern "C" void orvex_function_no_library_has();

extern "C" __attribute__((visibility("default"))) const PictureModule* orvex_cli_picture_module() {
    orvex_function_no_library_has();
    return nullptr;
}
