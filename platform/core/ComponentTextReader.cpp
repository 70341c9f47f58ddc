// Reads a component text: parsed whole first (ComponentTextParser.h), then applied through
// RTTI; a failure while applying undoes what the reader created.

#include "platform/core/ComponentStreaming.h"

#include "platform/core/ComponentTextParser.h"
#include "platform/core/TFiler.h"
#include "platform/rtl/TScopeGuard.h"

#include <exception>
#include <limits>

namespace {

// Being noreturn, it can end functions that must return a value, such as ReadFloat.
[[noreturn]] void failAt(const TTextPos& pos, const String& what) {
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
    // A component is listed before the children in its block, so freeing from the back removes
    // children first. The root is left out, as it may belong to the caller.
    std::vector<TComponent*> Created; // children made by this reader

    // All properties of a component are set before its first child is created, wherever they stood
    // in its block.
    void ApplyObject(const TObjectNode& node, TComponent* instance) {
        for (const TPropNode& prop : node.Props)
            applyProperty(instance, prop);
        for (const TObjectNode& child : node.Children)
            readChild(child, instance);
    }

    // Loaded for every component read, each once; one that fails does not leave the others
    // loading for ever: the first failure is raised after all have had their turn.
    void FinishLoading() {
        // This is a loop of its own so that no component of the text is still in csReading when
        // the first Loaded runs and perhaps looks at the others.
        for (TComponent* component : Loaded)
            component->SetComponentStateItem(csReading, false);
        std::exception_ptr failure;
        for (TComponent* component : Loaded) {
            try {
                CallLoaded(component);
            } catch (...) {
                // The exception may have cut Loaded short at any point, so the state is cleared
                // here for the component that failed.
                component->SetComponentStateItem(csLoading, false);
                if (!failure)
                    failure = std::current_exception();
            }
        }
        if (failure)
            std::rethrow_exception(failure);
    }

    // Called before the name, the parent or any property is set, so that the component's own
    // setters can tell that they run during loading.
    void BeginLoading(TComponent* component) {
        component->SetComponentStateItem(csLoading, true);
        component->SetComponentStateItem(csReading, true);
        Loaded.push_back(component);
    }

    // Values of a property a class reads itself.
    void DefineProperty(const String& Name, const TReaderProc& ReadData, const TWriterProc&,
                        bool) override {
        // A class offers the properties it defines one call at a time; only the pending name is
        // taken, and only once. An offer without ReadData does not count as handled, so
        // readDefinedProperty reports the property as missing.
        if (!FPending || FPendingHandled || !SameText(Name, FPendingName) || !ReadData)
            return;
        FPendingHandled = true;
        FCursor.clear();
        // The value is presented as a sequence of one. For RowHeights = (24 25) this bottom cursor
        // holds a single item, the list; ReadListBegin then puts a second cursor with two integers
        // on top.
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
        // A complete read leaves just the bottom cursor, at index 1. A list that was begun but not
        // ended leaves two cursors, and a ReadData that read nothing leaves index 0; both are
        // reported, so no stored value is dropped silently.
        if (FCursor.size() != 1 || FCursor.back().Index != 1)
            failAt(FPending->Value.Pos, "Property " + FPendingName + " has values left unread");
    }

    std::int64_t ReadInteger() override {
        const TValueNode& v = take(TValueKind::Integer);
        return v.Int;
    }
    double ReadFloat() override {
        // An integer is accepted as well, since the parser makes '5' an Integer and only forms
        // like '5.0' or '5e0' a Float.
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
        // The text form has no boolean token: True and False arrive as identifiers.
        const TValueNode& v = take(TValueKind::Ident);
        if (SameText(v.Text, "True"))
            return true;
        if (SameText(v.Text, "False"))
            return false;
        failAt(v.Pos, "Expected True or False, found " + v.Text);
    }
    void ReadListBegin() override {
        const TValueNode& v = take(TValueKind::List);
        // v lies in the parsed tree and not in FCursor, so it stays valid even if push_back moves
        // the cursors.
        FCursor.push_back({v.Items.data(), v.Items.size(), 0, v.Pos});
    }
    bool EndOfList() override {
        // At the outermost level this is false even when the value has been read. A loop on it
        // therefore belongs between ReadListBegin and ReadListEnd.
        return FCursor.size() > 1 && FCursor.back().Index >= FCursor.back().Count;
    }
    void ReadListEnd() override {
        // The bottom cursor must stay, because DefineProperty checks it once ReadData returns.
        if (FCursor.size() <= 1)
            failAt(FPending->Value.Pos, "No list to end");
        // Items left over are an error placed at the first unread one: after reading 24 from (24
        // 25), it points at 25.
        if (FCursor.back().Index < FCursor.back().Count)
            failAt(FCursor.back().Items[FCursor.back().Index].Pos, "Expected the end of the list");
        FCursor.pop_back();
    }

private:
    // A reading position in values owned by the tree. Index is the next item to read and equals
    // Count when all are used; Pos is where the sequence starts, for errors that have no item to
    // point at.
    struct TCursor {
        const TValueNode* Items;
        std::size_t Count;
        std::size_t Index;
        TTextPos Pos;
    };

    const TValueNode& nextValue() {
        if (FCursor.empty())
            throw EReadError(0, 0, "No value to read");
        TCursor& cursor = FCursor.back();
        if (cursor.Index >= cursor.Count) {
            const TTextPos at = FCursor.size() > 1 ? cursor.Pos : FPending->Value.Pos;
            failAt(at, "Property " + FPendingName + " has fewer values than expected");
        }
        // Noted before the value is handed out, so that DefineProperty can name this place when
        // the class itself rejects the value.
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
                // The search starts at the root's own class and goes up through its ancestors, so
                // the most derived match wins. GetClass is asked only when no field has a class of
                // that name.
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
        if (!writtenBack(child))
            failAt(node.Pos, node.Name + " cannot be held by " + parent->Name() + " (a " +
                                 parent->ClassName() + "): it would not be written back");
        ApplyObject(node, child);
    }

    // Whether the child just read is one its parent component (or, without one, the root)
    // lists as a child, and so one a writer writes again. A component that takes the parent
    // but is not listed by it would be read and then lost on the next write.
    bool writtenBack(TComponent* child) const {
        TComponent* lister = child->HasParent() ? child->GetParentComponent() : FRoot;
        if (!lister)
            return false;
        bool listed = false;
        lister->GetChildren([&](TComponent* c) { listed = listed || c == child; }, FRoot);
        return listed;
    }

    // Runs a step that uses the component's own code; its failure becomes a read error here.
    template <class F> static void wrap(const TTextPos& pos, F&& step) {
        try {
            step();
        } catch (const EReadError&) {
            // An EReadError already says where it happened, often more exactly than pos, so only
            // other exceptions get the position here.
            throw;
        } catch (const Exception& e) {
            failAt(pos, e.Message());
        }
    }

    void applyProperty(TComponent* instance, const TPropNode& prop) {
        TObject* object = instance;
        String name;
        // Walks to the object holding the last part. For Font.Name the loop replaces the instance
        // with its Font object, and Name is then looked up there; name collects the dotted path
        // for the messages.
        for (std::size_t i = 0; i + 1 < prop.Path.size(); ++i) {
            name += prop.Path[i];
            const TPropInfo* info = GetPropInfo(object, prop.Path[i]);
            if (!info || info->Kind() != tkClass)
                failAt(prop.Pos, "Property " + name + " of " + object->ClassName() +
                                     (info ? " is not an object" : " does not exist"));
            TObject* sub = GetObjectProp(object, info);
            // A property holding a component is a reference, set as a whole by
            // setComponentReference; nothing is set through it into the other component.
            if (!sub || dynamic_cast<TComponent*>(sub))
                failAt(prop.Pos, "Property " + name + " has no properties of its own to set");
            object = sub;
            name += ".";
        }
        const String& last = prop.Path.back();
        name += last;
        const TPropInfo* info = GetPropInfo(object, last);
        // No published property of that name: the class may still read it itself, as a grid does
        // with RowHeights.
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
        // Only the last part of the path, because the object that defines the property knows it
        // without the dotted prefix.
        FPendingName = prop.Path.back();
        FPendingHandled = false;
        {
            // Cleared on an exception too, so FPending never points at a property that is no
            // longer being read.
            const TScopeGuard clearPending([&] { FPending = nullptr; });
            if (persistent)
                wrap(prop.Value.Pos, [&] { CallDefineProperties(persistent, this); });
        }
        // Reached when the class offered no such property, and also when the object is no
        // TPersistent and could not be asked.
        if (!FPendingHandled)
            failAt(prop.Pos, "Property " + name + " does not exist in " + object->ClassName());
    }

    static std::int64_t ordinalIn(const TValueNode& v, std::int64_t low, std::int64_t high,
                                  const String& name) {
        // Both bounds are allowed values.
        if (v.Int < low || v.Int > high)
            failAt(v.Pos, "Value " + IntToStr(v.Int) + " out of range for " + name);
        return v.Int;
    }

    // A property's value, read by the kind of the property.
    void setValue(TObject* object, const TPropInfo* info, const TValueNode& v, const String& name) {
        switch (info->Kind()) {
        case tkInteger:
        case tkInt64:
            return setInteger(object, info, v, name);
        case tkEnumeration:
            return setEnumeration(object, info, v, name);
        case tkSet:
            return setSet(object, info, v, name);
        case tkFloat:
            return setFloat(object, info, v, name);
        case tkString:
            if (v.Kind != TValueKind::String)
                wrongKind(v, "a string", name);
            return SetStrProp(object, info, v.Text);
        case tkIntegerList:
            return setIntegerList(object, info, v, name);
        case tkMethod:
            return setMethod(object, info, v, name);
        // Only the last part of a path gets here, so the property itself is assigned; objects
        // further up the path were only passed through.
        case tkClass:
            return setComponentReference(object, info, v, name);
        case tkUnknown:
            failAt(v.Pos, "Property " + name + " cannot be read");
        }
    }

    [[noreturn]] static void wrongKind(const TValueNode& v, const char* expected,
                                       const String& name) {
        failAt(v.Pos, "Expected " + String(expected) + " for " + name + ", found " +
                          valueKindName(v.Kind));
    }

    // A number in the property's range, or an identifier its type names.
    static void setInteger(TObject* object, const TPropInfo* info, const TValueNode& v,
                           const String& name) {
        // tkInteger is held to 32 bits, tkInt64 to 64: the number 2147483648 fails for the first
        // and passes for the second.
        const bool narrow = info->Kind() == tkInteger;
        const std::int64_t low = narrow ? std::numeric_limits<std::int32_t>::min()
                                        : std::numeric_limits<std::int64_t>::min();
        const std::int64_t high = narrow ? std::numeric_limits<std::int32_t>::max()
                                         : std::numeric_limits<std::int64_t>::max();
        if (v.Kind == TValueKind::Integer) {
            SetOrdProp(object, info, ordinalIn(v, low, high, name));
        } else if (v.Kind == TValueKind::Ident) {
            std::int64_t value = 0;
            if (!info->PropType->IdentToInt(v.Text, value))
                failAt(v.Pos, "Invalid value " + v.Text + " for " + name);
            SetOrdProp(object, info, value);
        } else {
            wrongKind(v, "an integer", name);
        }
    }

    // An enumeration's name, or its ordinal.
    static void setEnumeration(TObject* object, const TPropInfo* info, const TValueNode& v,
                               const String& name) {
        const TTypeInfo* type = info->PropType;
        // Ordinals run from 0 to count - 1, so a type with three names takes 0, 1 and 2 as
        // numbers.
        const auto count = static_cast<std::int64_t>(type->EnumNames.size());
        if (v.Kind == TValueKind::Ident) {
            const int ordinal = type->GetEnumValue(v.Text);
            if (ordinal < 0)
                failAt(v.Pos, "Invalid value " + v.Text + " for " + name);
            SetOrdProp(object, info, ordinal);
        } else if (v.Kind == TValueKind::Integer) {
            SetOrdProp(object, info, ordinalIn(v, 0, count - 1, name));
        } else {
            wrongKind(v, "an identifier", name);
        }
    }

    static void setSet(TObject* object, const TPropInfo* info, const TValueNode& v,
                       const String& name) {
        if (v.Kind != TValueKind::Set)
            wrongKind(v, "a set", name);
        std::uint64_t bits = 0;
        for (const TValueNode& item : v.Items) {
            const int ordinal = info->PropType->CompType->GetEnumValue(item.Text);
            // The set travels as a 64-bit mask, so an ordinal of 64 or more has no bit; a negative
            // one means the name is unknown.
            if (ordinal < 0 || ordinal >= 64)
                failAt(item.Pos, "Invalid set element " + item.Text + " for " + name);
            // Each element sets the bit of its ordinal: ordinals 0 and 2 give 1 + 4 = 5. A
            // repeated element changes nothing, and an empty set gives 0.
            bits |= std::uint64_t{1} << ordinal;
        }
        SetOrdProp(object, info, static_cast<std::int64_t>(bits));
    }

    static void setFloat(TObject* object, const TPropInfo* info, const TValueNode& v,
                         const String& name) {
        // Whole numbers come from the parser as integers and are converted. NaN has no number
        // form, so it is recognised as an identifier.
        if (v.Kind == TValueKind::Integer)
            SetFloatProp(object, info, static_cast<double>(v.Int));
        else if (v.Kind == TValueKind::Float)
            SetFloatProp(object, info, v.Float);
        else if (v.Kind == TValueKind::Ident && SameText(v.Text, "NaN"))
            SetFloatProp(object, info, std::numeric_limits<double>::quiet_NaN());
        else
            wrongKind(v, "a number", name);
    }

    static void setIntegerList(TObject* object, const TPropInfo* info, const TValueNode& v,
                               const String& name) {
        if (v.Kind != TValueKind::List)
            wrongKind(v, "a list of integers", name);
        // All items are checked and gathered first, so a bad one raises before the property is
        // changed.
        std::vector<int> values;
        for (const TValueNode& item : v.Items) {
            if (item.Kind != TValueKind::Integer)
                failAt(item.Pos,
                       "Expected an integer in " + name + ", found " + valueKindName(item.Kind));
            values.push_back(static_cast<int>(ordinalIn(item, std::numeric_limits<int>::min(),
                                                        std::numeric_limits<int>::max(), name)));
        }
        SetIntListProp(object, info, values);
    }

    // A method the root publishes, whose signature fits the event; nil for none.
    void setMethod(TObject* object, const TPropInfo* info, const TValueNode& v,
                   const String& name) {
        if (v.Kind != TValueKind::Ident)
            wrongKind(v, "a method name", name);
        // Tested before the method lookup, so nil always clears the event, even if the root
        // published a method of that name.
        if (SameText(v.Text, "nil")) {
            SetMethodProp(object, info, TMethod{});
            return;
        }
        const TMethodInfo* method = FindPublishedMethod(FRoot->ClassType(), v.Text);
        if (!method)
            failAt(v.Pos, FRoot->ClassName() + " publishes no method named " + v.Text);
        const TTypeInfo* type = info->PropType;
        // The handler will be called with the event's parameters, so a type without a signature on
        // either side is refused just like a mismatch.
        if (!type->Signature || !method->Signature || *type->Signature != *method->Signature)
            failAt(v.Pos, "Method " + v.Text + " does not fit event " + name);
        // The root is bound as the object of the handler even when the event belongs to a child.
        SetMethodProp(object, info, TMethod{method->Code, FRoot});
    }

    // The root or a component it owns, by name; nil for none.
    void setComponentReference(TObject* object, const TPropInfo* info, const TValueNode& v,
                               const String& name) {
        // FIXME: a reference resolves only to a component read before it (no fixups).
        if (v.Kind != TValueKind::Ident)
            wrongKind(v, "a component name", name);
        TComponent* target = nullptr;
        if (!SameText(v.Text, "nil")) {
            // The root does not own itself, so its name is compared separately, and first.
            target = SameText(v.Text, FRoot->Name()) ? FRoot : FRoot->FindComponent(v.Text);
            if (!target)
                failAt(v.Pos, "Component " + v.Text + " not found for " + name);
        }
        SetObjectProp(object, info, target);
    }

    TComponent* FRoot;
    // Not null only while readDefinedProperty runs; it points into the parsed tree.
    const TPropNode* FPending = nullptr;
    String FPendingName;
    bool FPendingHandled = false;
    std::vector<TCursor> FCursor;
    TTextPos FLastValuePos;
};

} // namespace

TComponent* ReadComponentText(std::string_view Text, TComponent* Instance, TComponent* Owner,
                              std::size_t* Consumed) {
    // Parsed to the end before anything is created or changed, so a syntax error leaves Instance
    // untouched. Consumed is set here already, also when applying the tree fails later.
    const TObjectNode node = ParseComponentText(Text, Consumed);

    bool createdRoot = false;
    // The class named in the text matters only when an instance has to be created. A given
    // Instance is not compared with it, which lets InitInheritedComponent read an ancestor's
    // layout onto a derived class.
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
    {
        TScopeGuard undo([&] {
            // In reverse order of creation, so that children go before the component they are
            // parented to, and the root, their owner, last.
            for (auto it = reader.Created.rbegin(); it != reader.Created.rend(); ++it)
                (*it)->Free();
            if (createdRoot) {
                Instance->Free();
            } else {
                // A given Instance stays with the caller. FinishLoading will not run for it now,
                // so both states are cleared here or it would look as if it were loading for ever.
                Instance->SetComponentStateItem(csReading, false);
                Instance->SetComponentStateItem(csLoading, false);
            }
        });
        try {
            // A text without a name leaves Instance the name it has. The name is set before the
            // tree is applied, because component references compare with it.
            if (!node.Name.empty())
                Instance->SetName(node.Name);
        } catch (const Exception& e) {
            failAt(node.Pos, e.Message());
        }
        reader.ApplyObject(node, Instance);
        // From here on the children stay, even if a Loaded raises; only a root created here is
        // still freed.
        undo.Dismiss();
    }
    // A component made here reaches the caller only whole; the others keep what they got.
    TScopeGuard freeCreated([&] {
        if (createdRoot)
            Instance->Free();
    });
    // Outside the undo block, because Loaded code may raise after every property has been applied,
    // and a given Instance then keeps its children.
    reader.FinishLoading();
    freeCreated.Dismiss();
    return Instance;
}
