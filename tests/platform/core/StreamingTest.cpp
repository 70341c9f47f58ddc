/*
 * Checks that components written as text or into a stream come back the same, and that input which
 * cannot be read raises an error naming its place. Most tests set up fixture components, look for
 * exact lines in what WriteComponentText returns, and pass text to ReadComponentText, which either
 * fills an instance given to it or makes the component itself. A table-driven helper runs the
 * malformed texts, one fresh owner for each. The later tests follow what happens after reading,
 * when Loaded runs, when it fails, and when components refer to one another by name.
 */
#include "platform/core/ComponentStreaming.h"
#include "platform/core/TMemoryStream.h"
#include "tests/platform/core/Fixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

using TThingPtr = std::unique_ptr<TFixThing, TFreeDeleter>;

// Passing null as the instance makes the reader create the component, so the caller owns the
// result and TFreeDeleter releases it. A component of another class would come back as null from
// the cast.
TThingPtr readThing(std::string_view text) {
    return TThingPtr(dynamic_cast<TFixThing*>(ReadComponentText(text, nullptr)));
}

} // namespace

TEST(Streaming, WritesOnlyStoredNonDefaultValues) {
    TFixThing thing(nullptr);
    thing.SetName("Thing1");
    // Only the name was set, yet Left = 0 and Font.Height = -11 are expected: these two are
    // written even when untouched, while the other properties stay out of the text. The whole text
    // is compared, so one extra line fails the test.
    EXPECT_EQ(WriteComponentText(&thing), "object Thing1: TFixThing\n"
                                          "  Left = 0\n"
                                          "  Font.Height = -11\n"
                                          "end\n");
}

TEST(Streaming, EveryPropertyKindRoundTrips) {
    TFixGrid grid(nullptr);
    grid.SetName("Grid");
    grid.SetTag(-7);
    grid.SetLeft(-12);
    grid.SetVisible(false);
    grid.SetAlign(faClient);
    grid.SetColor(fixRed);
    // 0.1 has no exact binary form, and the copy is compared with ==, so the text must carry
    // enough digits to give back the same double.
    grid.SetRatio(0.1);
    grid.SetCaption("開始年月日 'quoted'\ttab\nline");
    grid.Font()->SetName("ＭＳ ゴシック");
    grid.Font()->SetHeight(-13);
    grid.Font()->SetStyle({fxBold, fxUnderline});
    grid.SetWidths({10, 130, 130});
    // Needs 41 bits, so a path through a 32-bit integer would lose the value.
    grid.SetBig(1LL << 40);
    // Assigned directly as a public member, with no setter, but it travels as a list in the text
    // like Widths does.
    grid.RowHeights = {24, 25, 24, 24, 24};

    const String text = WriteComponentText(&grid);
    EXPECT_NE(text.find("  Color = fixRed\n"), String::npos) << text;
    EXPECT_NE(text.find("  Align = faClient\n"), String::npos) << text;
    EXPECT_NE(text.find("  Font.Style = [fxBold, fxUnderline]\n"), String::npos) << text;
    EXPECT_NE(text.find("  Widths = (10 130 130)\n"), String::npos) << text;
    EXPECT_NE(text.find("  RowHeights = (24 25 24 24 24)\n"), String::npos) << text;
    // A quote inside the string is doubled, and control characters stand outside the quotes as
    // decimal codes: the tab becomes #9 and the line feed #10, each closing the quoted part before
    // it and opening another after it. The Japanese characters are written as they are.
    EXPECT_NE(text.find("  Caption = '開始年月日 ''quoted'''#9'tab'#10'line'\n"), String::npos)
        << text;

    std::unique_ptr<TFixGrid, TFreeDeleter> copy(
        dynamic_cast<TFixGrid*>(ReadComponentText(text, nullptr)));
    // Stops here when the cast gave null, since each check below dereferences the copy.
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->Name(), "Grid");
    EXPECT_EQ(copy->Tag(), -7);
    EXPECT_EQ(copy->Left(), -12);
    EXPECT_FALSE(copy->Visible());
    EXPECT_EQ(copy->Align(), faClient);
    EXPECT_EQ(copy->Color(), fixRed);
    EXPECT_EQ(copy->Ratio(), 0.1);
    EXPECT_EQ(copy->Caption(), grid.Caption());
    EXPECT_EQ(copy->Font()->Name(), "ＭＳ ゴシック");
    EXPECT_EQ(copy->Font()->Height(), -13);
    EXPECT_EQ(copy->Font()->Style(), (TFixStyles{fxBold, fxUnderline}));
    EXPECT_EQ(copy->Widths(), grid.Widths());
    EXPECT_EQ(copy->Big(), 1LL << 40);
    EXPECT_EQ(copy->RowHeights, grid.RowHeights);
    // Writing the copy again must give the identical text, which also catches a written property
    // that has no check of its own above.
    EXPECT_EQ(WriteComponentText(copy.get()), text);
}

TEST(Streaming, FloatsKeepEveryBit) {
    // One third needs 17 significant digits to survive a trip through decimal text, the next two
    // values need an exponent to stay short, and the last two are no finite numbers: a NaN and
    // negative infinity.
    for (double value : {1.0 / 3.0, -2.5e-300, 1e300, 12345678.0, std::nan(""), -HUGE_VAL}) {
        TFixThing thing(nullptr);
        thing.SetRatio(value);
        auto copy = readThing(WriteComponentText(&thing));
        // A NaN compares unequal even to itself, so it needs its own check.
        if (std::isnan(value))
            EXPECT_TRUE(std::isnan(copy->Ratio()));
        else
            EXPECT_EQ(copy->Ratio(), value);
    }
}

TEST(Streaming, EventsTravelOnlyAsMethodsOfTheRoot) {
    TFixForm form(nullptr);
    auto* thing = new TFixThing(&form);
    thing->SetName("Thing1");
    thing->SetParentComponent(&form);
    thing->OnClick = TNotifyEvent(&form, &TFixForm::ThingClick);

    // Written as a root of its own, the form's handler stays behind; its own method travels.
    EXPECT_EQ(WriteComponentText(thing).find("OnClick"), String::npos);
    // The method now belongs to the component being written, which is the root of this text, so
    // its name can be found again on reading.
    thing->OnClick = TNotifyEvent(thing, &TFixThing::SelfClick);
    EXPECT_NE(WriteComponentText(thing).find("  OnClick = SelfClick\n"), String::npos);

    // Within the form, the form's handlers travel and bind to the form that reads them.
    thing->OnClick = TNotifyEvent(&form, &TFixForm::ThingClick);
    thing->OnValue = TFixValueEvent(&form, &TFixForm::ThingValue);
    const String text = WriteComponentText(&form);
    EXPECT_NE(text.find("    OnClick = ThingClick\n"), String::npos) << text;

    // A second form reads the text, so a handler still pointing at the first form would show up in
    // the comparison below.
    TFixForm other(nullptr);
    ReadComponentText(text, &other);
    ASSERT_NE(other.Thing1, nullptr);
    // The comparison covers the object as well as the method: the event must be bound to other,
    // although the text holds only the name ThingClick.
    EXPECT_EQ(other.Thing1->OnClick, TNotifyEvent(&other, &TFixForm::ThingClick));
    int value = 4;
    // The handler changes its argument in place, from 4 to 8, which proves that the bound event
    // can be called and not merely compared.
    other.Thing1->OnValue(other.Thing1, value);
    EXPECT_EQ(value, 8);
}

TEST(Streaming, RootWithChildrenBindsFieldsParentsAndLoadsOnce) {
    TFixForm form(nullptr);
    form.SetName("Form1");
    auto* outer = new TFixThing(&form);
    outer->SetName("Thing1");
    outer->SetParentComponent(&form);
    // Owner and parent differ here: the form owns Thing2, while Thing1 is its parent. The text
    // nests by parent, and reading must restore both relations.
    auto* inner = new TFixThing(&form);
    inner->SetName("Thing2");
    inner->SetParentComponent(outer);
    inner->SetLeft(5);
    (new TComponent(&form))->SetName("Plain");
    const String text = WriteComponentText(&form);
    // Plain was created last and was given no parent, yet it comes before Thing1, so the order in
    // the text is not the order of creation. Thing2 appears inside Thing1 and not a second time
    // under the form that owns it.
    EXPECT_EQ(text, "object Form1: TFixForm\n"
                    "  object Plain: TComponent\n"
                    "  end\n"
                    "  object Thing1: TFixThing\n"
                    "    Left = 0\n"
                    "    Font.Height = -11\n"
                    "    object Thing2: TFixThing\n"
                    "      Left = 5\n"
                    "      Font.Height = -11\n"
                    "    end\n"
                    "  end\n"
                    "end\n");

    TFixForm copy(nullptr);
    ReadComponentText(text, &copy);
    EXPECT_EQ(copy.Name(), "Form1");
    // Three and not two: Thing2 is nested in the text, but it is still owned by the form being
    // read and so counts here.
    ASSERT_EQ(copy.ComponentCount(), 3);
    ASSERT_NE(copy.Thing1, nullptr);
    ASSERT_NE(copy.Thing2, nullptr);
    ASSERT_NE(copy.Plain, nullptr);
    EXPECT_EQ(copy.Thing1->Owner(), &copy);
    EXPECT_EQ(copy.Thing2->Owner(), &copy);
    EXPECT_EQ(copy.Thing1->GetParentComponent(), &copy);
    EXPECT_EQ(copy.Thing2->GetParentComponent(), copy.Thing1);
    EXPECT_EQ(copy.Thing2->Left(), 5);
    // The log holds exactly one entry, so a Loaded called twice, or once per nesting level, would
    // fail.
    EXPECT_EQ(copy.Thing1->Log, std::vector<String>{"Loaded Thing1"});
    EXPECT_TRUE(copy.Thing1->SawLoading);
    // Both states last only as long as the reading. They must be gone from the child and from the
    // root by the time ReadComponentText returns.
    EXPECT_FALSE(copy.Thing1->ComponentState().Contains(csLoading));
    EXPECT_FALSE(copy.ComponentState().Contains(csLoading));
    EXPECT_FALSE(copy.ComponentState().Contains(csReading));
}

TEST(Streaming, ReadingOntoAnInstanceRenamesThroughItsOwner) {
    TFixForm form(nullptr);
    (new TFixThing(&form))->SetName("Thing1");
    // Has the same owner as Thing1 but no name yet, so the name in the text is what brings the
    // clash.
    auto* second = new TFixThing(&form);

    // Caught by hand instead of with EXPECT_THROW, because the line and the message are checked
    // too.
    try {
        ReadComponentText("object Thing1: TFixThing\nend\n", second);
        FAIL() << "duplicate accepted";
    } catch (const EReadError& e) {
        EXPECT_EQ(e.Line(), 1);
        EXPECT_EQ(e.What(), "A component named Thing1 already exists");
    }
    // The refused name must not stick and the loading state must be cleared, since the same
    // instance is read onto again below.
    EXPECT_EQ(second->Name(), "");
    EXPECT_FALSE(second->ComponentState().Contains(csLoading));

    // This name is free, so the rename goes through, and the owner's Thing2 field is bound to the
    // instance although the form itself was not what was read.
    ReadComponentText("object Thing2: TFixThing\n Left = 3\nend\n", second);
    EXPECT_EQ(form.Thing2, second);
    EXPECT_EQ(second->Left(), 3);
    // A single entry: the refused reading above must not have called Loaded.
    EXPECT_EQ(second->Log, std::vector<String>{"Loaded Thing2"});
}

TEST(Streaming, StreamsHoldComponentsOneAfterAnother) {
    TFixThing a(nullptr), b(nullptr);
    a.SetName("A");
    a.SetLeft(1);
    b.SetName("B");
    b.SetLeft(2);
    TMemoryStream stream;
    stream.WriteComponent(&a);
    stream.WriteComponent(&b);
    // Writing leaves the position behind the second component, so it has to go back to the start
    // before anything can be read.
    stream.SetPosition(0);
    // The two readings use both ways in: null makes a new component, which the test then owns, and
    // the next call fills an existing one.
    TThingPtr first(dynamic_cast<TFixThing*>(stream.ReadComponent(nullptr)));
    TFixThing second(nullptr);
    stream.ReadComponent(&second);
    EXPECT_EQ(first->Left(), 1);
    EXPECT_EQ(second.Name(), "B");
    EXPECT_EQ(second.Left(), 2);
    // Each reading must take exactly the bytes of its own component. One that read ahead would
    // spoil the next component, and one that stopped short would leave a remainder here.
    EXPECT_EQ(stream.Position(), stream.Size());

    // A truncated stream fails and leaves the position where the reading began.
    TMemoryStream truncated;
    truncated.WriteComponent(&a);
    // Four bytes fewer than one whole component remain, so the object starts normally but its end
    // is missing.
    truncated.SetSize(truncated.Size() - 4);
    truncated.SetPosition(0);
    TFixThing target(nullptr);
    EXPECT_THROW(truncated.ReadComponent(&target), EReadError);
    EXPECT_EQ(truncated.Position(), 0);
}

TEST(Streaming, LayoutsAreFoundByClass) {
    // The layout is registered for the class and not for an instance, so the form created
    // afterwards finds it through its class alone.
    RegisterComponentResource(TFixForm::StaticClass(), "object Form9: TFixForm\n"
                                                       "  object Thing1: TFixThing\n"
                                                       "    Caption = 'from the layout'\n"
                                                       "  end\n"
                                                       "end\n");
    TFixForm form(nullptr);
    EXPECT_TRUE(InitInheritedComponent(&form));
    ASSERT_NE(form.Thing1, nullptr);
    EXPECT_EQ(form.Thing1->Caption(), "from the layout");
    TFixThing thing(nullptr);
    // No layout is registered for TFixThing here, which gives false and not an exception.
    EXPECT_FALSE(InitInheritedComponent(&thing));
    // The registration belongs to the class and would outlast the form above, so the layout text
    // is replaced before the test ends.
    RegisterComponentResource(TFixForm::StaticClass(), "");
}

namespace {

// Line and Column count from 1, and a column is a character, not a byte: in "  Caption = '開始' ?"
// the question mark is at column 18, though 21 bytes of UTF-8 stand before it.
struct TReadErrorCase {
    const char* Text;
    int Line;
    int Column;
    const char* What;
};

// Each text raises EReadError at the place named, and no component survives it.
void ExpectReadErrors(std::initializer_list<TReadErrorCase> Cases) {
    for (const TReadErrorCase& c : Cases) {
        // A new owner for each case, so that a component left behind by one text cannot be counted
        // against the next.
        TFixForm owner(nullptr);
        try {
            // Holds the component if a text is wrongly accepted, so that it is freed at the end of
            // the block.
            std::unique_ptr<TComponent, TFreeDeleter> made(
                ReadComponentText(c.Text, nullptr, &owner));
            // Records a failure without leaving the function, so the remaining cases still run.
            ADD_FAILURE() << "accepted: " << c.Text;
        } catch (const EReadError& e) {
            EXPECT_EQ(e.What(), c.What) << c.Text;
            EXPECT_EQ(e.Line(), c.Line) << c.Text;
            EXPECT_EQ(e.Column(), c.Column) << c.Text;
        }
        EXPECT_EQ(owner.ComponentCount(), 0) << c.Text;
    }
}

} // namespace

TEST(Streaming, AMalformedObjectRaisesReadErrorWithPlace) {
    ExpectReadErrors({
        {"", 1, 1, "Expected 'object', found the end of the text"},
        {"objekt A: TFixForm\nend", 1, 1, "Expected 'object', found 'objekt'"},
        {"object A: TFixForm\n", 2, 1, "Unexpected end of text: 'end' of A missing"},
        {"object A: TFixForm\n  object Thing1: TFixThing\n    Left = 1\n", 4, 1,
         "Unexpected end of text: 'end' of Thing1 missing"},
        {"object A: TNoSuchClass\nend", 1, 1, "Class TNoSuchClass not found"},
        {"object A: TFixForm\n  object B: TNoSuchClass\n  end\nend", 2, 3,
         "Class TNoSuchClass not found"},
        {"object A: TFixForm\n  object B: TFixFont\n  end\nend", 2, 3,
         "Class TFixFont is not a component class that can be created"},
        {"object A: TFixThing\nend\nextra", 3, 1,
         "Unexpected text after the final 'end', found 'extra'"},
        {"object 1A: TFixThing\nend", 1, 8, "Invalid number"},
        {"object : TFixThing\nend", 1, 8, "Expected a component or class name, found ':'"},
        {"object A: TFixForm\n  object Thing1: TFixThing\n  end\n  object thing1: TFixThing\n  "
         "end\nend",
         4, 3, "A component named thing1 already exists"},
        {"object A: TFixForm\n  object Thing1: TComponent\n  end\nend", 2, 3,
         "A TComponent cannot be named Thing1: TFixForm declares Thing1 as a TFixThing"},
        // A thing takes any parent, but a plain component lists none: it would be lost.
        {"object Form1: TFixForm\n  object Plain: TComponent\n    object Thing2: TFixGrid\n    "
         "end\n  end\nend",
         3, 5, "Thing2 cannot be held by Plain (a TComponent): it would not be written back"},
    });
}

TEST(Streaming, ABadPropertyOrValueRaisesReadErrorWithPlace) {
    // An unknown property is placed at its name, column 3, and a bad value at the value: in "
    // Left = 'x'" the quote is at column 10. Inside a set or list the place is the element itself,
    // so fxHuge gives column 25. Two messages tell large numbers apart: 99999999999 is a readable
    // integer that does not fit Left, while 999999999999999999999 exceeds 64 bits and fails before
    // any property is considered. ThingValue exists on the root form but has the wrong signature,
    // which is a different refusal from a name that is not published.
    ExpectReadErrors({
        {"object A: TFixThing\n  Width = 3\nend", 2, 3,
         "Property Width does not exist in TFixThing"},
        {"object A: TFixThing\n  Font.Size = 3\nend", 2, 3,
         "Property Font.Size does not exist in TFixFont"},
        {"object A: TFixThing\n  Left.X = 3\nend", 2, 3,
         "Property Left of TFixThing is not an object"},
        {"object A: TFixThing\n  Left = 'x'\nend", 2, 10,
         "Expected an integer for Left, found a string"},
        {"object A: TFixThing\n  Left = 99999999999\nend", 2, 10,
         "Value 99999999999 out of range for Left"},
        {"object A: TFixThing\n  Left = 999999999999999999999\nend", 2, 10, "Integer out of range"},
        {"object A: TFixThing\n  Align = faSideways\nend", 2, 11,
         "Invalid value faSideways for Align"},
        {"object A: TFixThing\n  Align = 7\nend", 2, 11, "Value 7 out of range for Align"},
        {"object A: TFixThing\n  Visible = Maybe\nend", 2, 13, "Invalid value Maybe for Visible"},
        {"object A: TFixThing\n  Color = fixBlue\nend", 2, 11, "Invalid value fixBlue for Color"},
        {"object A: TFixThing\n  Font.Style = [fxBold, fxHuge]\nend", 2, 25,
         "Invalid set element fxHuge for Font.Style"},
        {"object A: TFixThing\n  Font.Style = [fxBold\nend", 3, 1,
         "Expected ',' or ']' in a set, found 'end'"},
        {"object A: TFixThing\n  Widths = (1 'x')\nend", 2, 15,
         "Expected an integer in Widths, found a string"},
        {"object A: TFixThing\n  Widths = (1 2\nend", 3, 1,
         "Expected ')' to end the list, found 'end'"},
        {"object A: TFixThing\n  Widths = (1 2", 2, 16,
         "Expected ')' to end the list, found the end of the text"},
        {"object A: TFixThing\n  Caption = 12\nend", 2, 13,
         "Expected a string for Caption, found an integer"},
        {"object A: TFixThing\n  OnClick = NoSuchMethod\nend", 2, 13,
         "TFixThing publishes no method named NoSuchMethod"},
        {"object A: TFixForm\n  object T: TFixThing\n    OnClick = ThingValue\n  end\nend", 3, 15,
         "Method ThingValue does not fit event OnClick"},
        {"object A: TFixGrid\n  RowHeights = (1 x)\nend", 2, 19,
         "Expected an integer, found an identifier"},
        {"object A: TFixGrid\n  RowHeights = 5\nend", 2, 16, "Expected a list, found an integer"},
        {"object A: TFixGrid\n  RowHeights = (1 99999999999)\nend", 2, 19,
         "Integer 99999999999 out of range"},
    });
}

TEST(Streaming, AMalformedTokenRaisesReadErrorWithPlace) {
    ExpectReadErrors({
        {"object A: TFixThing\n  Caption = 'open\nend", 2, 18, "Unterminated string"},
        {"object A: TFixThing\n  Caption = 'a' #99999999\nend", 2, 17,
         "Invalid character code after '#'"},
        {"object A: TFixThing\n  Left 3\nend", 2, 8, "Expected '=' after Left, found a number"},
        {"object A: TFixThing\n  Left = \nend", 3, 1, "Expected a value, found 'end'"},
        {"object A: TFixThing\n  Left = 1 ;\nend", 2, 12, "Unexpected character ';'"},
        {"object A: TFixThing\n  Caption = '開始' ?\nend", 2, 18, "Unexpected character '?'"},
    });
}

TEST(Streaming, FailureDestroysTheChildrenItCreated) {
    TFixForm form(nullptr);
    const char* text = "object Form1: TFixForm\n"
                       "  object Thing1: TFixThing\n"
                       "  end\n"
                       "  object Thing2: TFixThing\n"
                       "    Bogus = 1\n"
                       "  end\n"
                       "end\n";
    EXPECT_THROW(ReadComponentText(text, &form), EReadError);
    // Thing1 had been read completely before Bogus failed in Thing2, and it has to go as well. The
    // form survives, since the caller made it, but its fields must not keep pointing at destroyed
    // children.
    EXPECT_EQ(form.ComponentCount(), 0);
    EXPECT_EQ(form.Thing1, nullptr);
    EXPECT_EQ(form.Thing2, nullptr);
    EXPECT_FALSE(form.ComponentState().Contains(csLoading));
}

TEST(Streaming, AFailingLoadedStillLetsTheOthersLoad) {
    TFixForm form(nullptr);
    const char* text = "object Form1: TFixForm\n"
                       "  object Thing1: TFixThing\n"
                       "    Caption = 'fail in Loaded'\n"
                       "  end\n"
                       "  object Thing2: TFixThing\n"
                       "  end\n"
                       "end\n";
    // The exception from Thing1's Loaded still reaches the caller, but only after Thing2 has had
    // its turn. Unlike after a failed reading, the children remain in the form.
    EXPECT_THROW(ReadComponentText(text, &form), EComponentError);
    ASSERT_NE(form.Thing2, nullptr);
    EXPECT_EQ(form.Thing2->Log, std::vector<String>{"Loaded Thing2"});
    // The loading state is cleared even on the component whose Loaded raised.
    EXPECT_FALSE(form.Thing1->ComponentState().Contains(csLoading));
    EXPECT_FALSE(form.Thing2->ComponentState().Contains(csLoading));
}

// A component the reader made itself is not handed out, nor left with its owner, when its
// Loaded fails: the caller never gets hold of it.
TEST(Streaming, AFailingLoadedDestroysTheComponentTheReaderMade) {
    TFixForm owner(nullptr);
    const char* text = "object Thing1: TFixThing\n"
                       "  Caption = 'fail in Loaded'\n"
                       "end\n";
    EXPECT_THROW(ReadComponentText(text, nullptr, &owner), EComponentError);
    EXPECT_EQ(owner.ComponentCount(), 0);
    // The name Thing1 matches a field of the owner, so destroying the component must also reset
    // that field.
    EXPECT_EQ(owner.Thing1, nullptr);
    EXPECT_THROW(ReadComponentText(text, nullptr), EComponentError); // and without an owner
}

TEST(Streaming, ComponentReferencesTravelByName) {
    TFixForm form(nullptr);
    form.SetName("Form1");
    auto* first = new TFixThing(&form);
    first->SetName("Thing1");
    auto* second = new TFixThing(&form);
    second->SetName("Thing2");
    second->SetBuddy(first);
    // A reference may name the root itself, not only another child; it is written as Form1.
    first->SetBuddy(&form);
    TFixThing stranger(nullptr);
    const String text = WriteComponentText(&form);
    EXPECT_NE(text.find("    Buddy = Thing1\n"), String::npos) << text;
    EXPECT_NE(text.find("    Buddy = Form1\n"), String::npos) << text;

    TFixForm copy(nullptr);
    ReadComponentText(text, &copy);
    // The reference must lead to the copy's own Thing1. A pointer carried over from the first form
    // would differ.
    EXPECT_EQ(copy.Thing2->Buddy(), copy.Thing1);
    EXPECT_EQ(copy.Thing1->Buddy(), &copy);
    copy.Thing1->Free();
    // Freeing a component clears the references to it, so Thing2 is not left with a dangling
    // pointer.
    EXPECT_EQ(copy.Thing2->Buddy(), nullptr);

    // A component the reader cannot find again is not written.
    second->SetBuddy(&stranger);
    EXPECT_EQ(WriteComponentText(second).find("Buddy"), String::npos);
    // Cleared while stranger is still alive: it is declared after form and is therefore destroyed
    // first.
    second->SetBuddy(nullptr);
    // A name that leads to no component is an error when read, and is not quietly taken as null.
    EXPECT_THROW(ReadComponentText("object X: TFixThing\n  Buddy = Nobody\nend", nullptr),
                 EReadError);
}
