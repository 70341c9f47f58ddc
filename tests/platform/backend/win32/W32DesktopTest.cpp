// The system's side of the Win32 backend under a real user32 (Wine on Xvfb, or Windows): the
// native windows and their frames, messages turned into the layer's events, the popup's capture,
// the clipboard and the text measuring. The events are recorded, as the headless backend records
// painting.

#include "platform/backend/win32/TW32Desktop.h"

#include <gtest/gtest.h>

#include <oleacc.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// A mouse message's position, which may lie left of or above the window.
LPARAM at(int X, int Y) {
    // Each coordinate keeps its low 16 bits in two's complement, and the receiver extends the sign
    // again. For example, -100 travels as 0xFF9C and -290 as 0xFEDE. Values must fit in 16 signed
    // bits.
    return MAKELPARAM(static_cast<WORD>(static_cast<std::int16_t>(X)),
                      static_cast<WORD>(static_cast<std::int16_t>(Y)));
}

// Turns the backend's callbacks into strings that the tests compare whole, so a change of format
// here breaks their expectations. Paints are counted apart, and bounds changes and mouse leaves
// stay silent, because the system may send them at its own time and some tests compare the entire
// log.
class TRecordedEvents final : public TW32Events {
public:
    std::vector<std::string> Log;
    TW32ImeQuery Query;
    int Paints = 0;
    // A COLORREF, with red in the lowest byte: red 0x99, green 0x66, blue 0x33. It can therefore
    // be compared directly with what GetPixel returns.
    std::uint32_t PaintedColor = 0x00336699;

    void Paint(TW32Id, TW32Painter& Painter, const TW32Rect& Dirty) override {
        ++Paints;
        Painter.Fill(Dirty, PaintedColor);
        Painter.Text(2, 2, "日付", {"ＭＳ ゴシック", -12}, 0);
        // Opaque red, then white at half its alpha, over the fill.
        const std::uint32_t picture[] = {0xFFFF0000, 0x80FFFFFF};
        // Two source pixels go to a rectangle two wide and one high, so nothing is scaled: red
        // lands on (10, 50) and the half-transparent white on (11, 50). Unlike the fill colour,
        // these pixels have red above blue, as 0xAARRGGBB.
        Painter.Image({10, 50, 12, 51}, 2, 1, picture);
    }
    void Mouse(TW32Id Wnd, TW32MouseKind Kind, TW32Button Button, unsigned, int X, int Y) override {
        // The order is window, kind, button, position. In the expectations below kind 0 is a
        // press, 1 a release and 3 a double click; button 0 is the left and 1 the right.
        Log.push_back("mouse " + std::to_string(Wnd) + " " + std::to_string(Kind) + " " +
                      std::to_string(Button) + " " + std::to_string(X) + "," + std::to_string(Y));
    }
    void Wheel(TW32Id Wnd, int Delta, unsigned, int, int) override {
        Log.push_back("wheel " + std::to_string(Wnd) + " " + std::to_string(Delta));
    }
    void Key(TW32Id Wnd, bool Down, int Key, unsigned Shift, const String& Text) override {
        Log.push_back("key " + std::to_string(Wnd) + (Down ? " down " : " up ") +
                      std::to_string(Key) + " " + std::to_string(Shift) + " '" + Text + "'");
    }
    void Activated(TW32Id Wnd) override { Log.push_back("active " + std::to_string(Wnd)); }
    void CloseRequest(TW32Id Wnd) override { Log.push_back("close " + std::to_string(Wnd)); }
    void PopupDismissed(TW32Id Wnd) override { Log.push_back("dismissed " + std::to_string(Wnd)); }
    void BoundsChanged(TW32Id, const TW32Rect&) override {}
    void Timer(TW32Id Wnd, std::uintptr_t Id) override {
        Log.push_back("timer " + std::to_string(Wnd) + " " + std::to_string(Id));
    }
    void MouseLeave(TW32Id) override {}
    TW32ImeQuery ImeQuery(TW32Id) override { return Query; }
    void ImeComposition(TW32Id Wnd, const String& Commit, const String& Preedit,
                        int Cursor) override {
        Log.push_back("ime " + std::to_string(Wnd) + " '" + Commit + "' '" + Preedit + "' " +
                      std::to_string(Cursor));
    }
    // A window of a table with two cells, the first of them pressable and focused.
    bool Describe(const TW32Node& Node, TW32NodeInfo& Info) override {
        // Accepts window 1 itself, by an empty path, and its cells {0} and {1}. The size is tested
        // before Path[0] is read, since the root has no first element.
        if (Node.Wnd != 1 || Node.Path.size() > 1 || (Node.Path.size() == 1 && Node.Path[0] > 1))
            return false;
        if (Node.Path.empty()) {
            Info = {ROLE_SYSTEM_TABLE,
                    STATE_SYSTEM_FOCUSABLE,
                    "日付",
                    "",
                    "",
                    {100, 100, 300, 200},
                    2,
                    false};
            return true;
        }
        const int cell = Node.Path[0];
        // Cell 0 spans x from 100 to 200 and cell 1 from 200 to 300, both 30 high; the location
        // and hit tests below depend on these numbers.
        Info = {ROLE_SYSTEM_CELL,
                0,
                cell == 0 ? "2019年01月04日" : "2019年01月20日",
                "",
                "",
                {100 + 100 * cell, 100, 200 + 100 * cell, 130},
                0,
                cell == 0};
        return true;
    }
    bool FocusedNode(TW32Id Wnd, TW32Node& Node) override {
        Node = {Wnd, {0}};
        return Wnd == 1;
    }
    bool Press(const TW32Node& Node) override {
        // Logged before the answer is given, so a refused press shows too. The table itself is
        // logged as -1.
        Log.push_back("press " + std::to_string(Node.Path.empty() ? -1 : Node.Path[0]));
        return !Node.Path.empty() && Node.Path[0] == 0;
    }
    void SessionEnds() override { Log.push_back("session ends"); }
    void Posted() override { Log.push_back("posted"); }

    // Looks for a whole entry anywhere in the log, ignoring order and repeats, for tests where the
    // system may add events of its own.
    bool Has(const std::string& Entry) const {
        return std::find(Log.begin(), Log.end(), Entry) != Log.end();
    }
};

class W32DesktopTest : public ::testing::Test {
protected:
    void SetUp() override {
        String problem;
        Desktop = TW32System::Open(Events, problem);
        ASSERT_TRUE(Desktop) << problem;
    }
    // Runs the loop until nothing is pending, a few times over: the system posts some of its
    // messages in answer to others.
    void Settle() {
        for (int i = 0; i < 5; ++i) {
            // With false the call does not wait for a message; the sleep gives the system time to
            // post its answers before the next round.
            Desktop->ProcessEvents(false);
            Sleep(20);
        }
    }
    // An unchecked downcast: it holds as long as Open hands out a TW32Desktop.
    HWND Native(TW32Id Wnd) { return static_cast<TW32Desktop&>(*Desktop).NativeOf(Wnd); }
    // Window 1 has a client area of 300 by 200 with its corner at (100, 120) on the screen. The
    // positions in the tests below are worked out from that.
    void OpenMain() {
        Desktop->Create(1, {{100, 120, 400, 320}, "主", WS_OVERLAPPEDWINDOW, 0, 0, 0});
        Desktop->Show(1, true, true);
        Settle();
    }

    // Declared before Desktop so that it is destroyed after it: the desktop was opened with a
    // reference to these events.
    TRecordedEvents Events;
    std::unique_ptr<TW32System> Desktop;
};

} // namespace

TEST_F(W32DesktopTest, AWindowsClientIsWhereTheLayerPutItInsideTheSystemsFrame) {
    OpenMain();
    const HWND window = Native(1);
    ASSERT_NE(window, nullptr);
    RECT client{};
    GetClientRect(window, &client);
    // Treats the RECT as its two corner points and moves them from client to screen coordinates,
    // so that they can be compared with GetWindowRect.
    MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&client), 2);
    EXPECT_EQ(client.right - client.left, 300);
    EXPECT_EQ(client.bottom - client.top, 200);
    RECT outer{};
    GetWindowRect(window, &outer);
    const TW32Rect frame = Desktop->FrameExtents(1, {});
    EXPECT_EQ(outer.left + frame.Left, client.left);
    EXPECT_EQ(outer.top + frame.Top, client.top);
    EXPECT_GT(frame.Top, frame.Bottom) << "the caption is in the top";
    wchar_t caption[16]{};
    GetWindowTextW(window, caption, 16);
    EXPECT_EQ(std::wstring(caption), L"主");
}

TEST_F(W32DesktopTest, APaintDrawsTheLayersPixelsIntoTheWindow) {
    OpenMain();
    // Showing the window has painted it already; from here the count is that of the invalidation.
    // The system may add paints, hence at least one below.
    Events.Paints = 0;
    Desktop->Invalidate(1, {0, 0, 300, 200});
    Settle();
    EXPECT_GE(Events.Paints, 1);
    const HDC dc = GetDC(Native(1));
    // This point lies clear of both the text and the picture, so it shows the bare fill.
    EXPECT_EQ(GetPixel(dc, 250, 150), Events.PaintedColor);
    EXPECT_EQ(GetPixel(dc, 10, 50), RGB(255, 0, 0));
    const COLORREF blended = GetPixel(dc, 11, 50); // half white over 0x99, 0x66, 0x33
    // Red goes from 153 to about 204 and blue from 51 to about 153; the tolerance of 2 allows for
    // rounding in the blend.
    EXPECT_NEAR(GetRValue(blended), (0x99 + 255) / 2, 2);
    EXPECT_NEAR(GetBValue(blended), (0x33 + 255) / 2, 2);
    ReleaseDC(Native(1), dc);
}

TEST_F(W32DesktopTest, KeysComeWithTheirCharactersAndCloseIsTheLayersToDecide) {
    OpenMain();
    const HWND window = Native(1);
    Events.Log.clear();
    // As TranslateMessage leaves them: the key, then its character, queued.
    PostMessageW(window, WM_KEYDOWN, 'A', 1);
    // This character belongs to the key press queued just before it, and the two must arrive as
    // one event, 65 with 'a'. The later one follows a key release, so it is reported as key 0 with
    // its text.
    PostMessageW(window, WM_CHAR, L'a', 1);
    PostMessageW(window, WM_KEYUP, 'A', 1);
    PostMessageW(window, WM_CHAR, L'年', 1); // a character of its own (the input method's)
    // Sent rather than posted, so it is handled at once, ahead of the queued keys. The checks
    // below therefore do not look at the order.
    SendMessageW(window, WM_CLOSE, 0, 0);
    Settle();
    EXPECT_TRUE(Events.Has("key 1 down 65 0 'a'")) << ::testing::PrintToString(Events.Log);
    EXPECT_TRUE(Events.Has("key 1 up 65 0 ''"));
    EXPECT_TRUE(Events.Has("key 1 down 0 0 '年'"));
    EXPECT_TRUE(Events.Has("close 1"));
    EXPECT_TRUE(IsWindow(window)) << "the window stays until the layer destroys it";
    Desktop->Destroy(1);
    EXPECT_FALSE(IsWindow(window));
}

// The process may be ended once WM_ENDSESSION returns: the layer hears of it inside, and only
// of an end that happens (a logoff another program refused is no end).
TEST_F(W32DesktopTest, TheSessionsEndIsTheLayersToHandleBeforeTheMessageReturns) {
    OpenMain();
    const HWND window = Native(1);
    Events.Log.clear();
    // The messages are sent and the log is read without Settle, so an event that was merely queued
    // for later would fail the test.
    EXPECT_EQ(SendMessageW(window, WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF), TRUE);
    SendMessageW(window, WM_ENDSESSION, FALSE, ENDSESSION_LOGOFF);
    EXPECT_TRUE(Events.Log.empty()) << ::testing::PrintToString(Events.Log);
    SendMessageW(window, WM_ENDSESSION, TRUE, ENDSESSION_LOGOFF);
    EXPECT_EQ(Events.Log, std::vector<std::string>{"session ends"});
}

TEST_F(W32DesktopTest, MouseAndTimersReachTheLayerInClientPixels) {
    OpenMain();
    const HWND window = Native(1);
    Events.Log.clear();
    SendMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, at(10, 20));
    SendMessageW(window, WM_LBUTTONUP, 0, at(10, 20));
    SendMessageW(window, WM_RBUTTONDBLCLK, MK_RBUTTON, at(5, 6));
    // Timer 7 of window 1 with an interval of 10 ms. The sleep lets it run out, but its message
    // arrives only when Settle runs the loop.
    Desktop->StartTimer(1, 7, 10);
    Sleep(50);
    Settle();
    Desktop->StopTimer(1, 7);
    EXPECT_TRUE(Events.Has("mouse 1 0 0 10,20")) << ::testing::PrintToString(Events.Log);
    EXPECT_TRUE(Events.Has("mouse 1 1 0 10,20"));
    EXPECT_TRUE(Events.Has("mouse 1 3 1 5,6"));
    EXPECT_TRUE(Events.Has("timer 1 7"));
}

TEST_F(W32DesktopTest, APopupNeverTakesTheActivationAndAPressOutsideEveryWindowClosesIt) {
    OpenMain();
    // Window 2, owned by window 1, with its client corner at (120, 300) on the screen.
    // WS_EX_NOACTIVATE is not among the values given, so the check below shows that the backend
    // adds it.
    Desktop->Create(2, {{120, 300, 220, 400}, "", WS_POPUP | WS_BORDER, 0, 0, 1});
    Desktop->Show(2, true, true);
    Settle();
    const HWND popup = Native(2);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(GetWindowLongPtrW(popup, GWL_EXSTYLE) & WS_EX_NOACTIVATE, WS_EX_NOACTIVATE);
    EXPECT_EQ(GetCapture(), popup) << "every press comes to the open popup";
    EXPECT_NE(GetActiveWindow(), popup);
    EXPECT_EQ(SendMessageW(popup, WM_MOUSEACTIVATE, 0, 0), MA_NOACTIVATE);
    Events.Log.clear();
    // A press inside the popup is its own.
    SendMessageW(popup, WM_LBUTTONDOWN, MK_LBUTTON, at(10, 10));
    EXPECT_TRUE(Events.Has("mouse 2 0 0 10,10")) << ::testing::PrintToString(Events.Log);
    // One far outside the program's windows closes it and goes no further.
    Events.Log.clear();
    // Relative to the popup's corner this is (20, 10) on the screen, left of and above the main
    // window's client at (100, 120).
    SendMessageW(popup, WM_LBUTTONDOWN, MK_LBUTTON, at(-100, -290));
    EXPECT_EQ(Events.Log, std::vector<std::string>{"dismissed 2"});
    EXPECT_NE(GetCapture(), popup);
}

TEST_F(W32DesktopTest, APressOverTheOwnerWhileAPopupIsOpenIsTheOwners) {
    OpenMain();
    Desktop->Create(2, {{120, 300, 220, 400}, "", WS_POPUP, 0, 0, 1});
    Desktop->Show(2, true, false);
    Settle();
    Events.Log.clear();
    // (150, 150) on the screen is inside the owner's client, at (50, 30) of it.
    SendMessageW(Native(2), WM_LBUTTONDOWN, MK_LBUTTON, at(150 - 120, 150 - 300));
    EXPECT_EQ(Events.Log, std::vector<std::string>{"mouse 1 0 0 50,30"});
}

TEST_F(W32DesktopTest, TheClipboardHoldsUnicodeText) {
    // The last character lies beyond U+FFFF, so it takes a surrogate pair in UTF-16; it must
    // survive the way there and back.
    Desktop->SetClipboardText("2019年01月04日 \U0001F4C5");
    EXPECT_EQ(Desktop->ClipboardText(), "2019年01月04日 \U0001F4C5");
}

TEST_F(W32DesktopTest, JapaneseFacesAreInstalledOnesAndCaretsAdvanceByCodePoint) {
    TW32Fonts fonts;
    const std::wstring face = fonts.FaceFor("ＭＳ ゴシック");
    EXPECT_NE(face, L"MS Shell Dlg 2") << "a face with Japanese glyphs is installed";
    int width = 0, height = 0;
    const TW32Font font{"ＭＳ ゴシック", -12};
    Desktop->TextExtent(font, "2019年", width, height);
    EXPECT_GT(width, 0);
    EXPECT_GT(height, 0);
    // Four code points give five positions, the start and the end included. Counting UTF-16 units
    // instead would give six, as the calendar sign takes two.
    const std::vector<int> carets = Desktop->CaretPositions(font, U"a年\U0001F4C5b");
    ASSERT_EQ(carets.size(), 5u);
    EXPECT_EQ(carets[0], 0);
    for (std::size_t i = 1; i < carets.size(); ++i)
        EXPECT_GT(carets[i], carets[i - 1]) << i;
    int runWidth = 0;
    Desktop->TextExtent(font, "a年\U0001F4C5b", runWidth, height);
    // Caret positions are in 64ths of a pixel; the last one, cut down to whole pixels, must equal
    // the measured width of the same text.
    EXPECT_EQ(carets.back() / 64, runWidth);
}

TEST_F(W32DesktopTest, TheInputMethodsCompositionIsTheLayersToDraw) {
    OpenMain();
    const HWND window = Native(1);
    Events.Query = {true, {10, 20, 12, 36}, false, false};
    Events.Log.clear();
    // An answer of 0 means the message was handled. Ending the composition then reports empty
    // commit and preedit texts, which tells the layer to remove what it had drawn.
    EXPECT_EQ(SendMessageW(window, WM_IME_STARTCOMPOSITION, 0, 0), 0);
    SendMessageW(window, WM_IME_ENDCOMPOSITION, 0, 0);
    EXPECT_TRUE(Events.Has("ime 1 '' '' 0")) << ::testing::PrintToString(Events.Log);
}

namespace {

// CHILDID_SELF asks an object about itself; a positive number would mean one of its children.
VARIANT self() {
    VARIANT v{};
    v.vt = VT_I4;
    v.lVal = CHILDID_SELF;
    return v;
}

// The text is copied before the BSTR is freed, and SysFreeString accepts null. A missing name
// becomes an empty string, which is how the end of the last test recognises a node that is gone.
std::wstring nameOf(IAccessible& Node) {
    BSTR name = nullptr;
    Node.get_accName(self(), &name);
    std::wstring result = name ? name : L"";
    SysFreeString(name);
    return result;
}

long roleOf(IAccessible& Node) {
    VARIANT role{};
    Node.get_accRole(self(), &role);
    return role.vt == VT_I4 ? role.lVal : -1;
}

} // namespace

TEST_F(W32DesktopTest, AScreenReaderReadsAndPressesTheLayersNodesThroughMsaa) {
    OpenMain();
    // The way a screen reader asks for a window's object: a positive answer is a token that
    // ObjectFromLresult turns into an interface.
    const LRESULT answer =
        SendMessageW(Native(1), WM_GETOBJECT, 0, static_cast<LPARAM>(OBJID_CLIENT));
    ASSERT_GT(answer, 0);
    IAccessible* root = nullptr;
    ASSERT_EQ(ObjectFromLresult(answer, __uuidof(IAccessible), 0, reinterpret_cast<void**>(&root)),
              S_OK);
    EXPECT_EQ(roleOf(*root), ROLE_SYSTEM_TABLE);
    EXPECT_EQ(nameOf(*root), L"日付");
    long count = 0;
    EXPECT_EQ(root->get_accChildCount(&count), S_OK);
    EXPECT_EQ(count, 2);

    VARIANT first{};
    first.vt = VT_I4;
    // MSAA counts children from 1, so this is the node with path {0}.
    first.lVal = 1;
    IDispatch* dispatch = nullptr;
    ASSERT_EQ(root->get_accChild(first, &dispatch), S_OK);
    IAccessible* cell = nullptr;
    ASSERT_EQ(dispatch->QueryInterface(__uuidof(IAccessible), reinterpret_cast<void**>(&cell)),
              S_OK);
    // QueryInterface added a reference of its own, so this one can go while cell stays usable.
    dispatch->Release();
    EXPECT_EQ(roleOf(*cell), ROLE_SYSTEM_CELL);
    EXPECT_EQ(nameOf(*cell), L"2019年01月04日");
    long x = 0, y = 0, w = 0, h = 0;
    EXPECT_EQ(cell->accLocation(&x, &y, &w, &h, self()), S_OK);
    // The answer is a corner with width and height, so the bounds 100, 100, 200, 130 become 100,
    // 100, 100, 30.
    EXPECT_EQ(std::vector<long>({x, y, w, h}), std::vector<long>({100, 100, 100, 30}));
    Events.Log.clear();
    EXPECT_EQ(cell->accDoDefaultAction(self()), S_OK);
    EXPECT_EQ(Events.Log, std::vector<std::string>{"press 0"});

    VARIANT hit{};
    // A point on the screen: x 250 lies between 200 and 300 and y 110 between 100 and 130, hence
    // the second cell.
    EXPECT_EQ(root->accHitTest(250, 110, &hit), S_OK);
    ASSERT_EQ(hit.vt, VT_DISPATCH) << "the second cell";
    IAccessible* second = nullptr;
    hit.pdispVal->QueryInterface(__uuidof(IAccessible), reinterpret_cast<void**>(&second));
    hit.pdispVal->Release();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(nameOf(*second), L"2019年01月20日");
    second->Release();

    VARIANT focus{};
    EXPECT_EQ(root->get_accFocus(&focus), S_OK);
    EXPECT_EQ(focus.vt, VT_DISPATCH) << "the focused cell";
    if (focus.vt == VT_DISPATCH)
        focus.pdispVal->Release();

    // The reader may keep its objects past the backend: they answer as gone.
    Desktop.reset();
    // The references held here keep the objects alive after the backend has gone; they must then
    // give no name and refuse the action instead of reaching for the destroyed desktop.
    EXPECT_EQ(nameOf(*cell), L"");
    EXPECT_NE(cell->accDoDefaultAction(self()), S_OK);
    cell->Release();
    root->Release();
}
