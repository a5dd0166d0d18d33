/*
 * Scans one wide-character line for a LineCursor: end-of-line tests, keyword matching, skipping
 * blanks or non-number text, and number reading. Both number readers narrow the run of number-like
 * characters to 8-bit text, parse it with std::from_chars, then advance the cursor by the
 * characters consumed. TryParseBracketedPair chains these steps to read a parenthesised pair and
 * throws std::runtime_error at a missing bracket or comma.
 */
#include "model/LineCursor.h"

#include <charconv>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <system_error>

namespace _KORRIN_ {

namespace {
bool IsNumberChar(wchar_t C) {
    // Letters are accepted so exponents, "inf" and "nan" reach from_chars; in "1.5e3abc" the run
    // is all eight characters, from_chars reads 1500 from the first five, and the cursor moves
    // five.
    return (C >= L'0' && C <= L'9') || (C >= L'a' && C <= L'z') || (C >= L'A' && C <= L'Z') || C == L'.' ||
           C == L'-' || C == L'+';
}
}  // namespace

bool LineCursor::AtEndOfLine() const {
    const wchar_t C = Peek();
    return C == L'\0' || C == L'\n' || C == L'\r' || C == L'\f';
}

bool LineCursor::StartsWith(const wchar_t* Keyword) const {
    const size_t N = std::wcslen(Keyword);
    return Pos + N <= Line->size() && Line->compare(Pos, N, Keyword) == 0;
}

void LineCursor::SkipBlanks() {
    while (Peek() == L' ' || Peek() == L'\t' || Peek() == L'\v') ++Pos;
}

void LineCursor::SkipToNumber() {
    while (!AtEndOfLine() && !(Peek() >= L'0' && Peek() <= L'9') && Peek() != L'-') ++Pos;
}

std::string LineCursor::NumberText() const {
    std::string Text;
    for (size_t I = Pos; I < Line->size() && IsNumberChar((*Line)[I]); ++I) Text.push_back(char((*Line)[I]));
    return Text;
}

int64_t LineCursor::ReadInteger() {
    const std::string Text = NumberText();
    int64_t V = 0;
    const auto R = std::from_chars(Text.data(), Text.data() + Text.size(), V, 10);
    // An empty run or one with no leading digits, such as "+5", which integer from_chars rejects,
    // returns 0 with the cursor unmoved.
    if (R.ec == std::errc::invalid_argument) return 0;
    if (R.ec == std::errc::result_out_of_range) {
        V = Text[0] == '-' ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
    }
    Pos += size_t(R.ptr - Text.data());
    return V;
}

double LineCursor::ReadReal() {
    const std::string Text = NumberText();
    double V = 0;
    const auto R = std::from_chars(Text.data(), Text.data() + Text.size(), V, std::chars_format::general);
    if (R.ec == std::errc::invalid_argument) return 0;
    if (R.ec == std::errc::result_out_of_range) V = std::numeric_limits<double>::infinity();
    Pos += size_t(R.ptr - Text.data());
    return V;
}

// For "( 1.5 , -2)" it reads 1.5, skips to the comma, moves on to '-', reads -2, then must find
// ')' immediately.
void TryParseBracketedPair(LineCursor& C, double& First, double& Second) {
    if (C.Peek() != L'(') throw std::runtime_error("TryParseBracketedPair no open bracket ");
    C.Advance();
    C.SkipToNumber();
    First = C.ReadReal();
    while (!C.AtEndOfLine() && C.Peek() != L',') C.Advance();
    if (C.Peek() != L',') throw std::runtime_error("TryParseBracketedPair failed to find comma separator");
    C.Advance();
    C.SkipToNumber();
    Second = C.ReadReal();
    if (C.Peek() != L')') throw std::runtime_error("TryParseBracketedPair no close bracket ");
    C.Advance();
}

}  // namespace _KORRIN_
