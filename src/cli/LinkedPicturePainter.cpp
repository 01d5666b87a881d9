// The painter of a program that links the painting in, such as the tests that compare the
// window's pictures with orvex-cli's in one process.

#include "cli/PicturePainter.h"

PicturePainterLookup findPicturePainter() {
    return {writeCliPicture, {}};
}
