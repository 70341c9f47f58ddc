// The list box on the headless backend: OnClick tells of changes of selection by the user.

#include "../UiTestFixture.h"

#include "platform/ui/edit/TCustomListBox.h"

namespace {

// OnClick is a method pointer bound to an object, so the count lives in an object of its own
// rather than in a free function.
class TClickCounter : public TObject {
public:
    int Clicks = 0;
    void Click(TObject*) { ++Clicks; }
};

class ListBoxTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        Form = new TForm(Application);
        Form->SetBounds(100, 100, 300, 200);
        List = new TListBox(Form);
        List->SetParent(Form);
        List->SetBounds(10, 10, 120, 100);
        for (const char* item : {"one", "two", "three"})
            List->Items()->Add(item);
        // Hooked up once the items are in, and Counter is a fixture member, so it lives through
        // the whole test body.
        List->OnClick = TNotifyEvent(&Counter, &TClickCounter::Click);
        Form->Show();
        Pump();
    }
    TPoint ItemCenter(int Index) const {
        const TRect r = List->ItemRect(Index);
        // ItemRect is in client coordinates while Backend->Click takes screen ones, hence the
        // conversion.
        return List->ClientToScreen({(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2});
    }
    TClickCounter Counter;
    TForm* Form = nullptr;
    TListBox* List = nullptr;
};

TEST_F(ListBoxTest, OnClickComesOncePerChangeOfSelection) {
    Backend->Click(ItemCenter(1));
    EXPECT_EQ(List->ItemIndex(), 1);
    EXPECT_EQ(Counter.Clicks, 1) << "the press selects; its release is no second click";
    Backend->Click(ItemCenter(1));
    EXPECT_EQ(Counter.Clicks, 1) << "the same item again changes nothing";
    Backend->PressKey(VK_DOWN);
    EXPECT_EQ(List->ItemIndex(), 2);
    EXPECT_EQ(Counter.Clicks, 2);
    // The selection does move here, from 2 to 0, so a count still at 2 shows that the program's
    // path is silent.
    List->SetItemIndex(0);
    EXPECT_EQ(Counter.Clicks, 2) << "a change by program raises none";
}

} // namespace
