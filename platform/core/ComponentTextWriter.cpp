// Writes a component tree in the text form of ComponentStreaming.h.

#include "platform/core/ComponentStreaming.h"

#include "platform/core/TFiler.h"
#include "platform/rtl/TScopeGuard.h"

#include <charconv>
#include <cmath>

namespace {

// A quote inside a run is doubled, and a control character closes the run first: it's, a line feed
// and x come out as 'it''s'#10'x'.
String quoted(std::string_view text) {
    // Printable runs in quotes, control characters as #n, so a value stays on one line.
    String out;
    bool open = false;
    for (char c : text) {
        // Where char is signed, bytes from 0x80 up would be negative without the cast and pass for
        // control characters; with it they go into the quoted run unchanged.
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
    // NaN and infinity must return before to_chars: its nan and inf hold neither a point nor an e,
    // so ".0" would be appended to them.
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value)) // beyond the range of a double, so it reads back as infinite
        return value < 0 ? "-1e999" : "1e999";
    char buffer[64];
    // Gives the shortest digits that read back as the same double, at most 24 characters, so the
    // buffer is large enough and the error code needs no test.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    String text(buffer, result.ptr);
    // 3 becomes 3.0 and so stays distinct from an integer; 0.5 and 1e+20 are left alone.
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
            // A redeclared property keeps the inherited position but points to the new
            // declaration: an ancestor with A and B and a descendant with A and C give A (the
            // descendant's), B, C.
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

// Builds the text in FOut while walking the tree. Each property value passes through value()
// between beginProperty and endProperty, which together enforce one value per property.
class TTextWriter final : public TWriter {
public:
    explicit TTextWriter(TComponent* root) : FRoot(root) {}

    TComponent* Root() const override { return FRoot; }
    String Take() { return std::move(FOut); }

    // Properties have to come before the children, because the recursive call sets FDepth for its
    // own level and does not put it back. The closing end relies on the local depth instead.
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

    // Takes properties outside the declared list; FPrefix puts those of a sub-object under its
    // dotted name. WriteData has to write one value or one complete list, or endProperty throws.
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
        // The bracket goes through value() before the depth rises, so a whole list counts as one
        // value of the level around it. value() clears FFirstInList, which is therefore set
        // afterwards. 1, 2 and a nested list of 3 give (1 2 (3)).
        value("(");
        FFirstInList = true;
        ++FListDepth;
    }
    void WriteListEnd() override {
        if (FListDepth == 0)
            throw EWriteError("List ended that was not begun");
        --FListDepth;
        FOut += ')';
        // The item after a nested list needs a space, even when that list was empty.
        FFirstInList = false;
    }

private:
    void WriteProperties(TObject* object, const String& prefix) {
        for (const TPropInfo* prop : propertiesInOrder(object->ClassType())) {
            if (!IsStoredProp(object, prop))
                continue;
            const String name = prefix + prop->Name;
            switch (prop->Kind()) {
            // Comes before the test for Writable, since a read-only property can still hold a
            // sub-object whose own properties are written.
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
        // DefineProperty has no parameter for the prefix and reads it from FPrefix, which is set
        // only for the duration of that call.
        const String saved = FPrefix;
        FPrefix = prefix;
        if (auto* persistent = dynamic_cast<TPersistent*>(object))
            callDefineProperties(persistent);
        FPrefix = saved;
    }

    void callDefineProperties(TPersistent* persistent) { CallDefineProperties(persistent, this); }

    // Writes nothing for null, a name for a component, and for another object its properties in
    // place: a Size inside Font becomes Font.Size.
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
            // The local variable value hides the method, hence this->.
            this->value(component->Name());
            endProperty(name);
            return;
        }
        // Components have returned above, so only other objects count. Seventeen levels fit; the
        // eighteenth finds a size of 17 and throws.
        if (FNesting.size() > 16) // a cycle of sub-objects
            throw EWriteError("Property " + name + " nests too deep");
        FNesting.push_back(value);
        WriteProperties(value, name + ".");
        FNesting.pop_back();
    }

    // Only the handler's name is written, so it must belong to the root instance and be published
    // by its class or an ancestor; otherwise the event is skipped.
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
        // A bit's number is an ordinal of the element type: the value 5 with elements A, B and C
        // gives [A, C].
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
    // Outside a list a second value is still appended, but it raises FValues to 2 and so makes
    // endProperty throw. Inside a list a space goes before each item but the first.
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

} // namespace

String WriteComponentText(TComponent* Instance) {
    if (!Instance)
        throw EWriteError("No component to write");
    TTextWriter writer(Instance);
    // The earlier state is kept so that a call made while the instance is already being written
    // does not clear the flag. The guard restores it when writing throws, too.
    const bool wasWriting = Instance->ComponentState().Contains(csWriting);
    Instance->SetComponentStateItem(csWriting, true);
    const TScopeGuard restore([&] { Instance->SetComponentStateItem(csWriting, wasWriting); });
    writer.WriteObject(Instance, 0);
    return writer.Take();
}
