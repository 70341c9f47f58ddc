#pragma once
// Run-time type information: one declaration per class, next to the class, that streaming, form
// layouts and ChangeComponent all read. Nothing else keeps a list of properties.
//
// In the header, name the class and its parent:
//
//   enum TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };
//   WZ_ENUM_TYPEINFO(TAlign, alNone, alTop, alBottom, alLeft, alRight, alClient)
//   // or declare both at once:  WZ_ENUM(TAlign, alNone, alTop, alBottom, ...)
//
//   class TMyControl : public TComponent {
//       WZ_CLASS(TMyControl, TComponent)        // leaves the access at private:
//   public:
//       explicit TMyControl(TComponent* AOwner); // the virtual constructor's target
//       int Left() const;  void SetLeft(int Value);
//       TFont* Font() const;  void SetFont(TFont* Value);       // Assign in the setter
//       TSet<TFontStyle> Style() const; ...
//       TNotifyEvent OnClick;                    // or a private FOnClick with accessors
//       void ButtonClick(TObject* Sender);       // a handler a layout may name
//       TPanel* Panel1 = nullptr;                // bound to the owned component "Panel1"
//   };
//
// In the source file, declare what is published (inherited properties come by themselves):
//
//   WZ_REGISTER(TMyControl) {
//       Published.Property("Left", &TMyControl::Left, &TMyControl::SetLeft);  // always stored
//       Published.Property("Visible", &TMyControl::Visible, &TMyControl::SetVisible)
//           .Default(true);                       // stored when not the default
//       Published.Property("Font", &TMyControl::Font, &TMyControl::SetFont)
//           .Stored(&TMyControl::IsFontStored);   // bool IsFontStored() const
//       Published.Property("Color", &TMyControl::Color, &TMyControl::SetColor)
//           .Type(ColorTypeInfo()).Default(clWindow);  // an integer with named values
//       Published.Property("Tag", &TMyControl::FTag, &TMyControl::FTag);  // fields work too
//       Published.Property("OnClick", &TMyControl::OnClick, &TMyControl::OnClick);
//       Published.Property("Widths", &TMyControl::Widths, &TMyControl::SetWidths); // vector<int>
//       Published.Method("ButtonClick", &TMyControl::ButtonClick);
//       Published.Field("Panel1", &TMyControl::Panel1);
//   }
//
// Value kinds follow the C++ type of the getter: int -> tkInteger, bool and WZ_ENUM types ->
// tkEnumeration, TSet<E> -> tkSet, double -> tkFloat, String -> tkString, T* (T a TObject) ->
// tkClass, TMethodPointer<...> -> tkMethod, std::vector<int> -> tkIntegerList. Without a
// `.Default(...)` an ordinal property is always written; a float is written when not 0, a
// string when not empty, an integer list when not empty, an event when assigned to a method of
// the root being written, an object property as its own stored properties (`Font.Name = ...`).
// A class that writes something itself overrides `TPersistent::DefineProperties`.
//
// Reading and writing at run time:
//
//   for (const TPropInfo* prop : GetPropList(obj->ClassType(), TTypeKinds{tkMethod}))
//       TMethod handler = GetMethodProp(obj, prop);
//   SetOrdProp(obj, GetPropInfo(obj, "Left"), 10);
//   TClass cls = FindClass("TMyControl");  TComponent* c = cls->Create(owner);

#include "platform/core/Exceptions.h"
#include "platform/core/TMethod.h"
#include "platform/core/TObject.h"
#include "platform/core/TSet.h"
#include "platform/rtl/String.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

class TComponent;

enum TTypeKind {
    tkUnknown,
    tkInteger,
    tkInt64,
    tkEnumeration,
    tkSet,
    tkFloat,
    tkString,
    tkClass,
    tkMethod,
    tkIntegerList,
};
using TTypeKinds = TSet<TTypeKind>;
inline constexpr TTypeKinds tkMethods{tkMethod};
inline constexpr TTypeKinds tkAny{tkInteger, tkInt64, tkEnumeration, tkSet,        tkFloat,
                                  tkString,  tkClass, tkMethod,      tkIntegerList};
inline constexpr TTypeKinds tkProperties = tkAny - tkMethods;

struct TIdentMapEntry {
    std::int64_t Value;
    String Name;
};

// What a property holds. One instance per C++ type (or per named integer type such as TColor).
class TTypeInfo {
public:
    TTypeKind Kind = tkUnknown;
    String Name;
    std::vector<String> EnumNames;             // tkEnumeration: the name of ordinal i
    const TTypeInfo* CompType = nullptr;       // tkSet: the element enumeration
    std::vector<TIdentMapEntry> Idents;        // tkInteger: named values (colours, charsets)
    TClass (*ClassGetter)() = nullptr;         // tkClass: the class of the object
    const std::type_info* Signature = nullptr; // tkMethod: the handler's signature

    TClass ClassType() const { return ClassGetter ? ClassGetter() : nullptr; }
    // Empty when the ordinal has no name.
    String EnumName(std::int64_t Ordinal) const;
    // -1 when no value has that name (names compare without regard to ASCII case).
    int GetEnumValue(std::string_view AName) const;
    bool IntToIdent(std::int64_t Value, String& Ident) const;
    bool IdentToInt(std::string_view Ident, std::int64_t& Value) const;
};

// An enumeration type from the names of its values in ordinal order ("alNone, alTop, ...").
TTypeInfo MakeEnumTypeInfo(String TypeName, std::string_view CommaSeparatedNames);
// An integer type whose values may be written by name (TColor: clRed, clWindow, ...).
const TTypeInfo* MakeIntegerTypeInfo(String TypeName, std::vector<TIdentMapEntry> Idents);

const TTypeInfo* IntegerTypeInfo();
const TTypeInfo* Int64TypeInfo();
const TTypeInfo* BooleanTypeInfo();
const TTypeInfo* FloatTypeInfo();
const TTypeInfo* StringTypeInfo();
const TTypeInfo* IntegerListTypeInfo();

#define WZ_ENUM_TYPEINFO(EnumName_, ...)                                                           \
    inline const TTypeInfo* TypeInfoOfEnum(EnumName_*) {                                           \
        static const TTypeInfo info = MakeEnumTypeInfo(#EnumName_, #__VA_ARGS__);                  \
        return &info;                                                                              \
    }

#define WZ_ENUM(EnumName_, ...)                                                                    \
    enum EnumName_ { __VA_ARGS__ };                                                                \
    WZ_ENUM_TYPEINFO(EnumName_, __VA_ARGS__)

template <class T> struct TTypeInfoOf;

template <class T> const TTypeInfo* TypeInfoOf() {
    return TTypeInfoOf<std::remove_cvref_t<T>>::Get();
}

template <class T> struct TTypeInfoOf {
    static const TTypeInfo* Get() {
        if constexpr (std::is_same_v<T, bool>) {
            return BooleanTypeInfo();
        } else if constexpr (std::is_enum_v<T>) {
            return TypeInfoOfEnum(static_cast<T*>(nullptr));
        } else if constexpr (std::is_integral_v<T> && sizeof(T) <= 4) {
            return IntegerTypeInfo();
        } else if constexpr (std::is_integral_v<T>) {
            return Int64TypeInfo();
        } else if constexpr (std::is_floating_point_v<T>) {
            return FloatTypeInfo();
        } else if constexpr (std::is_same_v<T, String>) {
            return StringTypeInfo();
        } else if constexpr (std::is_same_v<T, std::vector<int>>) {
            return IntegerListTypeInfo();
        } else if constexpr (std::is_pointer_v<T>) {
            using C = std::remove_cv_t<std::remove_pointer_t<T>>;
            static_assert(std::is_base_of_v<TObject, C>, "an object property holds a TObject");
            static const TTypeInfo info = [] {
                TTypeInfo result;
                result.Kind = tkClass;
                result.ClassGetter = &C::StaticClass;
                return result;
            }();
            return &info;
        } else {
            static_assert(sizeof(T) == 0, "no run-time type information for this type");
            return nullptr;
        }
    }
};

template <class E> struct TTypeInfoOf<TSet<E>> {
    static const TTypeInfo* Get() {
        static const TTypeInfo info = [] {
            TTypeInfo result;
            result.Kind = tkSet;
            result.CompType = TypeInfoOf<E>();
            result.Name = "set of " + result.CompType->Name;
            return result;
        }();
        return &info;
    }
};

template <class Sig> struct TTypeInfoOf<TMethodPointer<Sig>> {
    static const TTypeInfo* Get() {
        static const TTypeInfo info = [] {
            TTypeInfo result;
            result.Kind = tkMethod;
            result.Name = "method";
            result.Signature = &typeid(Sig);
            return result;
        }();
        return &info;
    }
};

// One published property: its name, its type, how to read and write it on an instance of its
// class, and whether and when it is written by the streamer. Which accessor pair is set
// depends on the kind: ordinal kinds (integer, enumeration, boolean, set as its bits) use
// GetOrd/SetOrd.
class TPropInfo {
public:
    String Name;
    const TTypeInfo* PropType = nullptr;
    TClass Declarer = nullptr;

    std::function<std::int64_t(const TObject*)> GetOrd;
    std::function<void(TObject*, std::int64_t)> SetOrd;
    std::function<double(const TObject*)> GetFloat;
    std::function<void(TObject*, double)> SetFloat;
    std::function<String(const TObject*)> GetStr;
    std::function<void(TObject*, const String&)> SetStr;
    std::function<TObject*(const TObject*)> GetObj;
    std::function<void(TObject*, TObject*)> SetObj;
    std::function<TMethod(const TObject*)> GetMethod;
    std::function<void(TObject*, const TMethod&)> SetMethod;
    std::function<std::vector<int>(const TObject*)> GetIntList;
    std::function<void(TObject*, const std::vector<int>&)> SetIntList;

    bool Stored = true;
    std::function<bool(const TObject*)> StoredProc; // overrides `Stored` when set
    std::optional<std::int64_t> OrdDefault;
    std::optional<double> FloatDefault;
    std::optional<String> StrDefault;

    TTypeKind Kind() const { return PropType ? PropType->Kind : tkUnknown; }
    bool Writable() const;
};
using PPropInfo = const TPropInfo*;
using TPropList = std::vector<const TPropInfo*>;

// A published method: a handler that a layout may name ("OnCreate = FormCreate").
struct TMethodInfo {
    String Name;
    TMethodCode Code = nullptr;
    const std::type_info* Signature = nullptr;
};

// A published field: an owner's pointer that follows the owned component of its name.
struct TFieldInfo {
    String Name;
    TClass (*ClassGetter)() = nullptr;
    std::function<void(TObject*, TObject*)> Set;
    std::function<TObject*(const TObject*)> Get;

    TClass FieldClass() const { return ClassGetter ? ClassGetter() : nullptr; }
};

class TClassInfo {
public:
    String Name;
    TClass Parent = nullptr;
    // The virtual constructor; nullptr for classes that are not components or are abstract.
    TComponent* (*Creator)(TComponent* AOwner) = nullptr;
    std::vector<std::unique_ptr<TPropInfo>> Properties; // declared by this class, in order
    std::vector<TMethodInfo> Methods;
    std::vector<TFieldInfo> Fields;

    const String& ClassName() const { return Name; }
    TClass ClassParent() const { return Parent; }
    bool InheritsFrom(TClass AClass) const;
    bool IsComponentClass() const;
    // Creates an instance owned by AOwner and runs its AfterConstruction; raises
    // EComponentError for a class that cannot be created this way.
    TComponent* Create(TComponent* AOwner) const;
};
using TComponentClass = TClass;

// The published properties of the given kinds, inherited ones included (a class may redeclare
// an inherited one: its own declaration wins), sorted by name when SortList.
TPropList GetPropList(TClass AClass, TTypeKinds Kinds = tkAny, bool SortList = true);
TPropList GetPropList(const TObject* Instance, TTypeKinds Kinds = tkAny, bool SortList = true);
// nullptr when the class publishes no property of that name (compared without ASCII case).
const TPropInfo* GetPropInfo(TClass AClass, std::string_view PropName);
const TPropInfo* GetPropInfo(const TObject* Instance, std::string_view PropName);

// Generic access. Each raises EPropertyError when the property is of another kind, has no
// such access, or when Instance is not of the class that declared it.
std::int64_t GetOrdProp(const TObject* Instance, const TPropInfo* PropInfo);
void SetOrdProp(TObject* Instance, const TPropInfo* PropInfo, std::int64_t Value);
String GetEnumProp(const TObject* Instance, const TPropInfo* PropInfo);
void SetEnumProp(TObject* Instance, const TPropInfo* PropInfo, std::string_view Value);
double GetFloatProp(const TObject* Instance, const TPropInfo* PropInfo);
void SetFloatProp(TObject* Instance, const TPropInfo* PropInfo, double Value);
String GetStrProp(const TObject* Instance, const TPropInfo* PropInfo);
void SetStrProp(TObject* Instance, const TPropInfo* PropInfo, const String& Value);
TObject* GetObjectProp(const TObject* Instance, const TPropInfo* PropInfo);
void SetObjectProp(TObject* Instance, const TPropInfo* PropInfo, TObject* Value);
TMethod GetMethodProp(const TObject* Instance, const TPropInfo* PropInfo);
void SetMethodProp(TObject* Instance, const TPropInfo* PropInfo, const TMethod& Value);
std::vector<int> GetIntListProp(const TObject* Instance, const TPropInfo* PropInfo);
void SetIntListProp(TObject* Instance, const TPropInfo* PropInfo, const std::vector<int>& Value);

// Whether the streamer writes the property: stored, and not at its default.
bool IsStoredProp(const TObject* Instance, const TPropInfo* PropInfo);
bool IsDefaultPropValue(const TObject* Instance, const TPropInfo* PropInfo);

// Published methods and fields, searched from the class up to its ancestors.
const TMethodInfo* FindPublishedMethod(TClass AClass, std::string_view AName);
// The name of a published method with that code; empty when none.
String MethodName(TClass AClass, TMethodCode Code);
TMethodCode MethodAddress(TClass AClass, std::string_view AName);
const TFieldInfo* FindPublishedField(TClass AClass, std::string_view AName);

// The class registry, for the reader: classes declared with WZ_REGISTER register themselves;
// RegisterClass adds one by hand. Names compare without regard to ASCII case.
void RegisterClass(TClass AClass);
TClass GetClass(std::string_view AClassName);  // nullptr when unknown
TClass FindClass(std::string_view AClassName); // raises EClassNotFound when unknown
// Every registered class, by name.
std::vector<TClass> RegisteredClasses();
bool RegisterClassAtStartup(TClass AClass);

// Builds one class's information; used through WZ_REGISTER.
template <class C> class TPropertyBuilder {
public:
    explicit TPropertyBuilder(TPropInfo& Prop) : FProp(Prop) {}

    template <class V> TPropertyBuilder& Default(V Value) {
        if constexpr (std::is_floating_point_v<V>) {
            FProp.FloatDefault = Value;
        } else if constexpr (std::is_convertible_v<V, String>) {
            FProp.StrDefault = String(Value);
        } else if constexpr (requires { Value.Bits(); }) {
            FProp.OrdDefault = static_cast<std::int64_t>(Value.Bits());
        } else {
            FProp.OrdDefault = static_cast<std::int64_t>(Value);
        }
        return *this;
    }
    TPropertyBuilder& Stored(bool Value) {
        FProp.Stored = Value;
        FProp.StoredProc = nullptr;
        return *this;
    }
    template <class M> TPropertyBuilder& Stored(bool (M::*Function)() const) {
        static_assert(std::is_base_of_v<M, C>);
        FProp.StoredProc = [Function](const TObject* object) {
            return (static_cast<const C*>(object)->*Function)();
        };
        return *this;
    }
    // A named type for an integer property (TColor: written as clWindow where it has a name).
    TPropertyBuilder& Type(const TTypeInfo* Info) {
        FProp.PropType = Info;
        return *this;
    }

private:
    TPropInfo& FProp;
};

template <class C> class TClassBuilder {
public:
    static TClass Build(const char* ClassName) {
        auto* info = new TClassInfo; // lives as long as the program, as classes do
        info->Name = ClassName;
        info->Parent = C::inherited::StaticClass();
        if constexpr (std::is_base_of_v<TComponent, C> && !std::is_abstract_v<C> &&
                      std::is_constructible_v<C, TComponent*>) {
            info->Creator = [](TComponent* AOwner) -> TComponent* { return new C(AOwner); };
        }
        TClassBuilder builder(*info);
        C::DeclarePublished(builder);
        return info;
    }

    template <class G, class S = std::nullptr_t>
    TPropertyBuilder<C> Property(const char* Name, G Getter, S Setter = nullptr) {
        using V = std::remove_cvref_t<typename TAccess<G>::Value>;
        auto prop = std::make_unique<TPropInfo>();
        prop->Name = Name;
        prop->PropType = TypeInfoOf<V>();
        prop->Declarer = &FInfo;
        auto get = [Getter](const TObject* object) -> V {
            return TAccess<G>::Read(static_cast<const C*>(object), Getter);
        };
        std::function<void(TObject*, V)> set;
        if constexpr (!std::is_same_v<S, std::nullptr_t>) {
            set = [Setter](TObject* object, V value) {
                TAccess<S>::Write(static_cast<C*>(object), Setter, std::move(value));
            };
        }
        Bind<V>(*prop, get, set);
        FInfo.Properties.push_back(std::move(prop));
        return TPropertyBuilder<C>(*FInfo.Properties.back());
    }

    template <class R, class M, class... A> void Method(const char* Name, R (M::*Function)(A...)) {
        static_assert(std::is_base_of_v<M, C> && std::is_base_of_v<TObject, M>);
        TMethodInfo method;
        method.Name = Name;
        // Erased exactly as TMethodPointer erases it, so that the two compare equal.
        method.Code = std::bit_cast<TMethodCode>(static_cast<R (TObject::*)(A...)>(Function));
        method.Signature = &typeid(R(A...));
        FInfo.Methods.push_back(std::move(method));
    }

    template <class T, class M> void Field(const char* Name, T* M::*Member) {
        static_assert(std::is_base_of_v<M, C> && std::is_base_of_v<TObject, T>);
        TFieldInfo field;
        field.Name = Name;
        field.ClassGetter = &T::StaticClass;
        field.Set = [Member](TObject* object, TObject* value) {
            static_cast<C*>(object)->*Member = dynamic_cast<T*>(value);
        };
        field.Get = [Member](const TObject* object) -> TObject* {
            return static_cast<const C*>(object)->*Member;
        };
        FInfo.Fields.push_back(std::move(field));
    }

private:
    explicit TClassBuilder(TClassInfo& Info) : FInfo(Info) {}

    // Reads and writes through a getter or setter member function or a data member.
    template <class A> struct TAccess;
    template <class V, class M> struct TAccess<V (M::*)() const> {
        using Value = V;
        static V Read(const C* object, V (M::*f)() const) { return (object->*f)(); }
    };
    template <class V, class M> struct TAccess<void (M::*)(V)> {
        using Value = V;
        template <class X> static void Write(C* object, void (M::*f)(V), X&& value) {
            (object->*f)(std::forward<X>(value));
        }
    };
    template <class V, class M> struct TAccess<V M::*> {
        using Value = V;
        static const V& Read(const C* object, V M::*field) { return object->*field; }
        template <class X> static void Write(C* object, V M::*field, X&& value) {
            object->*field = std::forward<X>(value);
        }
    };

    template <class V>
    static void Bind(TPropInfo& prop, std::function<V(const TObject*)> get,
                     std::function<void(TObject*, V)> set) {
        if constexpr (std::is_same_v<V, bool> || std::is_enum_v<V> || std::is_integral_v<V>) {
            prop.GetOrd = [get](const TObject* o) { return static_cast<std::int64_t>(get(o)); };
            if (set)
                prop.SetOrd = [set](TObject* o, std::int64_t v) { set(o, static_cast<V>(v)); };
        } else if constexpr (requires(V v) { v.Bits(); }) {
            prop.GetOrd = [get](const TObject* o) {
                return static_cast<std::int64_t>(get(o).Bits());
            };
            if (set)
                prop.SetOrd = [set](TObject* o, std::int64_t v) {
                    set(o, V::FromBits(static_cast<std::uint64_t>(v)));
                };
        } else if constexpr (std::is_floating_point_v<V>) {
            prop.GetFloat = [get](const TObject* o) { return static_cast<double>(get(o)); };
            if (set)
                prop.SetFloat = [set](TObject* o, double v) { set(o, static_cast<V>(v)); };
        } else if constexpr (std::is_same_v<V, String>) {
            prop.GetStr = get;
            if (set)
                prop.SetStr = [set](TObject* o, const String& v) { set(o, v); };
        } else if constexpr (std::is_same_v<V, std::vector<int>>) {
            prop.GetIntList = get;
            if (set)
                prop.SetIntList = [set](TObject* o, const std::vector<int>& v) { set(o, v); };
        } else if constexpr (std::is_pointer_v<V>) {
            using T = std::remove_cv_t<std::remove_pointer_t<V>>;
            prop.GetObj = [get](const TObject* o) -> TObject* { return const_cast<T*>(get(o)); };
            if (set)
                prop.SetObj = [set](TObject* o, TObject* v) {
                    T* typed = dynamic_cast<T*>(v);
                    if (v && !typed)
                        throw EPropertyError("A " + v->ClassName() +
                                             " cannot be assigned to a property of class " +
                                             T::StaticClass()->ClassName());
                    set(o, typed);
                };
        } else {
            prop.GetMethod = [get](const TObject* o) { return get(o).Method(); };
            if (set)
                prop.SetMethod = [set](TObject* o, const TMethod& m) { set(o, V(m)); };
        }
    }

    TClassInfo& FInfo;
};

// Declares the class to RTTI: its name, its parent, and the function that lists what it
// publishes (written with WZ_REGISTER in the source file). Leaves the access at private.
#define WZ_CLASS(ClassName_, Parent_)                                                              \
public:                                                                                            \
    using inherited = Parent_;                                                                     \
    static TClass StaticClass();                                                                   \
    TClass ClassType() const override {                                                            \
        return StaticClass();                                                                      \
    }                                                                                              \
                                                                                                   \
private:                                                                                           \
    friend class TClassBuilder<ClassName_>;                                                        \
    static void DeclarePublished(TClassBuilder<ClassName_>& Published);

// Defines the class information and registers the class by name; the block that follows lists
// the published members through `Published`.
#define WZ_REGISTER(ClassName_)                                                                    \
    TClass ClassName_::StaticClass() {                                                             \
        static const TClass info = TClassBuilder<ClassName_>::Build(#ClassName_);                  \
        return info;                                                                               \
    }                                                                                              \
    [[maybe_unused]] static const bool wzRegistered##ClassName_ =                                  \
        RegisterClassAtStartup(ClassName_::StaticClass());                                         \
    void ClassName_::DeclarePublished([[maybe_unused]] TClassBuilder<ClassName_>& Published)
