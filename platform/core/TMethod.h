#pragma once
// Events are method pointers: an object together with one of its member functions. Nil when
// unassigned, copyable, comparable, and with one type-erased form, `TMethod`, that RTTI reads
// and writes (`GetMethodProp`, `SetMethodProp`).
//
//   class TForm1 : public TForm { ... void ButtonClick(TObject* Sender); };
//   Button->OnClick = TNotifyEvent(this, &TForm1::ButtonClick);
//   ...
//   if (FOnClick)          // called only when assigned
//       FOnClick(this);

#include <bit>
#include <type_traits>
#include <utility>

class TObject;

// The code of a method with its signature erased. Only `TMethodPointer` turns it back into a
// call, with the signature it was made from.
using TMethodCode = void (TObject::*)();

struct TMethod {
    TMethodCode Code = nullptr;
    TObject* Data = nullptr;

    bool Assigned() const { return Code != nullptr; }
    explicit operator bool() const { return Assigned(); }
    bool operator==(const TMethod&) const = default;
};

template <class Signature> class TMethodPointer;

template <class R, class... Args> class TMethodPointer<R(Args...)> {
public:
    using Signature = R(Args...);

    TMethodPointer() = default;
    TMethodPointer(std::nullptr_t) {}

    template <class C, class M>
    requires std::is_base_of_v<M, C> && std::is_base_of_v<TObject, M>
    TMethodPointer(C* object, R (M::*function)(Args...)) {
        if (object == nullptr || function == nullptr)
            return;
        FMethod.Data = static_cast<TObject*>(object);
        FMethod.Code = std::bit_cast<TMethodCode>(static_cast<Erased>(function));
    }

    template <class C, class M>
    requires std::is_base_of_v<M, C> && std::is_base_of_v<TObject, M>
    TMethodPointer(C* object, R (M::*function)(Args...) const)
        : TMethodPointer(object, std::bit_cast<R (M::*)(Args...)>(function)) {}

    // Back from the erased form; the caller vouches that the code has this signature (RTTI
    // checks it against the published method's signature before it gets here).
    explicit TMethodPointer(const TMethod& method) : FMethod(method) {
        if (!FMethod.Code)
            FMethod = TMethod{};
    }

    const TMethod& Method() const { return FMethod; }
    TObject* Data() const { return FMethod.Data; }
    bool Assigned() const { return FMethod.Assigned(); }
    explicit operator bool() const { return Assigned(); }
    bool operator==(const TMethodPointer&) const = default;

    // Precondition: assigned.
    R operator()(Args... args) const {
        const auto function = std::bit_cast<Erased>(FMethod.Code);
        return (FMethod.Data->*function)(std::forward<Args>(args)...);
    }

private:
    using Erased = R (TObject::*)(Args...);
    TMethod FMethod;
};

using TNotifyEvent = TMethodPointer<void(TObject* Sender)>;
