/*
 * Checks a string list through its public interface: positions and bounds, sorted order with its
 * three duplicate settings, conversion to and from text, change notification and ownership of
 * attached objects. Each test carries one list through several steps, so later expectations depend
 * on earlier changes.
 */
#include "platform/core/Exceptions.h"
#include "platform/core/TStringList.h"

#include <gtest/gtest.h>

namespace {

// Counts how often the list calls its handler. It must outlive the list it is attached to, and so
// is declared first.
class TCounter : public TObject {
public:
    int Changes = 0;
    void Changed(TObject*) { ++Changes; }
};

} // namespace

TEST(StringList, AddInsertDeleteAndBounds) {
    TStringList list;
    EXPECT_EQ(list.Add("b"), 0);
    list.Insert(0, "a");
    list.Add("c");
    EXPECT_EQ(list.Text(), "a\nb\nc\n");
    list.Delete(1);
    EXPECT_EQ(list.CommaText(), "a,c");
    // Two items are left, so 0 and 1 are the valid indexes.
    EXPECT_THROW(list.Get(2), EListError);
    EXPECT_THROW(list.Insert(5, "x"), EListError);
    EXPECT_THROW(list.Delete(-1), EListError);
    EXPECT_EQ(list.IndexOf("C"), 1);
    list.Move(1, 0);
    EXPECT_EQ(list[0], "c");
}

TEST(StringList, SortedFindsAndHandlesDuplicates) {
    TStringList list;
    list.SetSorted(true);
    for (const char* s : {"pear", "Apple", "fig", "apple"})
        list.Add(s);
    EXPECT_EQ(list.CommaText(), "Apple,fig,pear"); // dupIgnore, case-insensitive
    int index = -1;
    EXPECT_FALSE(list.Find("grape", index));
    // Find reports the insertion point even on failure: grape belongs between fig at 1 and pear at
    // 2, so the index is 2.
    EXPECT_EQ(index, 2);
    list.SetDuplicates(dupError);
    EXPECT_THROW(list.Add("FIG"), EListError);
    // A caller-chosen position could break the order, so a sorted list refuses Insert.
    EXPECT_THROW(list.Insert(0, "x"), EListError);
    list.SetDuplicates(dupAccept);
    list.Add("fig");
    EXPECT_EQ(list.Count(), 4);
}

TEST(StringList, TextAndCommaTextRoundTrip) {
    TStringList list;
    list.SetText("one\r\ntwo\nthree\rfour");
    // CRLF, LF and a lone CR each end one line.
    EXPECT_EQ(list.Count(), 4);
    list.SetCommaText(R"(a, "b c","say ""hi""",,)");
    // The trailing comma adds a fifth, empty item.
    ASSERT_EQ(list.Count(), 5);
    EXPECT_EQ(list[1], "b c");
    EXPECT_EQ(list[2], "say \"hi\"");
    EXPECT_EQ(list[3], "");
    TStringList copy;
    copy.SetCommaText(list.CommaText());
    EXPECT_TRUE(copy.Equals(&list));

    list.SetValues("key", "開始");
    EXPECT_EQ(list.Values("KEY"), "開始");
    // Setting an empty value removes the whole entry.
    list.SetValues("key", "");
    EXPECT_EQ(list.IndexOfName("key"), -1);
}

TEST(StringList, ChangeEventsAreHeldDuringUpdates) {
    TCounter counter;
    TStringList list;
    list.OnChange = TNotifyEvent(&counter, &TCounter::Changed);
    list.Add("a");
    EXPECT_EQ(counter.Changes, 1);
    list.BeginUpdate();
    list.Add("b");
    list.Add("c");
    EXPECT_EQ(counter.Changes, 1);
    list.EndUpdate();
    // The two held additions give one notification.
    EXPECT_EQ(counter.Changes, 2);

    TStringList copy;
    copy.Assign(&list);
    EXPECT_EQ(copy.Text(), "a\nb\nc\n");
}

TEST(StringList, AHandlerThatRaisesLeavesTheListUsable) {
    struct TThrower : TObject {
        void Changed(TObject*) { throw EListError("refused"); }
    } thrower;
    TStringList list;
    list.OnChange = TNotifyEvent(&thrower, &TThrower::Changed);
    EXPECT_THROW(list.SetText("a\nb"), EListError);
    // The exception leaves from within SetText; a count stuck above 0 would hold back later
    // notifications.
    EXPECT_EQ(list.UpdateCount(), 0);
    EXPECT_EQ(list.Count(), 2);
    list.OnChange = nullptr;
    list.Add("c");
    EXPECT_EQ(list.Count(), 3);
}

TEST(StringList, OwnsObjectsFreesThem) {
    TStringList list;
    list.SetOwnsObjects(true);
    list.AddObject("x", new TStringList);
    list.AddObject("y", new TStringList);
    list.Delete(0);
    list.Clear(); // ASan reports a leak or a double free if ownership is wrong
    EXPECT_EQ(list.Count(), 0);
}
