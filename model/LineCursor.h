#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

namespace _KORRIN_ {

// A position in one line of the pieces file; the line's parsers move it. The end of the line, or a
// null character in it, is the terminating null.
class LineCursor {
public:
    explicit LineCursor(const std::wstring& Text) : Line(&Text) {}

    wchar_t Peek() const { return Pos < Line->size() ? (*Line)[Pos] : L'\0'; }
    bool AtEnd() const { return Peek() == L'\0'; }
    // The terminating null, line feed, carriage return or form feed.
    bool AtEndOfLine() const;
    void Advance(size_t N = 1) { Pos += N; }
    // Whether the line continues with Keyword (case-sensitive).
    bool StartsWith(const wchar_t* Keyword) const;
    // Past blanks, tabs and vertical tabs.
    void SkipBlanks();
    // On to a decimal digit or a minus sign, or to the end of the line.
    void SkipToNumber();
    // A base-10 integer as wcstol reads it; no digits give 0 and leave the cursor where it is.
    // Values beyond 64 bits are held at the limit.
    int64_t ReadInteger();
    // A real number as wcstod reads it, independent of the locale; no number gives 0 and leaves the
    // cursor where it is. A value too large or too small for a double reads as infinity, so that
    // the range checks of the callers reject it.
    double ReadReal();

private:
    // The run of characters that may belong to a number, from the cursor, as 8-bit text.
    std::string NumberText() const;

    const std::wstring* Line;  // not owned
    size_t Pos = 0;
};

// Reads "(first,second)" at the cursor: blanks may follow the opening bracket and surround the
// comma, but the closing bracket must follow the second number directly.
void TryParseBracketedPair(LineCursor& C, double& First, double& Second);

}  // namespace _KORRIN_
