/*
 * Exercises run-time type information on the fixture classes: the class tree, lists of published
 * properties, reading and writing by name, and method pointers in untyped form. A test looks up a
 * descriptor with GetPropInfo, passes it with an object to a generic function and compares the
 * outcome with the typed getter. This way an error in registration or in conversion shows as a
 * difference between the two.
 */
#include "tests/platform/core/Fixtures.h"

#include <gtest/gtest.h>

namespace {

std::vector<String> names(const TPropList& list) {
    std::vector<String> result;
    for (const TPropInfo* prop : list)
        result.push_back(prop->Name);
    return result;
}

} // namespace

TEST(Rtti, ClassTreeAndRegistry) {
    EXPECT_EQ(TFixThing::StaticClass()->ClassParent(), TComponent::StaticClass());
    EXPECT_TRUE(TFixThing::StaticClass()->InheritsFrom(TPersistent::StaticClass()));
    EXPECT_FALSE(TFixFont::StaticClass()->InheritsFrom(TComponent::StaticClass()));
    // Class names are found without regard to case. For an unknown name GetClass gives null while
    // FindClass throws, so only the first suits a mere question.
    EXPECT_EQ(FindClass("tfixthing"), TFixThing::StaticClass());
    EXPECT_EQ(GetClass("TNoSuchClass"), nullptr);
    EXPECT_THROW(FindClass("TNoSuchClass"), EClassNotFound);

    TFixForm form(nullptr);
    // The form becomes the owner and frees the new component; the test must not.
    TComponent* made = TFixThing::StaticClass()->Create(&form);
    EXPECT_EQ(made->ClassName(), "TFixThing");
    EXPECT_EQ(made->Owner(), &form);
    // A TFixFont is a TPersistent but no component, so it cannot be created with an owner.
    EXPECT_THROW(TFixFont::StaticClass()->Create(nullptr), EComponentError);
}

TEST(Rtti, PropListIsSortedFilteredAndIncludesInherited) {
    // The filter keeps the two events and drops everything that is not a method pointer.
    EXPECT_EQ(names(GetPropList(TFixThing::StaticClass(), tkMethods)),
              (std::vector<String>{"OnClick", "OnValue"}));
    // Sorted by name, not by order of registration. Name and Tag are not registered by TFixThing;
    // they come from its base class.
    const auto all = names(GetPropList(TFixThing::StaticClass()));
    EXPECT_EQ(all, (std::vector<String>{"Align", "Big", "Buddy", "Caption", "Color", "Font", "Left",
                                        "Name", "OnClick", "OnValue", "Ratio", "Tag", "Visible",
                                        "Widths"}));
    EXPECT_TRUE(GetPropList(TFixFont::StaticClass(), tkMethods).empty());
}

TEST(Rtti, GenericAccessOfEveryKind) {
    TFixThing thing(nullptr);
    SetOrdProp(&thing, GetPropInfo(&thing, "left"), 42);
    EXPECT_EQ(thing.Left(), 42);
    SetEnumProp(&thing, GetPropInfo(&thing, "Align"), "faClient");
    EXPECT_EQ(thing.Align(), faClient);
    // A bool is handled as an enumeration with the names of its values.
    EXPECT_EQ(GetEnumProp(&thing, GetPropInfo(&thing, "Visible")), "True");
    SetFloatProp(&thing, GetPropInfo(&thing, "Ratio"), 0.25);
    EXPECT_EQ(thing.Ratio(), 0.25);
    SetStrProp(&thing, GetPropInfo(&thing, "Caption"), "開始年月日");
    EXPECT_EQ(thing.Caption(), "開始年月日");
    SetIntListProp(&thing, GetPropInfo(&thing, "Widths"), {24, 25});
    EXPECT_EQ(thing.Widths(), (std::vector<int>{24, 25}));
    EXPECT_EQ(GetObjectProp(&thing, GetPropInfo(&thing, "Font")), thing.Font());

    TFixFont other;
    other.SetName("IPAGothic");
    // Goes through SetFont and so copies the contents. The thing keeps its own font object, and
    // the local one may go out of scope without harm.
    SetObjectProp(&thing, GetPropInfo(&thing, "Font"), &other);
    EXPECT_EQ(thing.Font()->Name(), "IPAGothic");
    TFixThing wrongKind(nullptr);
    EXPECT_THROW(SetObjectProp(&thing, GetPropInfo(&thing, "Font"), &wrongKind), EPropertyError);

    // Wrong kind, and a descriptor used on an object of another class.
    EXPECT_THROW(SetStrProp(&thing, GetPropInfo(&thing, "Left"), "x"), EPropertyError);
    TFixForm form(nullptr);
    // The descriptor belongs to TFixThing, and a form is not one. The class must be checked before
    // the setter is called, as the setter would treat the form's memory as a thing.
    EXPECT_THROW(SetOrdProp(&form, GetPropInfo(&thing, "Left"), 1), EPropertyError);
    EXPECT_THROW(SetEnumProp(&thing, GetPropInfo(&thing, "Align"), "faNowhere"), EPropertyError);
}

TEST(Rtti, MethodPropsRoundTripThroughTheErasedForm) {
    TFixForm form(nullptr);
    TFixThing thing(nullptr);
    const TPropInfo* onClick = GetPropInfo(&thing, "OnClick");
    EXPECT_FALSE(GetMethodProp(&thing, onClick).Assigned());

    thing.OnClick = TNotifyEvent(&form, &TFixForm::ThingClick);
    // The untyped form is a pair: Data is the object and Code the address of the method. Since
    // Code equals the registered address, it can be turned back into the name "ThingClick".
    const TMethod saved = GetMethodProp(&thing, onClick);
    EXPECT_EQ(saved.Data, &form);
    EXPECT_EQ(saved.Code, MethodAddress(TFixForm::StaticClass(), "ThingClick"));
    EXPECT_EQ(MethodName(TFixForm::StaticClass(), saved.Code), "ThingClick");

    TFixThing other(nullptr);
    SetMethodProp(&other, onClick, saved);
    EXPECT_EQ(other.OnClick, thing.OnClick);
    // The handler was copied with its target, so the form counts the click although the sender is
    // another thing.
    other.OnClick(&other);
    EXPECT_EQ(form.Clicks, 1);

    other.OnValue = TFixValueEvent(&form, &TFixForm::ThingValue);
    int value = 21;
    other.OnValue(&other, value);
    EXPECT_EQ(value, 42);

    // An empty pair clears the event.
    SetMethodProp(&other, onClick, TMethod{});
    EXPECT_FALSE(other.OnClick);
    EXPECT_NE(TNotifyEvent(&form, &TFixForm::ThingClick),
              TNotifyEvent(&thing, &TFixThing::SelfClick));
}

TEST(Rtti, StoredAndDefault) {
    TFixThing thing(nullptr);
    auto isDefault = [&](const char* name) {
        return IsDefaultPropValue(&thing, GetPropInfo(&thing, name));
    };
    // Left is 0 here and still does not count as default, since an integer needs a declared one.
    // Ratio, Caption and Widths declare none either, but count as default while zero or empty.
    EXPECT_FALSE(isDefault("Left")); // no default: always written
    EXPECT_TRUE(isDefault("Visible"));
    EXPECT_TRUE(isDefault("Color"));
    EXPECT_TRUE(isDefault("Ratio"));
    EXPECT_TRUE(isDefault("Caption"));
    EXPECT_TRUE(isDefault("Widths"));
    EXPECT_TRUE(isDefault("OnClick"));
    thing.SetVisible(false);
    thing.SetColor(fixRed);
    EXPECT_FALSE(isDefault("Visible"));
    EXPECT_FALSE(isDefault("Color"));
    EXPECT_FALSE(IsStoredProp(&thing, GetPropInfo(&thing, "Name")));
    EXPECT_TRUE(IsStoredProp(&thing, GetPropInfo(&thing, "Left")));

    String ident;
    // The return value tells whether the number has a name; the name itself comes back through the
    // second argument.
    EXPECT_TRUE(FixColorTypeInfo()->IntToIdent(fixRed, ident));
    EXPECT_EQ(ident, "fixRed");
}
