/*
 * Quotes text whole or cut, by byte count.
 */
#include "model/QuotedArg.h"

std::string quoteArg(const std::string& arg) {
    constexpr std::size_t longest = 40;
    if (arg.size() <= longest)
        return "'" + arg + "'";
    // 37 bytes plus three dots make 40.
    return "'" + arg.substr(0, longest - 3) + "...'";
}
