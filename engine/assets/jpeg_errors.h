// How the JPEG decoder and encoder take libjpeg's failures: a fatal error jumps back to the setjmp
// of the function that runs the library (no object with a destructor may live in it), and warnings
// about damaged data, which would go to the standard error stream, are dropped.
#pragma once
#include <csetjmp>
#include <cstdio>
// jpeglib.h needs the definitions of <cstdio> before it.
#include <jpeglib.h>

namespace engine {

struct JpegErrors {
    jpeg_error_mgr base;
    std::jmp_buf jump;

    // The library's error manager, reporting through this one.
    jpeg_error_mgr* Install() {
        jpeg_error_mgr* manager = jpeg_std_error(&base);
        base.error_exit = [](j_common_ptr info) {
            std::longjmp(reinterpret_cast<JpegErrors*>(info->err)->jump, 1);
        };
        base.output_message = [](j_common_ptr) {};
        return manager;
    }
};

}  // namespace engine
