#pragma once

#include "surface/Picture.h"

#include <string>

// Pictures of the sizes the strips use, named after what they were loaded by: names ending
// in "16x9" are view icons, all others side icons. "missing" has no picture.
class FakePictures : public PictureSource {
public:
    Picture Load(const std::string& name) const override {
        if (name == "missing")
            return {};
        Picture p;
        p.Name = name;
        const bool small = name.find("16x9") != std::string::npos;
        p.Width = small ? 16 : 24;
        p.Height = small ? 9 : 24;
        p.Indices.assign(size_t(p.Width) * size_t(p.Height), 0);
        return p;
    }
};
