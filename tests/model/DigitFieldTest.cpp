#include "model/DigitField.h"

#include "model/SceneState.h"

#include <gtest/gtest.h>

namespace {

struct DigitRow {
    const char* name;
    const char* text;
    int low;
    int high;
    std::optional<int> value;
};

class DigitFieldTest : public testing::TestWithParam<DigitRow> {};

} // namespace

TEST_P(DigitFieldTest, CompleteNumbersWithinTheBounds) {
    const DigitRow& row = GetParam();
    EXPECT_EQ(readDigitField(row.text, row.low, row.high), row.value);
}

INSTANTIATE_TEST_SUITE_P(
    Table, DigitFieldTest,
    testing::Values(DigitRow{"BaseSize", "7", 0, MaxBaseSize, 7},
                    DigitRow{"BaseSizeZero", "0", 0, MaxBaseSize, 0},
                    DigitRow{"BaseSizeEmptied", " ", 0, MaxBaseSize, std::nullopt},
                    DigitRow{"NothingAtAll", "", 0, MaxBaseSize, std::nullopt},
                    DigitRow{"Density", "45", MinGridDensity, MaxGridDensity, 45},
                    DigitRow{"LowestDensity", "10", MinGridDensity, MaxGridDensity, 10},
                    DigitRow{"HighestDensity", "99", MinGridDensity, MaxGridDensity, 99},
                    DigitRow{"FirstDigitOnly", "4 ", MinGridDensity, MaxGridDensity, std::nullopt},
                    DigitRow{"SecondDigitOnly", " 4", MinGridDensity, MaxGridDensity, std::nullopt},
                    DigitRow{"LeadingZero", "05", MinGridDensity, MaxGridDensity, std::nullopt},
                    DigitRow{"Zeros", "00", MinGridDensity, MaxGridDensity, std::nullopt},
                    DigitRow{"NotADigit", "4x", MinGridDensity, MaxGridDensity, std::nullopt}),
    [](const testing::TestParamInfo<DigitRow>& info) { return std::string(info.param.name); });
