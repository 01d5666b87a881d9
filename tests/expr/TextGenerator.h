#pragma once

#include "expr/Functions.h"
#include "expr/Normalize.h"

#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

// Equation texts made at random from a seed, the same ones on every machine: expressions built
// from every piece of the language (all functions, with right and wrong argument counts, huge,
// tiny and out-of-range literals, "#", signs, spaces and upper case), some of them damaged so
// that the check refuses them, some nested deeper than it allows.
class TextGenerator {
public:
    explicit TextGenerator(uint64_t seed) : engine_(seed) {}

    // A text as a user might type it.
    std::string Typed() {
        // Now and then nothing but spaces, which the check refuses as empty.
        if (chance(50))
            return std::string(static_cast<std::size_t>(below(3)), ' ');
        std::string text = expression(0);
        if (chance(8))
            text = std::string(static_cast<std::size_t>(20 + below(4)), '(') + text +
                   std::string(static_cast<std::size_t>(20 + below(4)), ')');
        if (chance(5))
            damage(text);
        if (chance(4))
            shuffleCase(text);
        return text;
    }

    // Any short string over the characters of prepared texts: also every form the evaluator
    // meets only outside the prepared form.
    std::string Raw() {
        static constexpr std::array<std::string_view, 30> pieces = {
            "+",    "-",      "*",     "/",    "^",    "(",
            ")",    ",",      "#",     "x",    "y",    "a_2",
            "a_3",  "a_20",   "e",     "pi",   "rad",  "0",
            "7",    "1e5000", ".",     "_",    "SIN(", "LOG(",
            "PWR(", "INV(",   "SQRT(", "ATAN", "2.5",  "99999999999999999999"};
        std::string text;
        const int length = below(12);
        for (int i = 0; i < length; ++i)
            text += pieces[static_cast<std::size_t>(below(pieces.size()))];
        return text;
    }

private:
    int below(std::size_t n) { return static_cast<int>(engine_() % n); }
    bool chance(int oneIn) { return below(static_cast<std::size_t>(oneIn)) == 0; }

    template <std::size_t N> std::string_view any(const std::array<std::string_view, N>& list) {
        return list[static_cast<std::size_t>(below(N))];
    }

    std::string expression(int depth) {
        static constexpr std::array<std::string_view, 5> operators = {"+", "-", "*", "/", "^"};
        std::string text;
        if (chance(4))
            text += chance(2) ? "-" : "+";
        text += operand(depth);
        const int more = below(depth == 0 ? 4 : 3);
        for (int i = 0; i < more; ++i) {
            text += any(operators);
            if (chance(6))
                text += ' ';
            text += operand(depth);
        }
        return text;
    }

    std::string operand(int depth) {
        const int kind = depth >= 3 ? below(3) : below(6);
        switch (kind) {
        case 0:
            return std::string(any(names));
        case 1:
            return std::string(any(literals));
        case 2:
            return chance(3) ? std::string(any(names)) : std::string(any(literals));
        case 3:
            return "(" + expression(depth + 1) + ")";
        default:
            return call(depth);
        }
    }

    // A function with its own number of arguments, now and then with one too many or too few;
    // "inv", which the normalisation marks though it is no function, with one.
    std::string call(int depth) {
        const std::vector<std::string>& names = upperCasedNames();
        const std::string& name = names[static_cast<std::size_t>(below(names.size()))];
        std::string upper = name;
        for (char& c : upper)
            if (c >= 'a' && c <= 'z')
                c = static_cast<char>(c - 'a' + 'A');
        const FunctionEntry* function = findFunction(upper);
        int count = function != nullptr ? function->Arity() : 1;
        if (chance(12))
            count += chance(2) ? 1 : -1;
        std::string text(name);
        text += '(';
        for (int i = 0; i < count; ++i) {
            if (i > 0)
                text += ',';
            text += expression(depth + 1);
        }
        return text + ')';
    }

    void damage(std::string& text) {
        static constexpr std::string_view alphabet = "+-*/^(),.#_ xyzeE05aSINLOGPWR";
        const std::size_t at = static_cast<std::size_t>(below(text.size() + 1));
        switch (below(3)) {
        case 0:
            text.insert(at, 1, alphabet[static_cast<std::size_t>(below(alphabet.size()))]);
            break;
        case 1:
            if (at < text.size())
                text.erase(at, 1);
            break;
        default:
            if (at < text.size())
                text.insert(at, 1, text[at]);
            break;
        }
    }

    void shuffleCase(std::string& text) {
        for (char& c : text)
            if (c >= 'a' && c <= 'z' && chance(2))
                c = static_cast<char>(c - 'a' + 'A');
    }

    static constexpr std::array<std::string_view, 7> names = {"x", "y", "x", "y", "e", "pi", "#"};
    // Small and large integers (beyond 19 digits the general conversion is used), fractions,
    // the edges of the extended range and a literal beyond it, which the text refuses.
    static constexpr std::array<std::string_view, 18> literals = {"0",
                                                                  "1",
                                                                  "2",
                                                                  "3",
                                                                  "10",
                                                                  "0.5",
                                                                  "2.5",
                                                                  "1e-300",
                                                                  "1e4000",
                                                                  "1.5e-4940",
                                                                  "3.25e4931",
                                                                  "1.18e4932",
                                                                  "1.2e4933",
                                                                  "0.1",
                                                                  "1e-4951",
                                                                  "rad",
                                                                  "18446744073709551615",
                                                                  "123456789012345678901234567890"};

    std::mt19937_64 engine_;
};
