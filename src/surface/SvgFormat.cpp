#include "surface/SvgFormat.h"

#include <cstdio>

std::string svgColor(Rgb c) {
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", c.R, c.G, c.B);
    return text;
}

std::string escapeXml(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char ch : text) {
        switch (ch) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        case '\'':
            out += "&apos;";
            break;
        default:
            out += ch;
        }
    }
    return out;
}

std::string halfOf(int64_t twice) {
    // Written from the magnitude so that -3 gives "-1.5", not "-2.5" or "-1.-5".
    const bool negative = twice < 0;
    const uint64_t magnitude = negative ? uint64_t(0) - uint64_t(twice) : uint64_t(twice);
    std::string out = negative ? "-" : "";
    out += std::to_string(magnitude / 2);
    if (magnitude % 2 != 0)
        out += ".5";
    return out;
}
