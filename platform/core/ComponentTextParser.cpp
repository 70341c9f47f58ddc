/*
 * Turns the text of one object block into a tree of TObjectNode, TPropNode and TValueNode by
 * recursive descent; no component is involved yet. ParseComponentText builds a TParser, whose
 * constructor reads the first token; the parse methods look at the current token, and next()
 * replaces it with the following one. Objects recurse through ParseObject and lists through
 * parseValue, both up to a fixed depth. The first error ends the parse with an EReadError carrying
 * line and column, so the caller gets a whole tree or none. A parser serves one text once, because
 * its position only moves forward.
 */
#include "platform/core/ComponentTextParser.h"

#include "platform/core/Exceptions.h"

#include <charconv>
#include <limits>

namespace {

// Nesting costs call stack, so the text must not choose how deep it goes. The outermost object has
// depth 0 and depth 64 still passes: 65 objects can stand inside one another.
constexpr int maxObjectDepth = 64;
// The outermost list is read at depth 0 and depth 16 is refused, so at most 16 lists nest.
constexpr int maxListDepth = 16;

// There are no keyword tokens: 'object' and 'end' arrive as Ident and isKeyword tells them apart
// where the grammar asks. A property path therefore cannot start with either word.
enum class TToken { End, Ident, Integer, Float, String, Symbol };

// Each parse method expects the first token of its construct as the current one and leaves the
// first token behind it. The one exception is the outermost ParseObject, which stops on its 'end'.
class TParser {
public:
    // The parser keeps only a view, so the text must outlive it. Since the first token is read
    // here, a bad first character raises from the constructor.
    explicit TParser(std::string_view text) : FText(text) { next(); }

    TObjectNode ParseObject(int depth) {
        if (depth > maxObjectDepth)
            fail(FTokenPos, "Objects nest too deep");
        TObjectNode node;
        node.Pos = FTokenPos;
        if (!isKeyword("object"))
            fail(FTokenPos, "Expected 'object'" + found());
        next();
        // Only a ':' tells whether this was the name: 'object Form1: TForm1' gives both, while
        // 'object TForm1' leaves Name empty.
        const String first = expectIdent("a component or class name");
        if (isSymbol(':')) {
            next();
            node.Name = first;
            node.ClassName = expectIdent("a class name");
        } else {
            node.ClassName = first;
        }
        for (;;) {
            if (FToken == TToken::End)
                fail(FTokenPos, "Unexpected end of text: 'end' of " + describe(node) + " missing");
            if (isKeyword("end")) {
                // FPos stands directly behind 'end', as next() never skips the space after a
                // token; a line break following at once is counted in. In "object T\nend\nX" the
                // 'end' stops at offset 12 and the result is 13, where X stands. Nested objects
                // set this too, but the outermost 'end' comes last and its offset stays.
                FEndOffset = FPos;
                if (FText.substr(FEndOffset, 2) == "\r\n")
                    FEndOffset += 2;
                else if (FText.substr(FEndOffset, 1) == "\n")
                    FEndOffset += 1;
                // The outermost 'end' ends the reading: what follows may be anything.
                if (depth > 0)
                    next();
                return node;
            }
            if (isKeyword("object")) {
                // Children and properties go to separate lists, so the tree keeps the order within
                // each but not how the two were mixed in the text.
                node.Children.push_back(ParseObject(depth + 1));
                continue;
            }
            node.Props.push_back(parseProperty());
        }
    }

    // After the object: only white space may follow, unless the caller reads on.
    void ExpectEnd() {
        // ParseObject left the final 'end' as the current token, so the parser has to move on
        // before it can look at what follows.
        next();
        if (FToken != TToken::End)
            fail(FTokenPos, "Unexpected text after the final 'end'" + found());
    }
    std::size_t EndOffset() const { return FEndOffset; }

private:
    static String describe(const TObjectNode& node) {
        return node.Name.empty() ? node.ClassName : node.Name;
    }

    TPropNode parseProperty() {
        TPropNode prop;
        prop.Pos = FTokenPos;
        prop.Path.push_back(expectIdent("a property name"));
        // Font.Name becomes the path {Font, Name}. The dot is a token of its own, so blanks around
        // it do no harm.
        while (isSymbol('.')) {
            next();
            prop.Path.push_back(expectIdent("a property name after '.'"));
        }
        if (!isSymbol('='))
            fail(FTokenPos, "Expected '=' after " + joined(prop.Path) + found());
        next();
        prop.Value = parseValue(0);
        return prop;
    }

    static String joined(const std::vector<String>& path) {
        String result;
        for (const String& part : path)
            result += (result.empty() ? "" : ".") + part;
        return result;
    }

    // The depth counts enclosing lists only: parseProperty starts with 0 and parseList passes
    // depth + 1 for its items.
    TValueNode parseValue(int depth) {
        TValueNode value;
        value.Pos = FTokenPos;
        switch (FToken) {
        case TToken::Integer:
            value.Kind = TValueKind::Integer;
            value.Int = FInt;
            next();
            return value;
        case TToken::Float:
            value.Kind = TValueKind::Float;
            value.Float = FFloat;
            next();
            return value;
        case TToken::String:
            value.Kind = TValueKind::String;
            value.Text = FTokenText;
            next();
            return value;
        case TToken::Ident:
            // Without this check, 'Caption =' with nothing behind it would take the 'end' of its
            // block as the value.
            if (isKeyword("end") || isKeyword("object"))
                break;
            value.Kind = TValueKind::Ident;
            value.Text = FTokenText;
            next();
            return value;
        case TToken::Symbol:
            if (isSymbol('['))
                return parseSet(value);
            if (isSymbol('('))
                return parseList(value, depth);
            break;
        case TToken::End:
            fail(FTokenPos, "Unexpected end of text: a value is missing");
        }
        fail(FTokenPos, "Expected a value" + found());
    }

    // Entered on '[' with a value that already has its position. '[]' gives an empty Items; after
    // a comma another element must follow, so '[a,]' fails.
    TValueNode parseSet(TValueNode value) {
        value.Kind = TValueKind::Set;
        next();
        if (isSymbol(']')) {
            next();
            return value;
        }
        for (;;) {
            TValueNode item;
            item.Kind = TValueKind::Ident;
            item.Pos = FTokenPos;
            item.Text = expectIdent("a set element");
            value.Items.push_back(std::move(item));
            if (isSymbol(']')) {
                next();
                return value;
            }
            if (!isSymbol(','))
                fail(FTokenPos, "Expected ',' or ']' in a set" + found());
            next();
        }
    }

    TValueNode parseList(TValueNode value, int depth) {
        if (depth >= maxListDepth)
            fail(FTokenPos, "Lists nest too deep");
        value.Kind = TValueKind::List;
        next();
        // Commas are optional between items: '(24 25)' and '(24, 25)' give the same two values.
        // The end of the text and the two keywords are caught before parseValue sees them, so the
        // message names the missing ')'.
        while (!isSymbol(')')) {
            if (FToken == TToken::End || isKeyword("end") || isKeyword("object"))
                fail(FTokenPos, "Expected ')' to end the list" + found());
            value.Items.push_back(parseValue(depth + 1));
            if (isSymbol(','))
                next();
        }
        next();
        return value;
    }

    String expectIdent(const String& what) {
        if (FToken != TToken::Ident)
            fail(FTokenPos, "Expected " + what + found());
        // Copied first, because next() overwrites FTokenText when another identifier or a string
        // follows.
        String text = FTokenText;
        next();
        return text;
    }

    bool isKeyword(std::string_view word) const {
        return FToken == TToken::Ident && SameText(FTokenText, word);
    }
    bool isSymbol(char c) const { return FToken == TToken::Symbol && FSymbol == c; }

    String found() const {
        switch (FToken) {
        case TToken::End:
            return ", found the end of the text";
        case TToken::Symbol:
            return String(", found '") + FSymbol + "'";
        case TToken::String:
            return ", found a string";
        case TToken::Integer:
        case TToken::Float:
            return ", found a number";
        case TToken::Ident:
            return ", found '" + FTokenText + "'";
        }
        return String();
    }

    [[noreturn]] static void fail(TTextPos pos, const String& what) {
        throw EReadError(pos.Line, pos.Column, what);
    }

    // Right only for an offset on the current line, since FLine and FLineStart describe that line.
    // The column starts at 1 and is measured by Utf8Length, not in bytes.
    TTextPos posAt(std::size_t offset) const {
        TTextPos pos;
        pos.Line = FLine;
        pos.Column =
            static_cast<int>(Utf8Length(FText.substr(FLineStart, offset - FLineStart))) + 1;
        return pos;
    }

    // Past the end this gives a zero character, which no test of the scanner matches, so callers
    // can look ahead without a bounds check. A zero byte may also stand in the text itself; the
    // end is therefore recognised by FPos.
    char peek(std::size_t ahead = 0) const {
        return FPos + ahead < FText.size() ? FText[FPos + ahead] : '\0';
    }

    // Leaves FPos just behind the token. Only the field belonging to the token's kind is set; the
    // others keep values of earlier tokens, so FToken must be checked before they are used. At the
    // end of the text, further calls give End again.
    void next() {
        skipSpace();
        FTokenPos = posAt(FPos);
        if (FPos >= FText.size()) {
            FToken = TToken::End;
            return;
        }
        const char c = FText[FPos];
        if (isIdentStart(c)) {
            const std::size_t start = FPos;
            while (FPos < FText.size() && isIdentChar(FText[FPos]))
                ++FPos;
            FToken = TToken::Ident;
            FTokenText = String(FText.substr(start, FPos - start));
            return;
        }
        // A sign belongs to a number only when a digit or '$' follows directly: '-5' is one token,
        // '- 5' an unexpected character.
        if (isDigit(c) || ((c == '-' || c == '+') && (isDigit(peek(1)) || peek(1) == '$')) ||
            c == '$') {
            number();
            return;
        }
        if (c == '\'' || c == '#') {
            string();
            return;
        }
        if (c == '=' || c == ':' || c == '[' || c == ']' || c == '(' || c == ')' || c == ',' ||
            c == '.') {
            FToken = TToken::Symbol;
            FSymbol = c;
            ++FPos;
            return;
        }
        // Plain char may be signed; through unsigned char the byte 0xE4 is reported as #228 and
        // not as a negative number.
        const auto byte = static_cast<unsigned char>(c);
        fail(FTokenPos, byte < 0x20 || byte >= 0x7F ? "Unexpected character #" + IntToStr(byte)
                                                    : String("Unexpected character '") + c + "'");
    }

    void skipSpace() {
        while (FPos < FText.size()) {
            const char c = FText[FPos];
            // Only the line feed starts a new line, so a CR LF pair counts once and its CR passes
            // as a blank.
            if (c == '\n') {
                ++FPos;
                ++FLine;
                FLineStart = FPos;
            } else if (c == ' ' || c == '\t' || c == '\r') {
                ++FPos;
            } else {
                return;
            }
        }
    }

    static bool isIdentStart(char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
    }
    static bool isDigit(char c) { return c >= '0' && c <= '9'; }
    static bool isIdentChar(char c) { return isIdentStart(c) || isDigit(c); }
    static bool isHex(char c) {
        return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
    }

    void number() {
        const std::size_t start = FPos;
        bool negative = false;
        if (peek() == '-' || peek() == '+') {
            negative = peek() == '-';
            ++FPos;
        }
        if (peek() == '$') {
            ++FPos;
            const std::size_t digits = FPos;
            while (isHex(peek()))
                ++FPos;
            std::uint64_t value = 0;
            const auto result =
                std::from_chars(FText.data() + digits, FText.data() + FPos, value, 16);
            // The digits are read unsigned and capped at the largest int64 value, so the negation
            // below cannot overflow. '-$10' gives -16, while '$FFFFFFFFFFFFFFFF' is refused and
            // not wrapped to -1.
            if (FPos == digits || result.ec != std::errc() ||
                value > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
                fail(FTokenPos, "Invalid hexadecimal number");
            FToken = TToken::Integer;
            FInt = negative ? -static_cast<std::int64_t>(value) : static_cast<std::int64_t>(value);
            return;
        }
        while (isDigit(peek()))
            ++FPos;
        bool isFloat = false;
        if (peek() == '.' && isDigit(peek(1))) {
            isFloat = true;
            ++FPos;
            while (isDigit(peek()))
                ++FPos;
        }
        if (peek() == 'e' || peek() == 'E') {
            // An 'e' starts an exponent only when a digit follows it or its sign. '1e-5' is a
            // float; '1e' stops before the 'e' and fails as an invalid number below.
            std::size_t ahead = 1;
            if (peek(1) == '-' || peek(1) == '+')
                ahead = 2;
            if (isDigit(peek(ahead))) {
                isFloat = true;
                FPos += ahead;
                while (isDigit(peek()))
                    ++FPos;
            }
        }
        if (isIdentStart(peek()))
            fail(FTokenPos, "Invalid number");
        // from_chars accepts a leading '-' but no '+', so a plus sign is left out.
        const char* first = FText.data() + start + (FText[start] == '+' ? 1 : 0);
        const char* last = FText.data() + FPos;
        if (isFloat) {
            // from_chars for double is not in every standard library yet: strtod on a copy.
            const String copy(first, last);
            char* end = nullptr;
            FFloat = std::strtod(copy.c_str(), &end);
            if (end != copy.c_str() + copy.size())
                fail(FTokenPos, "Invalid number");
            FToken = TToken::Float;
            return;
        }
        const auto result = std::from_chars(first, last, FInt);
        if (result.ec != std::errc() || result.ptr != last)
            fail(FTokenPos, "Integer out of range");
        FToken = TToken::Integer;
    }

    // 'text' with '' for a quote, and #n for code point n, in any sequence.
    void string() {
        FTokenText.clear();
        for (;;) {
            if (peek() == '\'') {
                ++FPos;
                for (;;) {
                    // A quoted segment cannot run over a line break; a break inside the value is
                    // written as #10. Reporting it here names the line where the quote is missing.
                    if (FPos >= FText.size() || peek() == '\n' || peek() == '\r')
                        fail(posAt(FPos), "Unterminated string");
                    if (peek() == '\'') {
                        // Two quotes in a row stand for one: 'it''s' gives it's. A single one
                        // closes the segment, so '' alone is the empty string.
                        if (peek(1) == '\'') {
                            FTokenText += '\'';
                            FPos += 2;
                            continue;
                        }
                        ++FPos;
                        break;
                    }
                    FTokenText += FText[FPos++];
                }
            } else if (peek() == '#') {
                const TTextPos at = posAt(FPos);
                ++FPos;
                const std::size_t digits = FPos;
                while (isDigit(peek()))
                    ++FPos;
                std::uint32_t code = 0;
                const auto result =
                    std::from_chars(FText.data() + digits, FText.data() + FPos, code);
                // Refused are a '#' without digits, a number too large for 32 bits, and values
                // that are no Unicode character: those above 0x10FFFF and the surrogates.
                if (FPos == digits || result.ec != std::errc() || code > 0x10FFFF ||
                    (code >= 0xD800 && code <= 0xDFFF))
                    fail(at, "Invalid character code after '#'");
                FTokenText += CodePointToUtf8(static_cast<char32_t>(code));
            } else {
                break;
            }
            // Segments may stand apart, on one line: 'a' #10 'b'.
            std::size_t ahead = 0;
            // Blanks are skipped only if another segment follows. In a list ('a' 'b') is therefore
            // one string, ab; two strings on one line need a comma, as in ('a', 'b').
            while (peek(ahead) == ' ' || peek(ahead) == '\t')
                ++ahead;
            if (peek(ahead) == '\'' || peek(ahead) == '#')
                FPos += ahead;
            else
                break;
        }
        FToken = TToken::String;
    }

    std::string_view FText;
    std::size_t FPos = 0;
    int FLine = 1;
    std::size_t FLineStart = 0;
    std::size_t FEndOffset = 0;

    TToken FToken = TToken::End;
    TTextPos FTokenPos;
    String FTokenText;
    std::int64_t FInt = 0;
    double FFloat = 0;
    char FSymbol = 0;
};

} // namespace

TObjectNode ParseComponentText(std::string_view Text, std::size_t* Consumed) {
    TParser parser(Text);
    TObjectNode node = parser.ParseObject(0);
    // With Consumed the text behind the block is not even split into tokens, so it may be
    // something this parser could not read.
    if (Consumed)
        *Consumed = parser.EndOffset();
    else
        parser.ExpectEnd();
    return node;
}
