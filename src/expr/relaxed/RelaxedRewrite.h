#pragma once

#include <string>
#include <string_view>

// Every rewrite of relaxed reading applied to a text, whether the engine accepts the text or
// not; suggestRewrite (expr/Relaxed.h) is the door that keeps accepted texts as they are.
[[nodiscard]] std::string rewriteRelaxed(std::string_view text);
