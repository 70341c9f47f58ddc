#include "platform/core/ComponentStreaming.h"

#include "platform/core/TFiler.h"

#include <charconv>
#include <cmath>
#include <exception>
#include <limits>
#include <map>
#include <optional>

// The reader works in two steps: the whole text is parsed into a tree of objects, properties
// and values first, so that a truncated or malformed text fails before any component exists;
// the tree is then applied through RTTI, and a failure there undoes what the reader created.

namespace {

constexpr int maxObjectDepth = 64;
constexpr int maxListDepth = 16;

// --- writing ----------------------------------------------------------------------------------

String quoted(std::string_view text) {
    // Printable runs in quotes, control characters as #n, so a value stays on one line.
    String out;
    bool open = false;
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) {
            if (open)
                out += '\'';
            open = false;
            out += '#';
            out += IntToStr(byte);
            continue;
        }
        if (!open)
            out += '\'';
        open = true;
        if (c == '\'')
            out += '\'';
        out += c;
    }
    if (open)
        out += '\'';
    if (out.empty())
        out = "''";
    return out;
}

String floatText(double value) {
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value)) // beyond the range of a double, so it reads back as infinite
        return value < 0 ? "-1e999" : "1e999";
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    String text(buffer, result.ptr);
    if (text.find_first_of(".eE") == String::npos)
        text += ".0";
    return text;
}

// Properties in declaration order, ancestors first; a redeclaration takes the place of the
// inherited one.
TPropList propertiesInOrder(TClass cls) {
    std::vector<TClass> chain;
    for (TClass c = cls; c; c = c->ClassParent())
        chain.push_back(c);
    TPropList result;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        for (const auto& prop : (*it)->Properties) {
            bool replaced = false;
            for (const TPropInfo*& existing : result)
                if (SameText(existing->Name, prop->Name)) {
                    existing = prop.get();
                    replaced = true;
                }
            if (!replaced)
                result.push_back(prop.get());
        }
    return result;
}

class TTextWriter final : public TWriter {
public:
    explicit TTextWriter(TComponent* root) : FRoot(root) {}

    TComponent* Root() const override { return FRoot; }
    String Take() { return std::move(FOut); }

    void WriteObject(TComponent* component, int depth) {
        indent(depth);
        FOut += "object ";
        if (!component->Name().empty())
            FOut += component->Name() + ": ";
        FOut += component->ClassName() + "\n";
        FDepth = depth + 1;
        WriteProperties(component, String());
        component->GetChildren([&](TComponent* child) { WriteObject(child, depth + 1); }, FRoot);
        indent(depth);
        FOut += "end\n";
    }

    void DefineProperty(const String& Name, const TReaderProc&, const TWriterProc& WriteData,
                        bool HasData) override {
        if (!HasData || !WriteData)
            return;
        beginProperty(FPrefix + Name);
        WriteData(*this);
        endProperty(FPrefix + Name);
    }

    void WriteInteger(std::int64_t Value) override { value(IntToStr(Value)); }
    void WriteFloat(double Value) override { value(floatText(Value)); }
    void WriteString(const String& Value) override { value(quoted(Value)); }
    void WriteIdent(const String& Value) override {
        if (!IsValidIdent(Value))
            throw EWriteError("\"" + Value + "\" is not an identifier");
        value(Value);
    }
    void WriteBoolean(bool Value) override { value(Value ? "True" : "False"); }
    void WriteListBegin() override {
        value("(");
        FFirstInList = true;
        ++FListDepth;
    }
    void WriteListEnd() override {
        if (FListDepth == 0)
            throw EWriteError("List ended that was not begun");
        --FListDepth;
        FOut += ')';
        FFirstInList = false;
    }

private:
    void WriteProperties(TObject* object, const String& prefix) {
        for (const TPropInfo* prop : propertiesInOrder(object->ClassType())) {
            if (!IsStoredProp(object, prop))
                continue;
            const String name = prefix + prop->Name;
            switch (prop->Kind()) {
            case tkClass:
                writeObjectProperty(object, prop, name);
                break;
            case tkMethod:
                writeEvent(object, prop, name);
                break;
            default:
                if (!prop->Writable() || IsDefaultPropValue(object, prop))
                    break;
                beginProperty(name);
                writeValue(object, prop);
                endProperty(name);
                break;
            }
        }
        const String saved = FPrefix;
        FPrefix = prefix;
        if (auto* persistent = dynamic_cast<TPersistent*>(object))
            callDefineProperties(persistent);
        FPrefix = saved;
    }

    void callDefineProperties(TPersistent* persistent) { CallDefineProperties(persistent, this); }

    void writeObjectProperty(TObject* object, const TPropInfo* prop, const String& name) {
        TObject* value = GetObjectProp(object, prop);
        if (!value)
            return;
        if (auto* component = dynamic_cast<TComponent*>(value)) {
            // A reference to another component, by name, when the reader can find it again.
            if (!prop->Writable() || component->Name().empty())
                return;
            if (component != FRoot && component->Owner() != FRoot)
                return;
            beginProperty(name);
            this->value(component->Name());
            endProperty(name);
            return;
        }
        if (FNesting.size() > 16) // a cycle of sub-objects
            throw EWriteError("Property " + name + " nests too deep");
        FNesting.push_back(value);
        WriteProperties(value, name + ".");
        FNesting.pop_back();
    }

    void writeEvent(TObject* object, const TPropInfo* prop, const String& name) {
        const TMethod handler = GetMethodProp(object, prop);
        if (!handler.Assigned() || handler.Data != FRoot || !prop->Writable())
            return;
        const String methodName = MethodName(FRoot->ClassType(), handler.Code);
        if (methodName.empty())
            return;
        beginProperty(name);
        value(methodName);
        endProperty(name);
    }

    void writeValue(TObject* object, const TPropInfo* prop) {
        const TTypeInfo* type = prop->PropType;
        switch (prop->Kind()) {
        case tkInteger:
        case tkInt64: {
            const std::int64_t v = GetOrdProp(object, prop);
            String ident;
            value(type->IntToIdent(v, ident) ? ident : IntToStr(v));
            break;
        }
        case tkEnumeration: {
            const std::int64_t v = GetOrdProp(object, prop);
            const String name = type->EnumName(v);
            value(name.empty() ? IntToStr(v) : name);
            break;
        }
        case tkSet: {
            const auto bits = static_cast<std::uint64_t>(GetOrdProp(object, prop));
            String text = "[";
            for (unsigned i = 0; i < 64; ++i) {
                if (!(bits & (std::uint64_t{1} << i)))
                    continue;
                const String name = type->CompType->EnumName(i);
                if (name.empty())
                    continue;
                if (text.size() > 1)
                    text += ", ";
                text += name;
            }
            value(text + "]");
            break;
        }
        case tkFloat:
            WriteFloat(GetFloatProp(object, prop));
            break;
        case tkString:
            WriteString(GetStrProp(object, prop));
            break;
        case tkIntegerList:
            WriteIntegerList(GetIntListProp(object, prop));
            break;
        default:
            break;
        }
    }

    void indent(int depth) { FOut.append(static_cast<std::size_t>(depth) * 2, ' '); }

    void beginProperty(const String& name) {
        indent(FDepth);
        FOut += name + " = ";
        FValues = 0;
        FListDepth = 0;
        FFirstInList = false;
    }
    void endProperty(const String& name) {
        if (FValues != 1 || FListDepth != 0)
            throw EWriteError("Property " + name + " must be written as exactly one value");
        FOut += '\n';
    }
    void value(const String& text) {
        if (FListDepth == 0) {
            ++FValues;
            if (FValues > 1)
                FOut += ' ';
        } else if (!FFirstInList) {
            FOut += ' ';
        }
        FFirstInList = false;
        FOut += text;
    }

    TComponent* FRoot;
    String FOut;
    String FPrefix;
    int FDepth = 0;
    int FValues = 0;
    int FListDepth = 0;
    bool FFirstInList = false;
    std::vector<TObject*> FNesting;
};

// --- parsing ----------------------------------------------------------------------------------

struct TPos {
    int Line = 1;
    int Column = 1;
};

enum class TValueKind { Integer, Float, String, Ident, Set, List };

struct TValueNode {
    TValueKind Kind = TValueKind::Integer;
    TPos Pos;
    std::int64_t Int = 0;
    double Float = 0;
    String Text;                   // String, Ident
    std::vector<TValueNode> Items; // Set (idents), List
};

struct TPropNode {
    std::vector<String> Path;
    TPos Pos;
    TValueNode Value;
};

struct TObjectNode {
    String Name;
    String ClassName;
    TPos Pos;
    std::vector<TPropNode> Props;
    std::vector<TObjectNode> Children;
};

enum class TToken { End, Ident, Integer, Float, String, Symbol };

class TParser {
public:
    explicit TParser(std::string_view text) : FText(text) { next(); }

    TObjectNode ParseObject(int depth) {
        if (depth > maxObjectDepth)
            fail(FTokenPos, "Objects nest too deep");
        TObjectNode node;
        node.Pos = FTokenPos;
        if (!isKeyword("object"))
            fail(FTokenPos, "Expected 'object'" + found());
        next();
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
                node.Children.push_back(ParseObject(depth + 1));
                continue;
            }
            node.Props.push_back(parseProperty());
        }
    }

    // After the object: only white space may follow, unless the caller reads on.
    void ExpectEnd() {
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

    [[noreturn]] static void fail(TPos pos, const String& what) {
        throw EReadError(pos.Line, pos.Column, what);
    }

    TPos posAt(std::size_t offset) const {
        TPos pos;
        pos.Line = FLine;
        pos.Column =
            static_cast<int>(Utf8Length(FText.substr(FLineStart, offset - FLineStart))) + 1;
        return pos;
    }

    char peek(std::size_t ahead = 0) const {
        return FPos + ahead < FText.size() ? FText[FPos + ahead] : '\0';
    }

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
        const auto byte = static_cast<unsigned char>(c);
        fail(FTokenPos, byte < 0x20 || byte >= 0x7F ? "Unexpected character #" + IntToStr(byte)
                                                    : String("Unexpected character '") + c + "'");
    }

    void skipSpace() {
        while (FPos < FText.size()) {
            const char c = FText[FPos];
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
                    if (FPos >= FText.size() || peek() == '\n' || peek() == '\r')
                        fail(posAt(FPos), "Unterminated string");
                    if (peek() == '\'') {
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
                const TPos at = posAt(FPos);
                ++FPos;
                const std::size_t digits = FPos;
                while (isDigit(peek()))
                    ++FPos;
                std::uint32_t code = 0;
                const auto result =
                    std::from_chars(FText.data() + digits, FText.data() + FPos, code);
                if (FPos == digits || result.ec != std::errc() || code > 0x10FFFF ||
                    (code >= 0xD800 && code <= 0xDFFF))
                    fail(at, "Invalid character code after '#'");
                FTokenText += CodePointToUtf8(static_cast<char32_t>(code));
            } else {
                break;
            }
            // Segments may stand apart, on one line: 'a' #10 'b'.
            std::size_t ahead = 0;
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
    TPos FTokenPos;
    String FTokenText;
    std::int64_t FInt = 0;
    double FFloat = 0;
    char FSymbol = 0;
};

// --- applying -------------------------------------------------------------------------------

[[noreturn]] void failAt(const TPos& pos, const String& what) {
    throw EReadError(pos.Line, pos.Column, what);
}

String valueKindName(TValueKind kind) {
    switch (kind) {
    case TValueKind::Integer:
        return "an integer";
    case TValueKind::Float:
        return "a number";
    case TValueKind::String:
        return "a string";
    case TValueKind::Ident:
        return "an identifier";
    case TValueKind::Set:
        return "a set";
    case TValueKind::List:
        return "a list";
    }
    return "a value";
}

class TTextReader final : public TReader {
public:
    TTextReader(TComponent* root) : FRoot(root) {}

    TComponent* Root() const override { return FRoot; }
    void SetRoot(TComponent* root) { FRoot = root; }

    std::vector<TComponent*> Loaded;  // in order of reading, root first
    std::vector<TComponent*> Created; // children made by this reader

    void ApplyObject(const TObjectNode& node, TComponent* instance) {
        for (const TPropNode& prop : node.Props)
            applyProperty(instance, prop);
        for (const TObjectNode& child : node.Children)
            readChild(child, instance);
    }

    // Loaded for every component read, each once; one that fails does not leave the others
    // loading for ever: the first failure is raised after all have had their turn.
    void FinishLoading() {
        for (TComponent* component : Loaded)
            component->SetComponentStateItem(csReading, false);
        std::exception_ptr failure;
        for (TComponent* component : Loaded) {
            try {
                CallLoaded(component);
            } catch (...) {
                component->SetComponentStateItem(csLoading, false);
                if (!failure)
                    failure = std::current_exception();
            }
        }
        if (failure)
            std::rethrow_exception(failure);
    }

    void BeginLoading(TComponent* component) {
        component->SetComponentStateItem(csLoading, true);
        component->SetComponentStateItem(csReading, true);
        Loaded.push_back(component);
    }

    // Values of a property a class reads itself.
    void DefineProperty(const String& Name, const TReaderProc& ReadData, const TWriterProc&,
                        bool) override {
        if (!FPending || FPendingHandled || !SameText(Name, FPendingName) || !ReadData)
            return;
        FPendingHandled = true;
        FCursor.clear();
        FCursor.push_back({&FPending->Value, 1, 0, FPending->Value.Pos});
        FLastValuePos = FPending->Value.Pos;
        try {
            ReadData(*this);
        } catch (const EReadError& e) {
            // A check of the class's own (a value out of its range) knows no place in the
            // text: it is the value read last.
            if (e.Line() > 0)
                throw;
            failAt(FLastValuePos, e.What());
        }
        if (FCursor.size() != 1 || FCursor.back().Index != 1)
            failAt(FPending->Value.Pos, "Property " + FPendingName + " has values left unread");
    }

    std::int64_t ReadInteger() override {
        const TValueNode& v = take(TValueKind::Integer);
        return v.Int;
    }
    double ReadFloat() override {
        const TValueNode& v = nextValue();
        if (v.Kind == TValueKind::Integer)
            return static_cast<double>(v.Int);
        if (v.Kind == TValueKind::Float)
            return v.Float;
        failAt(v.Pos, "Expected a number, found " + valueKindName(v.Kind));
    }
    String ReadString() override { return take(TValueKind::String).Text; }
    String ReadIdent() override { return take(TValueKind::Ident).Text; }
    bool ReadBoolean() override {
        const TValueNode& v = take(TValueKind::Ident);
        if (SameText(v.Text, "True"))
            return true;
        if (SameText(v.Text, "False"))
            return false;
        failAt(v.Pos, "Expected True or False, found " + v.Text);
    }
    void ReadListBegin() override {
        const TValueNode& v = take(TValueKind::List);
        FCursor.push_back({v.Items.data(), v.Items.size(), 0, v.Pos});
    }
    bool EndOfList() override {
        return FCursor.size() > 1 && FCursor.back().Index >= FCursor.back().Count;
    }
    void ReadListEnd() override {
        if (FCursor.size() <= 1)
            failAt(FPending->Value.Pos, "No list to end");
        if (FCursor.back().Index < FCursor.back().Count)
            failAt(FCursor.back().Items[FCursor.back().Index].Pos, "Expected the end of the list");
        FCursor.pop_back();
    }

private:
    struct TCursor {
        const TValueNode* Items;
        std::size_t Count;
        std::size_t Index;
        TPos Pos;
    };

    const TValueNode& nextValue() {
        if (FCursor.empty())
            throw EReadError(0, 0, "No value to read");
        TCursor& cursor = FCursor.back();
        if (cursor.Index >= cursor.Count) {
            const TPos at = FCursor.size() > 1 ? cursor.Pos : FPending->Value.Pos;
            failAt(at, "Property " + FPendingName + " has fewer values than expected");
        }
        FLastValuePos = cursor.Items[cursor.Index].Pos;
        return cursor.Items[cursor.Index++];
    }
    const TValueNode& take(TValueKind kind) {
        const TValueNode& v = nextValue();
        if (v.Kind != kind)
            failAt(v.Pos, "Expected " + valueKindName(kind) + ", found " + valueKindName(v.Kind));
        return v;
    }

    TClass findClass(const String& className) const {
        // The classes of the root's fields first: a layout names what its form declares.
        for (TClass c = FRoot->ClassType(); c; c = c->ClassParent())
            for (const TFieldInfo& field : c->Fields) {
                TClass fieldClass = field.FieldClass();
                if (fieldClass && SameText(fieldClass->ClassName(), className))
                    return fieldClass;
            }
        return GetClass(className);
    }

    void readChild(const TObjectNode& node, TComponent* parent) {
        TClass cls = findClass(node.ClassName);
        if (!cls)
            failAt(node.Pos, "Class " + node.ClassName + " not found");
        if (!cls->IsComponentClass() || !cls->Creator)
            failAt(node.Pos,
                   "Class " + node.ClassName + " is not a component class that can be created");
        TComponent* child = nullptr;
        try {
            child = cls->Create(FRoot);
        } catch (const EReadError&) {
            throw;
        } catch (const Exception& e) {
            failAt(node.Pos, "Cannot create " + node.ClassName + ": " + e.Message());
        }
        Created.push_back(child);
        BeginLoading(child);
        wrap(node.Pos, [&] {
            child->SetParentComponent(parent);
            child->SetName(node.Name);
        });
        ApplyObject(node, child);
    }

    // Runs a step that uses the component's own code; its failure becomes a read error here.
    template <class F> static void wrap(const TPos& pos, F&& step) {
        try {
            step();
        } catch (const EReadError&) {
            throw;
        } catch (const Exception& e) {
            failAt(pos, e.Message());
        }
    }

    void applyProperty(TComponent* instance, const TPropNode& prop) {
        TObject* object = instance;
        String name;
        for (std::size_t i = 0; i + 1 < prop.Path.size(); ++i) {
            name += prop.Path[i];
            const TPropInfo* info = GetPropInfo(object, prop.Path[i]);
            if (!info || info->Kind() != tkClass)
                failAt(prop.Pos, "Property " + name + " of " + object->ClassName() +
                                     (info ? " is not an object" : " does not exist"));
            TObject* sub = GetObjectProp(object, info);
            if (!sub || dynamic_cast<TComponent*>(sub))
                failAt(prop.Pos, "Property " + name + " has no properties of its own to set");
            object = sub;
            name += ".";
        }
        const String& last = prop.Path.back();
        name += last;
        const TPropInfo* info = GetPropInfo(object, last);
        if (!info) {
            readDefinedProperty(object, prop, name);
            return;
        }
        if (!info->Writable())
            failAt(prop.Pos, "Property " + name + " is read-only");
        wrap(prop.Value.Pos, [&] { setValue(object, info, prop.Value, name); });
    }

    void readDefinedProperty(TObject* object, const TPropNode& prop, const String& name) {
        auto* persistent = dynamic_cast<TPersistent*>(object);
        FPending = &prop;
        FPendingName = prop.Path.back();
        FPendingHandled = false;
        try {
            if (persistent)
                wrap(prop.Value.Pos, [&] { CallDefineProperties(persistent, this); });
        } catch (...) {
            FPending = nullptr;
            throw;
        }
        FPending = nullptr;
        if (!FPendingHandled)
            failAt(prop.Pos, "Property " + name + " does not exist in " + object->ClassName());
    }

    static std::int64_t ordinalIn(const TValueNode& v, std::int64_t low, std::int64_t high,
                                  const String& name) {
        if (v.Int < low || v.Int > high)
            failAt(v.Pos, "Value " + IntToStr(v.Int) + " out of range for " + name);
        return v.Int;
    }

    void setValue(TObject* object, const TPropInfo* info, const TValueNode& v, const String& name) {
        const TTypeInfo* type = info->PropType;
        auto wrongKind = [&](const char* expected) {
            failAt(v.Pos, "Expected " + String(expected) + " for " + name + ", found " +
                              valueKindName(v.Kind));
        };
        switch (info->Kind()) {
        case tkInteger:
        case tkInt64: {
            const bool narrow = info->Kind() == tkInteger;
            const std::int64_t low = narrow ? std::numeric_limits<std::int32_t>::min()
                                            : std::numeric_limits<std::int64_t>::min();
            const std::int64_t high = narrow ? std::numeric_limits<std::int32_t>::max()
                                             : std::numeric_limits<std::int64_t>::max();
            if (v.Kind == TValueKind::Integer) {
                SetOrdProp(object, info, ordinalIn(v, low, high, name));
            } else if (v.Kind == TValueKind::Ident) {
                std::int64_t value = 0;
                if (!type->IdentToInt(v.Text, value))
                    failAt(v.Pos, "Invalid value " + v.Text + " for " + name);
                SetOrdProp(object, info, value);
            } else {
                wrongKind("an integer");
            }
            break;
        }
        case tkEnumeration: {
            const auto count = static_cast<std::int64_t>(type->EnumNames.size());
            if (v.Kind == TValueKind::Ident) {
                const int ordinal = type->GetEnumValue(v.Text);
                if (ordinal < 0)
                    failAt(v.Pos, "Invalid value " + v.Text + " for " + name);
                SetOrdProp(object, info, ordinal);
            } else if (v.Kind == TValueKind::Integer) {
                SetOrdProp(object, info, ordinalIn(v, 0, count - 1, name));
            } else {
                wrongKind("an identifier");
            }
            break;
        }
        case tkSet: {
            if (v.Kind != TValueKind::Set)
                wrongKind("a set");
            std::uint64_t bits = 0;
            for (const TValueNode& item : v.Items) {
                const int ordinal = type->CompType->GetEnumValue(item.Text);
                if (ordinal < 0 || ordinal >= 64)
                    failAt(item.Pos, "Invalid set element " + item.Text + " for " + name);
                bits |= std::uint64_t{1} << ordinal;
            }
            SetOrdProp(object, info, static_cast<std::int64_t>(bits));
            break;
        }
        case tkFloat: {
            if (v.Kind == TValueKind::Integer) {
                SetFloatProp(object, info, static_cast<double>(v.Int));
            } else if (v.Kind == TValueKind::Float) {
                SetFloatProp(object, info, v.Float);
            } else if (v.Kind == TValueKind::Ident && SameText(v.Text, "NaN")) {
                SetFloatProp(object, info, std::numeric_limits<double>::quiet_NaN());
            } else {
                wrongKind("a number");
            }
            break;
        }
        case tkString:
            if (v.Kind != TValueKind::String)
                wrongKind("a string");
            SetStrProp(object, info, v.Text);
            break;
        case tkIntegerList: {
            if (v.Kind != TValueKind::List)
                wrongKind("a list of integers");
            std::vector<int> values;
            for (const TValueNode& item : v.Items) {
                if (item.Kind != TValueKind::Integer)
                    failAt(item.Pos, "Expected an integer in " + name + ", found " +
                                         valueKindName(item.Kind));
                values.push_back(static_cast<int>(ordinalIn(
                    item, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), name)));
            }
            SetIntListProp(object, info, values);
            break;
        }
        case tkMethod: {
            if (v.Kind != TValueKind::Ident)
                wrongKind("a method name");
            if (SameText(v.Text, "nil")) {
                SetMethodProp(object, info, TMethod{});
                break;
            }
            const TMethodInfo* method = FindPublishedMethod(FRoot->ClassType(), v.Text);
            if (!method)
                failAt(v.Pos, FRoot->ClassName() + " publishes no method named " + v.Text);
            if (!type->Signature || !method->Signature || *type->Signature != *method->Signature)
                failAt(v.Pos, "Method " + v.Text + " does not fit event " + name);
            SetMethodProp(object, info, TMethod{method->Code, FRoot});
            break;
        }
        case tkClass: {
            // FIXME: a reference resolves only to a component read before it (no fixups).
            if (v.Kind != TValueKind::Ident)
                wrongKind("a component name");
            TComponent* target = nullptr;
            if (!SameText(v.Text, "nil")) {
                target = SameText(v.Text, FRoot->Name()) ? FRoot : FRoot->FindComponent(v.Text);
                if (!target)
                    failAt(v.Pos, "Component " + v.Text + " not found for " + name);
            }
            SetObjectProp(object, info, target);
            break;
        }
        case tkUnknown:
            failAt(v.Pos, "Property " + name + " cannot be read");
        }
    }

    TComponent* FRoot;
    const TPropNode* FPending = nullptr;
    String FPendingName;
    bool FPendingHandled = false;
    std::vector<TCursor> FCursor;
    TPos FLastValuePos;
};

std::map<TClass, String>& resources() {
    static std::map<TClass, String> map;
    return map;
}

} // namespace

String WriteComponentText(TComponent* Instance) {
    if (!Instance)
        throw EWriteError("No component to write");
    TTextWriter writer(Instance);
    const bool wasWriting = Instance->ComponentState().Contains(csWriting);
    struct TWritingGuard {
        TComponent* Component;
        bool Restore;
        ~TWritingGuard() { Component->SetComponentStateItem(csWriting, Restore); }
    };
    Instance->SetComponentStateItem(csWriting, true);
    TWritingGuard guard{Instance, wasWriting};
    writer.WriteObject(Instance, 0);
    return writer.Take();
}

TComponent* ReadComponentText(std::string_view Text, TComponent* Instance, TComponent* Owner,
                              std::size_t* Consumed) {
    TParser parser(Text);
    const TObjectNode node = parser.ParseObject(0);
    if (Consumed)
        *Consumed = parser.EndOffset();
    else
        parser.ExpectEnd();

    bool createdRoot = false;
    if (!Instance) {
        TClass cls = GetClass(node.ClassName);
        if (!cls)
            failAt(node.Pos, "Class " + node.ClassName + " not found");
        if (!cls->IsComponentClass() || !cls->Creator)
            failAt(node.Pos,
                   "Class " + node.ClassName + " is not a component class that can be created");
        try {
            Instance = cls->Create(Owner);
        } catch (const Exception& e) {
            failAt(node.Pos, "Cannot create " + node.ClassName + ": " + e.Message());
        }
        createdRoot = true;
    }

    TTextReader reader(Instance);
    reader.BeginLoading(Instance);
    try {
        try {
            if (!node.Name.empty())
                Instance->SetName(node.Name);
        } catch (const Exception& e) {
            failAt(node.Pos, e.Message());
        }
        reader.ApplyObject(node, Instance);
    } catch (...) {
        for (auto it = reader.Created.rbegin(); it != reader.Created.rend(); ++it)
            (*it)->Free();
        if (createdRoot) {
            Instance->Free();
        } else {
            Instance->SetComponentStateItem(csReading, false);
            Instance->SetComponentStateItem(csLoading, false);
        }
        throw;
    }
    try {
        reader.FinishLoading();
    } catch (...) {
        // A component made here reaches the caller only whole; the others keep what they got.
        if (createdRoot)
            Instance->Free();
        throw;
    }
    return Instance;
}

void RegisterComponentResource(TClass AClass, std::string_view Text) {
    if (AClass)
        resources()[AClass] = String(Text);
}

std::string_view FindComponentResource(TClass AClass) {
    auto found = resources().find(AClass);
    return found == resources().end() ? std::string_view() : std::string_view(found->second);
}

bool InitInheritedComponent(TComponent* Instance) {
    if (!Instance)
        return false;
    for (TClass c = Instance->ClassType(); c; c = c->ClassParent()) {
        const std::string_view text = FindComponentResource(c);
        if (!text.empty()) {
            ReadComponentText(text, Instance);
            return true;
        }
    }
    return false;
}
