#pragma once

#include "expr/Extended.h"

// True when a point or cell of value z is shown: values not above 0 with the negative option,
// values not below 0 with the positive one, so 0 shows when either is on.
[[nodiscard]] inline bool passesSignFilter(Extended z, bool showNegative, bool showPositive) {
    return (z <= 0 && showNegative) || (z >= 0 && showPositive);
}
