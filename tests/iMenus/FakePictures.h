#pragma once

#include "surface/Picture.h"

#include <algorithm>
#include <string>

// Pictures of the sizes the strips use, with the name they were loaded by spelled in their first
// pixels, so a test can tell which one was drawn: names ending in "16x9" are view icons, all
// others side icons. "missing" has no picture.
class FakePictures : public PictureSource {
public:
    Picture Load(const std::string& name) const override {
        if (name == "missing")
            return {};
        Picture p;
        const bool small = name.find("16x9") != std::string::npos;
        p.Width = small ? 16 : 24;
        p.Height = small ? 9 : 24;
        p.Indices.assign(size_t(p.Width) * size_t(p.Height), 0);
        std::copy(name.begin(), name.end(), p.Indices.begin());
        return p;
    }

    // The name that a picture of this source was loaded by.
    static std::string NameOf(const Picture& p) {
        std::string name;
        for (size_t k = 0; k < p.Indices.size() && p.Indices[k] != 0; ++k)
            name += char(p.Indices[k]);
        return name;
    }
};
