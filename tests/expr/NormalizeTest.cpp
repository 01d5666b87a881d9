/*
 * Checks how NormalizeExpr turns typed text into the form that CheckExpr reads: spaces go,
 * function names become upper case, and numbers with a point or an exponent move into VarTable()
 * and leave a generated name behind. A table covers single rules, and random token sequences check
 * that the rules do not disturb each other in valid texts. The remaining tests cover blank and
 * out-of-range input and ScanLiteral, which cuts one number off the front of a text. VarTable() is
 * shared state, so tests that leave literals in it drop them at the end.
 */
#include "expr/Normalize.h"

#include "expr/Check.h"
#include "expr/Functions.h"
#include "expr/NameTables.h"

#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

namespace {

struct NormalizeRow {
    const char* name;
    const char* typed;
    const char* normalized;
    std::vector<Extended> literals; // a_2, a_3, ... in order
};

class NormalizeExprTest : public testing::TestWithParam<NormalizeRow> {
protected:
    // Drops the literals a row has stored, so that they do not reach the next test through the
    // shared table.
    void TearDown() override { VarTable().KeepVariablesOnly(); }
};

// Entries 0 and 1 are x and y, so literals start at index 2, and each name must carry its own
// index: the first literal is "a_2".
std::vector<Extended> literalValues() {
    const std::vector<TArg>& entries = VarTable().Entries();
    std::vector<Extended> values;
    for (std::size_t i = 2; i < entries.size(); ++i) {
        EXPECT_EQ(entries[i].Name, "a_" + std::to_string(i));
        values.push_back(entries[i].Value);
    }
    return values;
}

} // namespace

TEST_P(NormalizeExprTest, RewritesTheTypedText) {
    const NormalizeRow& row = GetParam();
    std::string text = row.typed;
    EXPECT_TRUE(NormalizeExpr(text));
    EXPECT_EQ(text, row.normalized);
    // The comparison is exact, so a literal must be read at full Extended precision; a value that
    // passed through double would differ for 0.1L.
    EXPECT_EQ(literalValues(), row.literals);
}

// NormalizeExpr succeeds on many texts that are no equations, because judging them is left to the
// check. In "1.5.5" the first number becomes a_2 and ".5" stays, since a number must begin with a
// digit. "2e" keeps its e because no digits follow, while "2e3" is one literal. Plain integers
// stay in the text, but "3.0" is stored because of its point. A value too small to represent, such
// as 1e-5000, is stored as 0 and not reported.
INSTANTIATE_TEST_SUITE_P(
    Table, NormalizeExprTest,
    testing::Values(
        NormalizeRow{"CaseOfNames", "Sin(X)", "SIN(x)", {}},
        NormalizeRow{"UpperCaseTyped", "SIN(X)", "SIN(x)", {}},
        NormalizeRow{"SpacesInsideALiteral", "2 . 5", "a_2", {2.5L}},
        NormalizeRow{"SpacesInsideAnInteger", "1 000", "1000", {}},
        NormalizeRow{"TwoLiterals", "1.5*x+2.5e1", "a_2*x+a_3", {1.5L, 25}},
        NormalizeRow{"IntegralValueWithPoint", "3.0", "a_2", {3}},
        NormalizeRow{"TrailingPoint", "5.", "a_2", {5}},
        NormalizeRow{"Exponent", "2e3", "a_2", {2000}},
        NormalizeRow{"UpperExponent", "2.5E3", "a_2", {2500}},
        NormalizeRow{"SignedExponent", "1e+5", "a_2", {100000}},
        NormalizeRow{"ExponentWithoutDigitsIsTheConstant", "2e", "2e", {}},
        NormalizeRow{"ExponentSignBeforeAName", "2e-x", "2e-x", {}},
        NormalizeRow{"LiteralThenTheConstant", "2.5e", "a_2e", {2.5L}},
        NormalizeRow{"NoDigitInFront", ".5", ".5", {}},
        NormalizeRow{"SecondPoint", "1.5.5", "a_2.5", {1.5L}},
        NormalizeRow{"NameBeforeALiteral", "x2.5", "xa_2", {2.5L}},
        NormalizeRow{"FunctionInsideAName", "xsin(y)", "xSIN(y)", {}},
        NormalizeRow{"LongestFunctionFirst", "cotan(x)", "coTAN(x)", {}},
        NormalizeRow{"InvIsMarkedToo", "inv(x)", "INV(x)", {}},
        // Where two names share letters, the one upper-cased first keeps them.
        NormalizeRow{"AbsBeforeSqrt", "absqrt(x)", "ABSqrt(x)", {}},
        NormalizeRow{"SinBeforeCos", "cosin(x)", "coSIN(x)", {}},
        NormalizeRow{"InvBeforeSin", "sinv(x)", "sINV(x)", {}},
        NormalizeRow{"ExpBeforePwr", "expwr(x,2)", "EXPwr(x,2)", {}},
        NormalizeRow{"SqrtBeforeTan", "sqrtan(x)", "SQRTan(x)", {}},
        NormalizeRow{"SinhBeforeAcos", "acosinh(x)", "acoSINH(x)", {}},
        NormalizeRow{"ContainingNamesFirst", "asinh(sinh(asin(x)))", "ASINH(SINH(ASIN(x)))", {}},
        NormalizeRow{"SqrtBeforeSqr", "sqrt(sqr(x))", "SQRT(SQR(x))", {}},
        NormalizeRow{
            "AllFunctionsAtOnce", "acoth(acot(coth(cot(x))))", "ACOTH(ACOT(COTH(COT(x))))", {}},
        NormalizeRow{"DigitInAName", "Atan 2(y, x)", "ATAN2(y,x)", {}},
        NormalizeRow{"NameWithDigitBeforeItsPrefix", "atan2(atan(y),x)", "ATAN2(ATAN(y),x)", {}},
        NormalizeRow{"NewNamesInsideOthers", "xsign(mod(y,2.5))", "xSIGN(MOD(y,a_2))", {2.5L}},
        NormalizeRow{
            "TwoArgumentNames", "min(max(x,y),floor(ceil(x)))", "MIN(MAX(x,y),FLOOR(CEIL(x)))", {}},
        NormalizeRow{"TypedGeneratedName", "a_2+1.5", "a_2+a_2", {1.5L}},
        NormalizeRow{"TabsStay", "x\t+1", "x\t+1", {}},
        NormalizeRow{"OtherBytesStay", "\xc3\xa9+x", "\xc3\xa9+x", {}},
        NormalizeRow{"IntegersStay", "12+x*345", "12+x*345", {}},
        NormalizeRow{"TinyLiteralIsZero", "1e-5000", "a_2", {0}},
        NormalizeRow{"ManyLiterals",
                     "0.1+0.2+0.3+0.4+0.5+0.6+0.7+0.8+0.9+1.1",
                     "a_2+a_3+a_4+a_5+a_6+a_7+a_8+a_9+a_10+a_11",
                     {0.1L, 0.2L, 0.3L, 0.4L, 0.5L, 0.6L, 0.7L, 0.8L, 0.9L, 1.1L}}),
    [](const testing::TestParamInfo<NormalizeRow>& info) { return info.param.name; });

namespace {

// An accepted text made of random tokens, typed with spaces anywhere (inside names too) and
// letters in any case, beside the normal form its tokens alone determine: function names in upper
// case, everything else in lower case, no spaces.
class TokenTexts {
public:
    explicit TokenTexts(uint64_t seed) : engine_(seed) {}

    // Starts a new pair of texts; the references returned by typed() and normal() then show the
    // new content.
    void make(int depth) {
        typed_.clear();
        normal_.clear();
        levels_ = 0;
        expression(depth);
    }
    const std::string& typed() const { return typed_; }
    const std::string& normal() const { return normal_; }

private:
    std::size_t below(std::size_t n) { return engine_() % n; }

    // Adds one token to both texts. The token must come in lower case, because only a to z count
    // as letters here. With upper set, "sin" may be typed as "s In" while the normal form gets
    // "SIN"; digits and signs are copied unchanged.
    void token(std::string_view text, bool upper) {
        for (char c : text) {
            if (below(4) == 0)
                typed_ += ' ';
            const bool letter = c >= 'a' && c <= 'z';
            typed_ += letter && below(2) == 0 ? static_cast<char>(c - 'a' + 'A') : c;
            normal_ += letter && upper ? static_cast<char>(c - 'a' + 'A') : c;
        }
    }

    void expression(int depth) {
        static const std::vector<std::string_view> operators = {"+", "-", "*", "/", "^"};
        // Counts the whole text and each argument. A call opens only while the count is at most
        // 14; with a depth of 3 it can then add its own two arguments and one waiting argument for
        // each of two enclosing calls, so the count ends at 18 or less.
        ++levels_;
        operand(depth);
        // Adds zero to two further operands, each after an operator, so two operands never touch
        // and "2" next to "e" cannot merge into an exponent.
        for (std::size_t i = below(3); i > 0; --i) {
            token(operators[below(operators.size())], false);
            operand(depth);
        }
    }

    // Writes a plain name or number, or a call whose arguments are expressions one level
    // shallower. Depth 0 always takes the plain branch, which ends the recursion. The numbers are
    // integers, so the normal form needs no generated names.
    void operand(int depth) {
        static const std::vector<std::string_view> names = {"x",   "y", "e", "pi",
                                                            "rad", "#", "2", "30"};
        // Well within the check's 20 sub-expressions: each argument is one.
        if (depth == 0 || below(2) == 0 || levels_ > 14)
            return token(names[below(names.size())], false);
        // Drawn from the live function table, so a newly added function is tested here without a
        // change to this class.
        const FunctionList all = functions();
        const FunctionEntry& f = all.begin()[below(all.size())];
        std::string name(f.name);
        // The table holds names in upper case, while token expects lower case and does the
        // upper-casing of the normal form itself.
        for (char& c : name)
            if (c >= 'A' && c <= 'Z')
                c = static_cast<char>(c - 'A' + 'a');
        token(name, true);
        token("(", false);
        for (int i = 0; i < f.Arity(); ++i) {
            if (i > 0)
                token(",", false);
            expression(depth - 1);
        }
        token(")", false);
    }

    std::mt19937_64 engine_;
    std::string typed_;
    std::string normal_;
    int levels_ = 0;
};

} // namespace

// Names are upper-cased wherever their letters stand, so a new function could take letters from
// the names of an accepted text and change its value; the normal form of every accepted text
// must be the one its own tokens spell.
TEST(NormalizeExprEdgeTest, AcceptedTextsNormaliseAsTheirTokensSpell) {
    TokenTexts texts(20);
    for (int i = 0; i < 3000; ++i) {
        // Depth runs through 0 to 3; at 0 the text has operators and plain operands but no calls.
        texts.make(i % 4);
        std::string text = texts.typed();
        ASSERT_TRUE(NormalizeExpr(text));
        EXPECT_EQ(text, texts.normal()) << texts.typed();
        int subExpressions = 0;
        // The check is given the normalised text, not the typed one, and confirms that the
        // generator produced a valid equation.
        EXPECT_EQ(CheckExpr(text, subExpressions), 0) << texts.typed();
    }
}

TEST(NormalizeExprEdgeTest, EmptyTextsLeaveTheLiteralsAlone) {
    std::string text = "1.5+x";
    ASSERT_TRUE(NormalizeExpr(text));
    for (std::string blank : {"", "   "}) {
        EXPECT_TRUE(NormalizeExpr(blank));
        EXPECT_EQ(blank, "");
        // Three entries are x, y and the 1.5 stored before the loop. The assertion must come
        // before the access to entry 2.
        ASSERT_EQ(VarTable().Entries().size(), 3u);
        EXPECT_EQ(VarTable().Entries()[2].Value, 1.5L);
    }
    VarTable().KeepVariablesOnly();
}

// Storing the literal 0.5 adds an entry to the table, which must not reset the values already set
// for the two variables.
TEST(NormalizeExprEdgeTest, KeepsTheValuesOfXAndY) {
    VarTable().SetValue(0, 4);
    VarTable().SetValue(1, 5);
    std::string text = "x+y+0.5";
    ASSERT_TRUE(NormalizeExpr(text));
    EXPECT_EQ(VarTable().Entries()[0].Value, 4);
    EXPECT_EQ(VarTable().Entries()[1].Value, 5);
    VarTable().KeepVariablesOnly();
}

TEST(NormalizeExprEdgeTest, LiteralsBeyondTheRangeAreReported) {
    // The last text is an integer of 5001 digits: integers are tested for range too, although they
    // would not be moved into the table.
    for (const std::string& typed :
         std::vector<std::string>{"1e5000", "x+1.5e4933", "1" + std::string(5000, '0')}) {
        std::string text = typed;
        EXPECT_FALSE(NormalizeExpr(text)) << typed.substr(0, 20);
        EXPECT_EQ(text, typed); // left as typed: the text must not be evaluated
    }
    // Just below the largest Extended value of about 1.19e4932, so the refusal must not begin too
    // early.
    std::string largest = "1.18e4932";
    EXPECT_TRUE(NormalizeExpr(largest));
    VarTable().KeepVariablesOnly();
}

TEST(ScanLiteralTest, TakesTheLongestNumberBridgingTheExponent) {
    struct Row {
        std::string_view text, literal, rest;
    };
    const std::vector<Row> rows = {
        {"1.5e-3*x", "1.5e-3", "*x"}, {"2e", "2", "e"},       {"2e-x", "2", "e-x"},
        {"2.5e", "2.5", "e"},         {"1.5.5", "1.5", ".5"}, {"12", "12", ""},
        {"1e+5", "1e+5", ""},         {"3.x", "3.", "x"},     {"7e5e5", "7e5", "e5"},
    };
    for (const Row& row : rows) {
        std::string_view text = row.text;
        // ScanLiteral returns the number and also moves the view past it, so both are compared. An
        // exponent is taken only if digits follow: "2e-x" yields "2" and leaves "e-x". A second
        // exponent ends the number, so "7e5e5" leaves "e5".
        EXPECT_EQ(ScanLiteral(text), row.literal) << row.text;
        EXPECT_EQ(text, row.rest) << row.text;
    }
}
