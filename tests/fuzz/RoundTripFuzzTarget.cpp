#include "tests/fuzz/RoundTripFuzzTarget.h"

#include "platform/backend/headless/THeadlessBackend.h"
#include "platform/core/ComponentStreaming.h"
#include "platform/core/Rtti.h"
#include "platform/core/TDispatchScope.h"
#include "platform/ui/forms/TCustomForm.h"
#include "tests/fuzz/ComponentSnapshot.h"
#include "tests/fuzz/FuzzInput.h"

#include <cmath>
#include <limits>
#include <memory>

namespace {

using TComponentPtr = std::unique_ptr<TComponent, TFreeDeleter>;

const char* const stringAlphabet[] = {"a",  "Z",  "0",  " ", "'", "''", "#", "#10", "\n", "\t",
                                      "\\", "日", "年", "=", ";", "[",  "(", "end", "😀",  "\x7f"};
const std::int64_t interestingIntegers[] = {0,  1,   -1,  2,   3,    10,    17,    18,    24,
                                            64, 130, 255, 256, 1000, -1000, 32767, -32768};

// The classes a stream can create.
std::vector<TClass> componentClasses() {
    std::vector<TClass> classes;
    for (TClass AClass : RegisteredClasses())
        if (AClass->Creator)
            classes.push_back(AClass);
    return classes;
}

// NOTE: values stay within a few thousand: the grid walks every row and column it has (a
// RowCount of two thousand million takes minutes), and coordinates near the ends of int overflow
// in the rectangle arithmetic of the layer, as they would on the platform.
std::int64_t integerValue(TFuzzInput& in, const TTypeInfo* type) {
    switch (in.Below(3)) {
    case 0:
        if (!type->Idents.empty())
            return type->Idents[in.Below(static_cast<int>(type->Idents.size()))].Value;
        [[fallthrough]];
    case 1:
        return interestingIntegers[in.Below(static_cast<int>(std::size(interestingIntegers)))];
    default:
        return in.Below(256) * 32 + in.Below(32) - 4096;
    }
}

double floatValue(TFuzzInput& in) {
    const double values[] = {0.0,   0.5,        -1.25,
                             1e300, -1e-300,    1.0 / 3,
                             43466, 2958465.99, std::numeric_limits<double>::quiet_NaN()};
    if (in.Flag())
        return values[in.Below(static_cast<int>(std::size(values)))];
    return static_cast<std::int32_t>(in.Word()) / 256.0;
}

void setProperties(TFuzzInput& in, TObject* object, int depth);

// Gives the property a value of its kind; a setter may refuse it.
void setProperty(TFuzzInput& in, TObject* object, const TPropInfo* prop, int depth) {
    const TTypeInfo* type = prop->PropType;
    switch (prop->Kind()) {
    case tkInteger:
    case tkInt64:
        SetOrdProp(object, prop, integerValue(in, type));
        break;
    case tkEnumeration:
        SetOrdProp(object, prop, in.Below(static_cast<int>(type->EnumNames.size())));
        break;
    case tkSet: {
        const int count = static_cast<int>(type->CompType->EnumNames.size());
        SetOrdProp(object, prop, in.Word() & ((std::int64_t{1} << count) - 1));
        break;
    }
    case tkFloat:
        SetFloatProp(object, prop, floatValue(in));
        break;
    case tkString:
        SetStrProp(object, prop, in.Text(stringAlphabet, 12));
        break;
    case tkIntegerList: {
        std::vector<int> values;
        for (int n = in.Below(7); n > 0; --n)
            values.push_back(static_cast<int>(integerValue(in, type)));
        SetIntListProp(object, prop, values);
        break;
    }
    case tkClass:
        // A sub-object is set through its own properties; a component is a reference to one
        // that is not there.
        if (TObject* value = GetObjectProp(object, prop);
            value && !dynamic_cast<TComponent*>(value) && depth < 3)
            setProperties(in, value, depth + 1);
        break;
    default:
        break;
    }
}

void setProperties(TFuzzInput& in, TObject* object, int depth) {
    for (const TPropInfo* prop : GetPropList(object, tkProperties)) {
        if (in.AtEnd())
            return;
        if (!prop->Writable() && prop->Kind() != tkClass)
            continue;
        if (in.Below(3) != 0)
            continue;
        // FIXME: a shown form does not keep its Visible through a stream (see the defaults'
        // test beside the corpus replay).
        if (dynamic_cast<TCustomForm*>(object) && prop->Name == "Visible")
            continue;
        try {
            setProperty(in, object, prop, depth);
        } catch (const Exception&) {
        }
    }
}

} // namespace

std::string RunRoundTripOnce(const std::uint8_t* Data, std::size_t Size) {
    static THeadlessBackend& backend = THeadlessBackend::Install();
    (void)backend;
    static const std::vector<TClass> classes = componentClasses();
    // Components freed while an event ran (a layout's grid replaced in OnCreate) are released
    // by the loop, which does not run here: release them when this run's components are gone.
    struct TReleaseFreed {
        ~TReleaseFreed() { TDispatchScope::DestroyFreed(); }
    } releaseFreed;
    TFuzzInput in(Data, Size);
    const TClass AClass = classes[in.Below(static_cast<int>(classes.size()))];

    TComponentPtr owner(new TComponent(nullptr));
    TComponentPtr made;
    try {
        made.reset(AClass->Create(owner.get()));
        made->SetName("Made");
    } catch (const Exception&) {
        return std::string(); // a class that cannot stand alone
    }
    // NOTE: a class that makes children of its own when it is created (a form with a layout,
    // the message form) finds them named again in its written text when it reads that back as
    // a new one; that is the platform's way too. What such a form reads is its layout, which
    // the reader's target covers.
    if (made->ComponentCount() > 0)
        return std::string();
    setProperties(in, made.get(), 0);

    const String first = WriteComponentText(made.get());
    TComponentPtr otherOwner(new TComponent(nullptr));
    TComponentPtr again;
    try {
        again.reset(ReadComponentText(first, nullptr, otherOwner.get()));
    } catch (const Exception& e) {
        return AClass->Name + ": its written text does not read back: " + e.Message() + "\n" +
               first;
    }
    if (std::string lost =
            SnapshotDifference(ComponentSnapshot(made.get()), ComponentSnapshot(again.get()));
        !lost.empty())
        return AClass->Name + ": read back other than it was:\n" + lost + "---\n" + first;
    if (const String second = WriteComponentText(again.get()); second != first)
        return AClass->Name + ": round trip changed the text:\n" + first + "---\n" + second;
    return std::string();
}
