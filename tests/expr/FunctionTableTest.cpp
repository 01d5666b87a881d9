// The function table is the one list of the language's functions: the engine takes each row as
// typed, in any case, and every document that lists the functions lists exactly these.

#include "expr/Functions.h"
#include "expr/NameTables.h"
#include "expr/Normalize.h"
#include "expr/TEq.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <gtest/gtest.h>
#include <iomanip>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string lowerCase(std::string_view name) {
    std::string lower(name);
    for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

// Every function, as "name/arguments", the name in lower case.
std::set<std::string> tableFunctions() {
    std::set<std::string> all;
    for (const FunctionEntry& f : functions())
        all.insert(lowerCase(f.name) + "/" + std::to_string(f.Arity()));
    return all;
}

std::string sourceFile(const std::string& path) {
    std::ifstream in(std::string(ORVEX_SOURCE_DIR) + "/" + path);
    EXPECT_TRUE(in) << path;
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

std::vector<std::string> words(const std::string& text) {
    std::vector<std::string> all;
    std::istringstream in(text);
    for (std::string word; in >> word;)
        all.push_back(word);
    return all;
}

// "log(a,x)" read as "log/2".
std::string callAsFunction(const std::string& call) {
    const std::size_t open = call.find('(');
    const std::size_t close = call.find(')', open);
    if (open == std::string::npos || close == std::string::npos)
        return call;
    const std::string inside = call.substr(open + 1, close - open - 1);
    return call.substr(0, open) + "/" +
           std::to_string(std::count(inside.begin(), inside.end(), ',') + 1);
}

class FunctionTableTest : public testing::Test {
protected:
    void TearDown() override { VarTable().KeepVariablesOnly(); }
};

} // namespace

TEST_F(FunctionTableTest, EachRowIsOneFunctionWithItsHelpLine) {
    std::set<std::string_view> names;
    for (const FunctionEntry& f : functions()) {
        SCOPED_TRACE(std::string(f.name));
        EXPECT_TRUE(names.insert(f.name).second) << "named twice";
        // Letters, then digits if any ("ATAN2"): the normalisation upper-cases the letters.
        ASSERT_FALSE(f.name.empty());
        EXPECT_TRUE(f.name[0] >= 'A' && f.name[0] <= 'Z');
        EXPECT_TRUE(std::all_of(f.name.begin(), f.name.end(), [](char c) {
            return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        }));
        EXPECT_NE(f.one == nullptr, f.two == nullptr);
        EXPECT_EQ(findFunction(f.name), &f);
        EXPECT_EQ(callAsFunction(std::string(f.help)),
                  lowerCase(f.name) + "/" + std::to_string(f.Arity()));
    }
    EXPECT_EQ(findFunction("INV"), nullptr);
    EXPECT_EQ(findFunction("sin"), nullptr);
}

// Whatever the case it is typed in, each function is read as itself with its own number of
// arguments and refused with another.
TEST_F(FunctionTableTest, EachFunctionIsTakenAsTyped) {
    TEq eq = surfaceEquation();
    for (const FunctionEntry& f : functions()) {
        const std::string lower = lowerCase(f.name);
        std::string mixed = lower;
        mixed[0] = f.name[0];
        const std::string arguments = f.Arity() == 1 ? "(x)" : "(x,y)";
        const std::string wrong = f.Arity() == 1 ? "(x,y)" : "(x)";
        for (const std::string& typed : {lower + arguments, mixed + arguments}) {
            eq.SetText(typed);
            EXPECT_EQ(eq.ErrCode, 0) << typed;
            EXPECT_NE(eq.Text.find(std::string(f.name) + "("), std::string::npos) << typed;
        }
        eq.SetText(lower + wrong);
        EXPECT_EQ(eq.ErrCode, -2) << lower + wrong;
    }
}

// A name that contains another is upper-cased first, so the shorter one never splits it.
TEST_F(FunctionTableTest, NoNameIsUpperCasedBeforeOneThatContainsIt) {
    const std::vector<std::string>& names = upperCasedNames();
    std::set<std::string> expected{"inv"};
    for (const FunctionEntry& f : functions())
        expected.insert(lowerCase(f.name));
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()), expected);
    for (std::size_t i = 0; i < names.size(); ++i)
        for (std::size_t j = i + 1; j < names.size(); ++j)
            EXPECT_EQ(names[j].find(names[i]), std::string::npos)
                << names[j] << " after " << names[i];
}

// The bold words of a passage of a manual page, the macro's arguments in order: ".BR exp ,"
// gives "exp" and ",", ".BR "sin cos tan cot" ," gives "sin cos tan cot" and ",".
std::vector<std::vector<std::string>> boldMacros(const std::string& passage) {
    std::vector<std::vector<std::string>> macros;
    for (const std::string& line : linesOf(passage)) {
        if (line.rfind(".B ", 0) != 0 && line.rfind(".BR ", 0) != 0 && line.rfind(".BI ", 0) != 0)
            continue;
        std::vector<std::string> arguments;
        std::istringstream in(line.substr(line.find(' ') + 1));
        for (std::string argument; in >> std::quoted(argument);)
            arguments.push_back(argument);
        macros.push_back(arguments);
    }
    return macros;
}

// The manual page names the functions in bold between these sentences: the names of one
// argument, then the calls of two with their arguments (".BI log( a , x )\fR,").
TEST_F(FunctionTableTest, TheManualPageListsEveryFunction) {
    const std::string page = sourceFile("packaging/orvex.1");
    const std::size_t one = page.find("The functions of one argument are");
    const std::size_t two = page.find("of two arguments", one);
    const std::size_t end = page.find("Letters may be in any case", two);
    ASSERT_TRUE(one != std::string::npos && two != std::string::npos && end != std::string::npos);
    std::set<std::string> listed;
    for (const std::vector<std::string>& macro : boldMacros(page.substr(one, two - one)))
        for (const std::string& name : words(macro.front()))
            listed.insert(name + "/1");
    for (const std::vector<std::string>& macro : boldMacros(page.substr(two, end - two))) {
        std::string call;
        for (const std::string& piece : macro)
            call += piece;
        listed.insert(callAsFunction(call));
    }
    EXPECT_EQ(listed, tableFunctions());
}

// The README's table of the language: a row of the names of one argument, a row of the calls of
// two.
TEST_F(FunctionTableTest, TheReadmeListsEveryFunction) {
    std::set<std::string> listed;
    for (const std::string& line : linesOf(sourceFile("README.md"))) {
        const bool one = line.rfind("| functions of one argument |", 0) == 0;
        const bool two = line.rfind("| functions of two arguments |", 0) == 0;
        if (!one && !two)
            continue;
        // The code spans of the row's second cell.
        const std::string cell = line.substr(line.find('|', 1) + 1);
        for (std::size_t open = cell.find('`'); open != std::string::npos;
             open = cell.find('`', cell.find('`', open + 1) + 1)) {
            const std::string span = cell.substr(open + 1, cell.find('`', open + 1) - open - 1);
            if (one)
                for (const std::string& name : words(span))
                    listed.insert(name + "/1");
            else
                listed.insert(callAsFunction(span));
        }
    }
    EXPECT_EQ(listed, tableFunctions());
}
