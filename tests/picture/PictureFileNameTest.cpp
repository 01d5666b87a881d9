#include "picture/PictureFileName.h"

#include <gtest/gtest.h>

namespace {

TEST(PictureFileStem, ReadsLikeTheEquationAndIsSafeEverywhere) {
    struct Row {
        const char* name;
        std::string equation;
        std::string stem;
    };
    const Row rows[] = {
        {"product", "sin(x)*cos(y)", "sin(x)_cos(y)"},
        {"spaces dropped", " x ^ 2 + y ", "x^2+y"},
        {"quotient, no folder", "x/y", "x_y"},
        {"every refused character", "a\\b:c*d?e\"f<g>h|i", "a_b_c_d_e_f_g_h_i"},
        {"runs become one", "x**/y", "x_y"},
        {"kept punctuation", "log(2,x)-#.5", "log(2,x)-#.5"},
        {"no leading dot or underscore", "..*/x", "x"},
        {"no trailing dot or underscore", "x.*", "x"},
        {"control character", "x\ty", "x_y"},
        {"bytes outside ASCII, one mark per run", "x\xc3\x97y", "x_y"},
        {"empty", "", "orvex"},
        {"nothing usable", "*/.", "orvex"},
        {"path climbing", "../../etc/passwd", "etc_passwd"},
    };
    for (const Row& r : rows)
        EXPECT_EQ(pictureFileStem(r.equation), r.stem) << r.name;
}

TEST(PictureFileStem, LongEquationIsCutAndTrimmedAtTheCut) {
    const std::string equation = std::string(MaxPictureStemLength - 1, 'x') + "*y+1";
    const std::string stem = pictureFileStem(equation);
    // The cut falls after "*", which is trimmed with it.
    EXPECT_EQ(stem, std::string(MaxPictureStemLength - 1, 'x'));
    EXPECT_EQ(pictureFileStem(std::string(3 * MaxPictureStemLength, 'y')).size(),
              MaxPictureStemLength);
}

} // namespace
