// The list box: selection by keys and mouse with OnClick, owner drawing, the scroll bar.

#include "tests/platform/ui/UiTestFixture.h"

#include <algorithm>
#include <memory>

#include "platform/core/ComponentStreaming.h"
#include "platform/ui/edit/TEdit.h"
#include "platform/ui/edit/TMaskEdit.h"
#include "platform/ui/lists/TCustomListBox.h"

namespace {

// Receives the list's events for the fixture: its methods are bound to OnClick and OnDrawItem, and
// the tests read the fields back afterwards.
class TListLog : public TObject {
public:
    bool FailDrawing = false;
    int Clicks = 0;
    std::vector<int> Drawn;
    void Click(TObject*) { ++Clicks; }
    void Draw(TWinControl*, int Index, const TRect&, TOwnerDrawState State) {
        // Throws before anything is recorded, so Drawn stays empty for as long as FailDrawing is
        // set.
        if (FailDrawing)
            throw Exception("drawing failed");
        // A selected item is stored as -Index - 1, which keeps item 0 distinct: unselected it
        // gives 0, selected -1. Item 1 selected gives -2.
        Drawn.push_back(State.Contains(odSelected) ? -Index - 1 : Index);
    }
};

class ListBoxTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        Form = new TForm(Application);
        Form->SetBounds(100, 100, 300, 300);
        List = new TListBox(Form);
        List->SetParent(Form);
        List->SetBounds(10, 10, 120, 100);
        // Ten items of 16 pixels need 160, more than the list's height of 100, so the list starts
        // with a scroll bar. The scrolling tests depend on that.
        for (const char* item : {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j"})
            List->Items()->Add(item);
        List->SetItemHeight(16);
        List->OnClick = TNotifyEvent(&Log, &TListLog::Click);
        Form->Show();
        Pump();
        // Key presses sent through the backend name no control, so the list must have the focus
        // before a test begins.
        List->SetFocus();
    }
    // Returns screen coordinates, which the backend's mouse calls take. The item's rectangle is
    // read at the time of the call, so a point kept from before a scroll may no longer lie on that
    // item.
    TPoint ItemCenter(int Index) const {
        const TRect r = List->ItemRect(Index);
        return List->ClientToScreen({(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2});
    }
    TForm* Form = nullptr;
    TListBox* List = nullptr;
    TListLog Log;
};

TEST_F(ListBoxTest, KeysAndMouseSelectAndRaiseOnClick) {
    EXPECT_EQ(List->ItemIndex(), -1);
    List->SetItemIndex(2);
    EXPECT_EQ(Log.Clicks, 0) << "a program's change raises no click";
    Backend->PressKey(VK_DOWN);
    EXPECT_EQ(List->ItemIndex(), 3);
    Backend->PressKey(VK_END);
    EXPECT_EQ(List->ItemIndex(), 9);
    EXPECT_GT(List->TopIndex(), 0) << "the selected item scrolls into view";
    // The selection is already on item 9, so this second End adds nothing to the two clicks from
    // Down and End.
    Backend->PressKey(VK_END);
    EXPECT_EQ(Log.Clicks, 2) << "no click when nothing changed";
    Backend->PressKey(VK_HOME);
    Backend->Click(ItemCenter(1));
    EXPECT_EQ(List->ItemIndex(), 1);
    // Home (9 to 0) is the third change, the mouse click on item 1 the fourth.
    EXPECT_EQ(Log.Clicks, 4);
    // A drag selects the items it passes.
    Backend->MouseDown(ItemCenter(1));
    // The press fell on item 1, which was already selected, so the whole drag to item 3 adds a
    // single click and the count goes from 4 to 5.
    Backend->MouseMove(ItemCenter(3), {ssLeft});
    EXPECT_EQ(List->ItemIndex(), 3);
    Backend->MouseUp(ItemCenter(3));
    EXPECT_EQ(Log.Clicks, 5);
    // With its items gone the list must give up the selection too, or the index would point past
    // the end.
    List->Items()->Clear();
    EXPECT_EQ(List->ItemIndex(), -1);
}

TEST_F(ListBoxTest, OnClickComesOncePerChangeOfSelection) {
    Backend->Click(ItemCenter(1));
    EXPECT_EQ(List->ItemIndex(), 1);
    EXPECT_EQ(Log.Clicks, 1) << "the press selects; its release is no second click";
    Backend->Click(ItemCenter(1));
    EXPECT_EQ(Log.Clicks, 1) << "the same item again changes nothing";
    Backend->PressKey(VK_DOWN);
    EXPECT_EQ(List->ItemIndex(), 2);
    EXPECT_EQ(Log.Clicks, 2);
    List->SetItemIndex(0);
    EXPECT_EQ(Log.Clicks, 2) << "a change by program raises none";
}

TEST_F(ListBoxTest, ScrollBarWhenItemsDoNotFit) {
    EXPECT_TRUE(List->ScrollBarVisible());
    const TRect items = List->ItemsRect();
    EXPECT_EQ(List->ClientRect().Right - items.Right, List->ScrollBarWidth());
    // Only whole items count: the division by the item height of 16 drops a partly visible last
    // one.
    EXPECT_EQ(List->VisibleCount(), List->ClientHeight() / 16);
    const TRect client = List->ClientRect();
    // Three pixels in from the bottom right corner lies on the bar's lower arrow.
    Backend->Click(List->ClientToScreen({client.Right - 3, client.Bottom - 3}));
    EXPECT_EQ(List->TopIndex(), 1) << "the lower arrow scrolls by one";
    EXPECT_EQ(List->ItemIndex(), -1) << "a press on the bar selects nothing";
    // The point is relative to the client area, but the result counts from the start of the list:
    // with item 1 on top, y = 1 hits item 1, not 0.
    EXPECT_EQ(List->ItemAtPos({5, 1}, true), 1);
    // A top index past the end is cut back to the last one that still fills the view, ten items
    // less the visible ones.
    List->SetTopIndex(99);
    EXPECT_EQ(List->TopIndex(), 10 - List->VisibleCount());
    // The list is still scrolled to its end here. Three items take 48 pixels and fit, so the bar
    // must vanish and the top index return to 0.
    while (List->Items()->Count() > 3)
        List->Items()->Delete(0);
    EXPECT_FALSE(List->ScrollBarVisible());
    EXPECT_EQ(List->TopIndex(), 0);
    // The items end at 48, so y = 60 lies below them. With true that is no item, -1; with false
    // the last item, 2, is given instead.
    EXPECT_EQ(List->ItemAtPos({5, 60}, true), -1);
    EXPECT_EQ(List->ItemAtPos({5, 60}, false), 2);
}

TEST_F(ListBoxTest, OwnerDrawCallsOnDrawItemElseTheTextIsDrawn) {
    List->SetItemIndex(1);
    bool text = false;
    for (const TPaintOp& op : Backend->Paint(Form->Handle()))
        text |= op.Kind == poText && op.Text == "b";
    EXPECT_TRUE(text);
    List->OnDrawItem = TDrawItemEvent(&Log, &TListLog::Draw);
    List->SetStyle(lbOwnerDrawVariable);
    Backend->Paint(Form->Handle());
    // An assertion that stops the test, because the next lines index into Drawn.
    ASSERT_GE(Log.Drawn.size(), 3u);
    EXPECT_EQ(Log.Drawn[0], 0);
    EXPECT_EQ(Log.Drawn[1], -2) << "the selected item comes with odSelected";
    // The extra call holds only while the client height is no multiple of 16; at an exact multiple
    // no part of a further item would show.
    EXPECT_EQ(static_cast<int>(Log.Drawn.size()), List->VisibleCount() + 1)
        << "the whole items and the part of the next one that shows";
}

TEST_F(ListBoxTest, AFailingOnDrawItemLeavesTheCanvasFree) {
    List->OnDrawItem = TDrawItemEvent(&Log, &TListLog::Draw);
    List->SetStyle(lbOwnerDrawFixed);
    Log.FailDrawing = true;
    // The test accepts both outcomes, an exception that leaves Paint and one that is handled
    // inside it; what counts is the state of the canvas afterwards.
    try {
        Backend->Paint(Form->Handle());
    } catch (const Exception&) {
    }
    EXPECT_EQ(List->Canvas()->LockCount(), 0);
    EXPECT_FALSE(List->Canvas()->HandleAllocated()) << "no context of a finished paint";
    Log.FailDrawing = false;
    // A second paint must work normally. Drawn can only have been filled by this one, since the
    // failed calls recorded nothing.
    Backend->Paint(Form->Handle());
    EXPECT_FALSE(Log.Drawn.empty());
}

TEST_F(ListBoxTest, TypedCharactersSelectByTheItemsBeginnings) {
    struct Case {
        const char* Keys;
        std::vector<int> Selected; // after each key
    };
    // Keys typed in quick succession.
    const Case cases[] = {
        {"bl", {1, 2}},     // a prefix grows from the selected item on
        {"ccc", {3, 5, 3}}, // one letter again steps through its items, round the end
        {"BEA", {1, 4, 4}}, // without regard to case
        {"x", {-1}},        // no item: nothing changes
    };
    for (const Case& c : cases) {
        // A list of its own for each case: the keys of one case follow those of the last.
        auto* list = new TListBox(Form);
        list->SetParent(Form);
        list->SetBounds(150, 10, 120, 100);
        // The indexes run from apple 0 to Cherry pie 5; the quotes keep the space inside one item.
        // So "b" selects Banana (1) and "bl" moves on to blueberry (2), while the third "c" goes
        // round from 5 to 3.
        list->Items()->SetCommaText("apple,Banana,blueberry,cherry,bean,\"Cherry pie\"");
        list->OnClick = TNotifyEvent(&Log, &TListLog::Click);
        list->SetFocus();
        // All the lists share one log, so the count starts afresh for each case.
        Log.Clicks = 0;
        std::vector<int> selected;
        for (const char* k = c.Keys; *k; ++k) {
            // One character at a time, so that the selection can be noted after each key.
            Backend->TypeText(std::string(1, *k));
            selected.push_back(list->ItemIndex());
        }
        EXPECT_EQ(selected, c.Selected) << c.Keys;
        // Derives the expected clicks from the noted selections, starting at -1 for none: {1, 4,
        // 4} has two changes, {3, 5, 3} three and {-1} none.
        const int changes = static_cast<int>(
            std::count_if(selected.begin(), selected.end(), [&, last = -1](int i) mutable {
                const bool changed = i != last;
                last = i;
                return changed && i >= 0;
            }));
        EXPECT_EQ(Log.Clicks, changes) << c.Keys << ": a click for each change of selection";
        // Deleted here rather than left to its owner, the form, so that the next case's list does
        // not share its place with this one.
        delete list;
    }
}

TEST_F(ListBoxTest, BevelsArePaintedAndTheItemsLieInside) {
    struct Case {
        TBevelKind Kind;
        TBevelCut Inner;
        TBevelCut Outer;
        std::vector<TColor> TopRows; // the colour of the lines along the top, from the edge in
    };
    const Case cases[] = {
        {bkFlat, bvNone, bvRaised, {clBtnShadow}},
        {bkTile, bvRaised, bvLowered, {clBtnShadow, clBtnHighlight}},
        {bkSoft, bvNone, bvRaised, {clBtnHighlight}},
        {bkNone, bvRaised, bvRaised, {}},
    };
    // One list serves all cases, so every bevel property is set again each time. The number of
    // expected lines is also the depth by which the items move in: 1 for bkFlat, 2 for bkTile, 0
    // for bkNone whatever the two cuts say.
    for (const Case& c : cases) {
        List->SetBevelKind(c.Kind);
        List->SetBevelInner(c.Inner);
        List->SetBevelOuter(c.Outer);
        List->SetBevelWidth(1);
        const int depth = static_cast<int>(c.TopRows.size());
        EXPECT_EQ(List->ItemRect(0).Top, depth) << c.Kind;
        EXPECT_EQ(List->ItemRect(0).Left, depth) << c.Kind;
        // Paint operations are recorded in the form's coordinates. The difference of the two
        // client origins carries the list's lines over to them.
        const TPoint l = List->ClientToScreen({0, 0});
        const TPoint f = Form->ClientToScreen({0, 0});
        const int width = List->ClientWidth();
        const auto& ops = Backend->Paint(Form->Handle());
        // Each line further in lies one pixel lower and is one pixel shorter at both ends, as
        // nested frames are.
        for (int i = 0; i < depth; ++i) {
            const TRect line =
                Rect(l.X - f.X + i, l.Y - f.Y + i, l.X - f.X + width - i, l.Y - f.Y + i + 1);
            const bool drawn = std::any_of(ops.begin(), ops.end(), [&](const TPaintOp& op) {
                return op.Kind == poFillRect && op.Rect == line &&
                       op.Color == ColorToRGB(c.TopRows[i]);
            });
            EXPECT_TRUE(drawn) << c.Kind << " line " << i;
        }
    }
}

TEST_F(ListBoxTest, TheScrollBarsThumbFollowsADragAndAnArrowLooksPressedWhileHeld) {
    ASSERT_TRUE(List->ScrollBarVisible());
    const TRect client = List->ClientRect();
    const int barX = List->ItemsRect().Right + List->ScrollBarWidth() / 2;
    // The arrows are taken to be as high as the bar is wide.
    const int arrow = List->ScrollBarWidth();
    const int last = List->Count() - List->VisibleCount();
    // The thumb starts just below the upper arrow; a drag takes it to the bottom and back.
    Backend->MouseDown(List->ClientToScreen({barX, arrow + 3}));
    EXPECT_EQ(List->TopIndex(), 0) << "a press on the thumb does not page";
    // The pointer goes 50 pixels past the end of the list; the drag must hold on outside the bar
    // and stop at the last top index.
    Backend->MouseMove(List->ClientToScreen({barX, client.Bottom + 50}), {ssLeft});
    EXPECT_EQ(List->TopIndex(), last);
    Backend->MouseMove(List->ClientToScreen({barX, -50}), {ssLeft});
    EXPECT_EQ(List->TopIndex(), 0);
    Backend->MouseUp(List->ClientToScreen({barX, -50}));
    // This point is near the foot of the track, where a thumb still held would scroll to the end.
    Backend->MouseMove(List->ClientToScreen({barX, client.Bottom - arrow - 2}));
    EXPECT_EQ(List->TopIndex(), 0) << "released: moves no longer scroll";
    EXPECT_EQ(List->ItemIndex(), -1);
    // The lower arrow: its top line light when up, shadow while held; a glyph in it.
    const TPoint l = List->ClientToScreen({0, 0});
    const TPoint f = Form->ClientToScreen({0, 0});
    TRect lower{List->ItemsRect().Right, client.Bottom - arrow, client.Right, client.Bottom};
    OffsetRect(lower, l.X - f.X, l.Y - f.Y);
    // Paints anew on each call and keeps the last matching fill, because later operations cover
    // earlier ones. The result is 0 if nothing filled that line.
    auto topLine = [&]() -> TColorRef {
        TColorRef color = 0;
        for (const TPaintOp& op : Backend->Paint(Form->Handle()))
            if (op.Kind == poFillRect &&
                op.Rect == TRect{lower.Left, lower.Top, lower.Right, lower.Top + 1})
                color = op.Color;
        return color;
    };
    auto glyph = [&] {
        const auto& ops = Backend->Paint(Form->Handle());
        return std::any_of(ops.begin(), ops.end(), [&](const TPaintOp& op) {
            TRect in;
            // A fill belongs to the glyph if it has the text colour and its intersection with the
            // arrow is the fill itself, so that it lies wholly inside.
            return op.Kind == poFillRect && op.Color == ColorToRGB(clBtnText) &&
                   IntersectRect(in, op.Rect, lower) && in == op.Rect;
        });
    };
    EXPECT_EQ(topLine(), ColorToRGB(cl3DLight));
    EXPECT_TRUE(glyph());
    const TPoint onArrow = List->ClientToScreen({barX, client.Bottom - 3});
    Backend->MouseDown(onArrow);
    // The arrow acts on the press, before the button is released.
    EXPECT_EQ(List->TopIndex(), 1);
    EXPECT_EQ(topLine(), ColorToRGB(clBtnShadow));
    Backend->MouseUp(onArrow);
    EXPECT_EQ(topLine(), ColorToRGB(cl3DLight));
}

TEST_F(ListBoxTest, TheBevelIsPublishedOnTheListAndTheEditsAndStreams) {
    List->SetName("List");
    List->SetBevelKind(bkFlat);
    List->SetBevelOuter(bvRaised);
    List->SetBevelEdges(TBevelEdges{beTop, beBottom});
    const String text = WriteComponentText(List);
    EXPECT_NE(text.find("BevelKind = bkFlat"), String::npos) << text;
    EXPECT_NE(text.find("BevelEdges = [beTop, beBottom]"), String::npos) << text;
    EXPECT_EQ(text.find("BevelWidth"), String::npos) << "a default is not written";
    // Without an owner, so the unique_ptr alone frees it. The fresh list shows that the values
    // come from the text.
    const auto read = std::make_unique<TListBox>(nullptr);
    ReadComponentText(text, read.get());
    EXPECT_EQ(read->BevelKind(), bkFlat);
    EXPECT_EQ(read->BevelOuter(), bvRaised);
    EXPECT_EQ(read->BevelEdges(), (TBevelEdges{beTop, beBottom}));
    // The casts give the braced list one element type. The edits belong to the form and need no
    // parent, since only their property information is looked up.
    for (TComponent* edit :
         {static_cast<TComponent*>(new TEdit(Form)), static_cast<TComponent*>(new TMaskEdit(Form))})
        for (const char* name :
             {"BevelEdges", "BevelInner", "BevelKind", "BevelOuter", "BevelWidth"})
            EXPECT_NE(GetPropInfo(edit, name), nullptr) << edit->ClassName() << "." << name;
}

} // namespace
