#include "platform/core/Rtti.h"

#include "platform/core/TComponent.h"
#include "platform/rtl/TScopeGuard.h"

#include <algorithm>
#include <map>

// --- type information -----------------------------------------------------------------------

String TTypeInfo::EnumName(std::int64_t Ordinal) const {
    // The range test comes before the cast, which would turn a negative ordinal into a huge index.
    // The empty result tells a caller that the ordinal has no name.
    if (Ordinal < 0 || Ordinal >= static_cast<std::int64_t>(EnumNames.size()))
        return String();
    return EnumNames[static_cast<std::size_t>(Ordinal)];
}

// Ordinals are positions in EnumNames, starting at 0; of equal names the first counts, and -1
// stands for no match.
int TTypeInfo::GetEnumValue(std::string_view AName) const {
    for (std::size_t i = 0; i < EnumNames.size(); ++i)
        if (SameText(EnumNames[i], AName))
            return static_cast<int>(i);
    return -1;
}

// Ident is left untouched on failure. When several entries share a value, the first one supplies
// the name, while IdentToInt accepts the names of them all.
bool TTypeInfo::IntToIdent(std::int64_t Value, String& Ident) const {
    for (const TIdentMapEntry& entry : Idents)
        if (entry.Value == Value) {
            Ident = entry.Name;
            return true;
        }
    return false;
}

bool TTypeInfo::IdentToInt(std::string_view Ident, std::int64_t& Value) const {
    for (const TIdentMapEntry& entry : Idents)
        if (SameText(entry.Name, Ident)) {
            Value = entry.Value;
            return true;
        }
    return false;
}

// Ordinals follow from the order of the names: "False, True" splits at index 5, and trimming the
// space gives False 0 and True 1.
TTypeInfo MakeEnumTypeInfo(String TypeName, std::string_view CommaSeparatedNames) {
    TTypeInfo info;
    info.Kind = tkEnumeration;
    info.Name = std::move(TypeName);
    std::size_t start = 0;
    // The last piece sets end to the size and start one past it, which ends the loop. An empty
    // text or a trailing comma causes a pass with an empty piece.
    while (start <= CommaSeparatedNames.size()) {
        std::size_t end = CommaSeparatedNames.find(',', start);
        if (end == std::string_view::npos)
            end = CommaSeparatedNames.size();
        std::string_view name = CommaSeparatedNames.substr(start, end - start);
        while (!name.empty() && (name.front() == ' ' || name.front() == '\n'))
            name.remove_prefix(1);
        while (!name.empty() && (name.back() == ' ' || name.back() == '\n'))
            name.remove_suffix(1);
        // An empty piece takes up no ordinal, so A,,B gives B the ordinal 1.
        if (!name.empty())
            info.EnumNames.emplace_back(name);
        start = end + 1;
    }
    return info;
}

const TTypeInfo* MakeIntegerTypeInfo(String TypeName, std::vector<TIdentMapEntry> Idents) {
    auto* info = new TTypeInfo; // a type lives as long as the program
    info->Kind = tkInteger;
    info->Name = std::move(TypeName);
    info->Idents = std::move(Idents);
    return info;
}

namespace {

const TTypeInfo* simpleType(TTypeKind kind, const char* name) {
    auto* info = new TTypeInfo;
    info->Kind = kind;
    info->Name = name;
    return info;
}

} // namespace

// The local static is built on first use, so other static initialisers may ask for the type
// whatever their order, and each call returns the same pointer.
const TTypeInfo* IntegerTypeInfo() {
    static const TTypeInfo* info = simpleType(tkInteger, "Integer");
    return info;
}
const TTypeInfo* Int64TypeInfo() {
    static const TTypeInfo* info = simpleType(tkInt64, "Int64");
    return info;
}
// As an enumeration, a Boolean goes through the ordinal accessors and is written by name.
const TTypeInfo* BooleanTypeInfo() {
    static const TTypeInfo info = MakeEnumTypeInfo("Boolean", "False, True");
    return &info;
}
const TTypeInfo* FloatTypeInfo() {
    static const TTypeInfo* info = simpleType(tkFloat, "Double");
    return info;
}
const TTypeInfo* StringTypeInfo() {
    static const TTypeInfo* info = simpleType(tkString, "String");
    return info;
}
const TTypeInfo* IntegerListTypeInfo() {
    static const TTypeInfo* info = simpleType(tkIntegerList, "integer list");
    return info;
}

bool TPropInfo::Writable() const {
    return SetOrd || SetFloat || SetStr || SetObj || SetMethod || SetIntList;
}

// --- classes ----------------------------------------------------------------------------------

bool TClassInfo::InheritsFrom(TClass AClass) const {
    // A class inherits from itself, and a null AClass gives false.
    for (TClass c = this; c; c = c->Parent)
        if (c == AClass)
            return true;
    return false;
}

bool TClassInfo::IsComponentClass() const {
    return InheritsFrom(TComponent::StaticClass());
}

TComponent* TClassInfo::Create(TComponent* AOwner) const {
    if (!Creator)
        throw EComponentError("Cannot create an instance of " + Name);
    TComponent* instance = Creator(AOwner);
    // Until Dismiss the guard frees the instance, so an exception from AfterConstruction does not
    // leave it behind with no one holding it.
    TScopeGuard undo([&] { instance->Free(); });
    instance->AfterConstruction();
    undo.Dismiss();
    return instance;
}

// Properties come out with the derived class first and each class in declaration order, unless
// SortList orders them by name without regard to case. A null class gives an empty list.
TPropList GetPropList(TClass AClass, TTypeKinds Kinds, bool SortList) {
    TPropList result;
    for (TClass c = AClass; c; c = c->Parent) {
        for (const auto& prop : c->Properties) {
            // The nearest declaration is already in the result, so an inherited one of the same
            // name is left out.
            const bool hidden = std::any_of(result.begin(), result.end(), [&](const TPropInfo* p) {
                return SameText(p->Name, prop->Name);
            });
            if (!hidden)
                result.push_back(prop.get());
        }
    }
    // A redeclaration hides the inherited one even when it is of a kind not asked for.
    std::erase_if(result, [&](const TPropInfo* p) { return !Kinds.Contains(p->Kind()); });
    if (SortList)
        std::stable_sort(result.begin(), result.end(), [](const TPropInfo* a, const TPropInfo* b) {
            return UpperCase(a->Name) < UpperCase(b->Name);
        });
    return result;
}

TPropList GetPropList(const TObject* Instance, TTypeKinds Kinds, bool SortList) {
    return Instance ? GetPropList(Instance->ClassType(), Kinds, SortList) : TPropList();
}

const TPropInfo* GetPropInfo(TClass AClass, std::string_view PropName) {
    for (TClass c = AClass; c; c = c->Parent)
        for (const auto& prop : c->Properties)
            if (SameText(prop->Name, PropName))
                return prop.get();
    return nullptr;
}

const TPropInfo* GetPropInfo(const TObject* Instance, std::string_view PropName) {
    return Instance ? GetPropInfo(Instance->ClassType(), PropName) : nullptr;
}

namespace {

// The phrases complete the message "Property X is ..." that check throws.
String kindName(TTypeKind kind) {
    switch (kind) {
    case tkInteger:
        return "an integer";
    case tkInt64:
        return "a 64-bit integer";
    case tkEnumeration:
        return "an enumeration";
    case tkSet:
        return "a set";
    case tkFloat:
        return "a float";
    case tkString:
        return "a string";
    case tkClass:
        return "an object";
    case tkMethod:
        return "an event";
    case tkIntegerList:
        return "an integer list";
    case tkUnknown:
        break;
    }
    return "an unknown kind";
}

// These four kinds share GetOrd and SetOrd and travel as 64-bit integers, a set as its bits.
bool isOrdinal(TTypeKind kind) {
    return kind == tkInteger || kind == tkInt64 || kind == tkEnumeration || kind == tkSet;
}

// The checks every generic access makes: a property, an instance of the class that declared it,
// a kind that fits, the access asked for.
void check(const TObject* instance, const TPropInfo* prop, bool kindFits, bool hasAccess) {
    // The order matters: the later messages need prop->Name, and the class test needs an instance.
    // A property without a Declarer skips that test.
    if (!prop)
        throw EPropertyError("No property given");
    if (!instance)
        throw EPropertyError("Property " + prop->Name + " read or written on nil");
    if (prop->Declarer && !instance->InheritsFrom(prop->Declarer))
        throw EPropertyError("Property " + prop->Name + " of " + prop->Declarer->ClassName() +
                             " used on a " + instance->ClassName());
    if (!kindFits)
        throw EPropertyError("Property " + prop->Name + " is " + kindName(prop->Kind()));
    if (!hasAccess)
        throw EPropertyError("Property " + prop->Name + " cannot be accessed that way");
}

} // namespace

namespace {

// The accessor of the given field after the checks, for one kind of property.
template <class Accessor>
const Accessor& accessor(const TObject* instance, const TPropInfo* prop, bool kindFits,
                         Accessor TPropInfo::*field) {
    // The arguments are evaluated before check runs, so the accessor may be looked at only when
    // prop is set. Once check has returned, prop is known not to be null. The reference returned
    // points into prop.
    check(instance, prop, kindFits, prop && prop->*field);
    return prop->*field;
}

// A null property gives false here, which leaves it to check to report that none was given.
bool isKind(const TPropInfo* prop, TTypeKind kind) {
    return prop && prop->Kind() == kind;
}

} // namespace

std::int64_t GetOrdProp(const TObject* Instance, const TPropInfo* PropInfo) {
    const bool fits = PropInfo && isOrdinal(PropInfo->Kind());
    return accessor(Instance, PropInfo, fits, &TPropInfo::GetOrd)(Instance);
}

void SetOrdProp(TObject* Instance, const TPropInfo* PropInfo, std::int64_t Value) {
    const bool fits = PropInfo && isOrdinal(PropInfo->Kind());
    accessor(Instance, PropInfo, fits, &TPropInfo::SetOrd)(Instance, Value);
}

String GetEnumProp(const TObject* Instance, const TPropInfo* PropInfo) {
    const auto& get =
        accessor(Instance, PropInfo, isKind(PropInfo, tkEnumeration), &TPropInfo::GetOrd);
    // An ordinal outside the names comes back as an empty string, not as an error.
    return PropInfo->PropType->EnumName(get(Instance));
}

void SetEnumProp(TObject* Instance, const TPropInfo* PropInfo, std::string_view Value) {
    const auto& set =
        accessor(Instance, PropInfo, isKind(PropInfo, tkEnumeration), &TPropInfo::SetOrd);
    // The name is resolved before the setter is called, so an unknown name throws and leaves the
    // instance as it was.
    const int ordinal = PropInfo->PropType->GetEnumValue(Value);
    if (ordinal < 0)
        throw EPropertyError("Invalid value " + String(Value) + " for property " + PropInfo->Name);
    set(Instance, ordinal);
}

double GetFloatProp(const TObject* Instance, const TPropInfo* PropInfo) {
    return accessor(Instance, PropInfo, isKind(PropInfo, tkFloat), &TPropInfo::GetFloat)(Instance);
}

void SetFloatProp(TObject* Instance, const TPropInfo* PropInfo, double Value) {
    accessor(Instance, PropInfo, isKind(PropInfo, tkFloat), &TPropInfo::SetFloat)(Instance, Value);
}

String GetStrProp(const TObject* Instance, const TPropInfo* PropInfo) {
    return accessor(Instance, PropInfo, isKind(PropInfo, tkString), &TPropInfo::GetStr)(Instance);
}

void SetStrProp(TObject* Instance, const TPropInfo* PropInfo, const String& Value) {
    accessor(Instance, PropInfo, isKind(PropInfo, tkString), &TPropInfo::SetStr)(Instance, Value);
}

TObject* GetObjectProp(const TObject* Instance, const TPropInfo* PropInfo) {
    return accessor(Instance, PropInfo, isKind(PropInfo, tkClass), &TPropInfo::GetObj)(Instance);
}

void SetObjectProp(TObject* Instance, const TPropInfo* PropInfo, TObject* Value) {
    accessor(Instance, PropInfo, isKind(PropInfo, tkClass), &TPropInfo::SetObj)(Instance, Value);
}

TMethod GetMethodProp(const TObject* Instance, const TPropInfo* PropInfo) {
    return accessor(Instance, PropInfo, isKind(PropInfo, tkMethod),
                    &TPropInfo::GetMethod)(Instance);
}

void SetMethodProp(TObject* Instance, const TPropInfo* PropInfo, const TMethod& Value) {
    accessor(Instance, PropInfo, isKind(PropInfo, tkMethod), &TPropInfo::SetMethod)(Instance,
                                                                                    Value);
}

std::vector<int> GetIntListProp(const TObject* Instance, const TPropInfo* PropInfo) {
    const bool fits = isKind(PropInfo, tkIntegerList);
    return accessor(Instance, PropInfo, fits, &TPropInfo::GetIntList)(Instance);
}

void SetIntListProp(TObject* Instance, const TPropInfo* PropInfo, const std::vector<int>& Value) {
    const bool fits = isKind(PropInfo, tkIntegerList);
    accessor(Instance, PropInfo, fits, &TPropInfo::SetIntList)(Instance, Value);
}

// A StoredProc decides for each instance and takes precedence over the fixed Stored flag.
bool IsStoredProp(const TObject* Instance, const TPropInfo* PropInfo) {
    if (!Instance || !PropInfo)
        return false;
    return PropInfo->StoredProc ? PropInfo->StoredProc(Instance) : PropInfo->Stored;
}

// Calls the accessors without going through check, so both pointers must be set and the property
// needs the getter of its kind.
bool IsDefaultPropValue(const TObject* Instance, const TPropInfo* PropInfo) {
    switch (PropInfo->Kind()) {
    case tkInteger:
    case tkInt64:
    case tkEnumeration:
    case tkSet:
        // Without a declared default an ordinal does not count as default, so even 0 gets written.
        // Floats and strings fall back on 0.0 and the empty string instead.
        return PropInfo->OrdDefault && PropInfo->GetOrd(Instance) == *PropInfo->OrdDefault;
    case tkFloat:
        // The comparison is exact, and NaN equals nothing, so a NaN is not taken for the default.
        return PropInfo->GetFloat(Instance) == PropInfo->FloatDefault.value_or(0.0);
    case tkString:
        return PropInfo->GetStr(Instance) == PropInfo->StrDefault.value_or(String());
    case tkIntegerList:
        return PropInfo->GetIntList(Instance).empty();
    case tkMethod:
        return !PropInfo->GetMethod(Instance).Assigned();
    case tkClass:
        return PropInfo->GetObj(Instance) == nullptr;
    case tkUnknown:
        break;
    }
    // An unknown kind counts as default, so the text writer, which skips defaults, does not try to
    // write it.
    return true;
}

// --- published methods and fields -------------------------------------------------------------

const TMethodInfo* FindPublishedMethod(TClass AClass, std::string_view AName) {
    for (TClass c = AClass; c; c = c->Parent)
        for (const TMethodInfo& method : c->Methods)
            if (SameText(method.Name, AName))
                return &method;
    return nullptr;
}

// Finds the name from the code address. If several names share an address, the class nearest to
// AClass wins, then the first in its list. The empty result makes the text writer leave the event
// out.
String MethodName(TClass AClass, TMethodCode Code) {
    if (!Code)
        return String();
    for (TClass c = AClass; c; c = c->Parent)
        for (const TMethodInfo& method : c->Methods)
            if (method.Code == Code)
                return method.Name;
    return String();
}

TMethodCode MethodAddress(TClass AClass, std::string_view AName) {
    const TMethodInfo* method = FindPublishedMethod(AClass, AName);
    return method ? method->Code : nullptr;
}

const TFieldInfo* FindPublishedField(TClass AClass, std::string_view AName) {
    for (TClass c = AClass; c; c = c->Parent)
        for (const TFieldInfo& field : c->Fields)
            if (SameText(field.Name, AName))
                return &field;
    return nullptr;
}

// --- registry ---------------------------------------------------------------------------------

namespace {

// The map is created on the first call, so classes can be registered from static initialisers
// whatever order those run in.
std::map<String, TClass>& registry() {
    static std::map<String, TClass> classes;
    return classes;
}

} // namespace

void RegisterClass(TClass AClass) {
    if (!AClass)
        return;
    // NOTE: the first class registered under a name keeps it; a reader that knows its root
    // finds the classes of the root's fields first anyway.
    registry().emplace(UpperCase(AClass->Name), AClass);
}

// Returns null for an unknown name; FindClass turns that into an exception for callers that cannot
// go on without the class.
TClass GetClass(std::string_view AClassName) {
    auto found = registry().find(UpperCase(AClassName));
    return found == registry().end() ? nullptr : found->second;
}

TClass FindClass(std::string_view AClassName) {
    TClass result = GetClass(AClassName);
    if (!result)
        throw EClassNotFound("Class " + String(AClassName) + " not found");
    return result;
}

// Returns a copy, ordered by upper-cased name, so a caller may register or unregister classes
// while going through it.
std::vector<TClass> RegisteredClasses() {
    std::vector<TClass> classes;
    for (const auto& [name, AClass] : registry())
        classes.push_back(AClass);
    return classes;
}

// The constant result lets a variable at namespace scope be initialised with this call, which
// makes the registration part of static initialisation.
bool RegisterClassAtStartup(TClass AClass) {
    RegisterClass(AClass);
    return true;
}
