#include "platform/ui/edit/TCustomEdit.h"

#include "platform/ui/graphics/TCanvasDCScope.h"
#include "platform/ui/window/CommandMessage.h"
#include "platform/ui/window/EditMessages.h"
#include "platform/ui/window/KeyMessages.h"
#include "platform/ui/window/MessageTable.h"
#include "platform/ui/window/TWindowManager.h"
#include "platform/ui/window/TimerMessage.h"
#include "platform/ui/window/WinApi.h"

#include <algorithm>

namespace {

// WMTimer knows the blink by this id and hands other timers to the base, so a derived edit needs a
// different id for a timer of its own.
constexpr std::uintptr_t caretBlinkTimerId = 1;

// Lets the engine reach the system clipboard through its own interface. It holds no state, so each
// command makes one on the stack.
class backendClipboard : public TEditClipboard {
public:
    String Get() override { return ClipboardText(); }
    void Set(const String& Text) override { SetClipboardText(Text); }
};

// What a middle click pastes; nothing is written to it from here.
class primarySelection : public TEditClipboard {
public:
    String Get() override { return PrimarySelectionText(); }
    void Set(const String&) override {}
};

} // namespace

TCustomEdit::TCustomEdit(TComponent* AOwner) : TWinControl(AOwner), FBrush(new TBrush) {
    SetControlStyle(ControlStyle() + TControlStyle{csCaptureMouse, csDoubleClicks, csOpaque});
    SetTabStop(true);
    SetColor(clWindow);
    FBrush->SetColor(clWindow);
    // Hooked up after the brush has its first color, so that setting it does not already call
    // BrushChanged.
    FBrush->OnChange = TNotifyEvent(this, &TCustomEdit::BrushChanged);
    FEngine.SetPasteFilter(TPasteFilter(this, &TCustomEdit::FilterPaste));
    SetBounds(0, 0, 121, 21);
}

TCustomEdit::~TCustomEdit() {
    // Unhooked first, so that a change to the brush during destruction cannot call back into an
    // edit that is going away.
    FBrush->OnChange = nullptr;
    if (!FComposition.empty() && HandleAllocated())
        InputContext().Cancel(FHandle);
}

// The border and read-only bits are read from the edit's state when the window is made. A later
// change of border therefore shows only in a new window, which is why SetBorderStyle calls
// RecreateWnd.
void TCustomEdit::CreateParams(TCreateParams& Params) {
    TWinControl::CreateParams(Params);
    Params.Style |= WS_TABSTOP | ES_AUTOHSCROLL;
    if (FBorderStyle == bsSingle)
        Params.ExStyle |= WS_EX_CLIENTEDGE;
    if (ReadOnly())
        Params.Style |= ES_READONLY;
}

void TCustomEdit::BrushChanged(TObject*) {
    Invalidate();
}

// PaintWindow fills with the brush and not with Color, so the brush has to follow the color here.
void TCustomEdit::ColorChanged() {
    FBrush->SetColor(Color());
    TWinControl::ColorChanged();
}

void TCustomEdit::FontChanged() {
    TWinControl::FontChanged();
    ScrollCaretInView();
}

void TCustomEdit::SetAlignment(TAlignment Value) {
    if (Value == FAlignment)
        return;
    FAlignment = Value;
    FScrollX = 0;
    Invalidate();
}

void TCustomEdit::SetBorderStyle(TBorderStyle Value) {
    SetWindowProperty(FBorderStyle, Value);
}

// A rectangle set by EM_SETRECT wins. Otherwise the client area shrinks by the bevel on all sides
// and by one more pixel left and right: a client area of 117 by 17 with a bevel inset of 2 gives
// {3, 2, 114, 15}.
TRect TCustomEdit::FormatRect() const {
    if (FFormatRectSet)
        return FFormatRect;
    TRect r = ClientRect();
    const int bevel = BevelInset();
    return {r.Left + 1 + bevel, r.Top + bevel, r.Right - 1 - bevel, r.Bottom - bevel};
}

void TCustomEdit::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
    // Compared before the base call, which takes over the new size and would make both sides
    // equal.
    const bool resized = AWidth != Width() || AHeight != Height();
    TWinControl::SetBounds(ALeft, ATop, AWidth, AHeight);
    // NOTE: as the system's edit does, a new size brings back the default formatting rectangle.
    if (resized)
        FFormatRectSet = false;
}

void TCustomEdit::Notify(std::uint16_t Code) {
    TWinControl* parent = Parent();
    if (!parent || !parent->HandleAllocated() || !HandleAllocated())
        return;
    SendMessage(parent->Handle(), WM_COMMAND, TWMCommand::WParamFor(Code),
                TWMCommand::LParamFor(FHandle));
}

void TCustomEdit::Change() {
    Notify(EN_CHANGE);
    Raise(OnChange, this);
}

void TCustomEdit::Refused() {
    MessageBeep(0);
}

// Copies the engine's text into the control's Text. FSyncing tells TextChanged that the change
// came from the engine, so it does not load the text back and lose the caret. Returns whether Text
// changed; if so, TextChanged has already called Change, and the caller must not do it again.
bool TCustomEdit::SyncText() {
    FSyncing = true;
    bool changed = false;
    if (FEngine.IsMasked()) {
        // The text is the mask's value, not the buffer's code points.
        FTextMirror.Lose();
        changed = ReplaceText(0, Text().size(), FEngine.Text());
    } else {
        // Only the part that differs is replaced, so a keystroke in a long text does not rewrite
        // all of it.
        const TEditTextMirror::TSplice splice = FTextMirror.Follow(FEngine.Buffer(), Text());
        changed = ReplaceText(splice.Start, splice.Count, splice.Bytes);
    }
    FSyncing = false;
    return changed;
}

void TCustomEdit::TextChanged() {
    const bool fromEngine = FSyncing;
    // Cleared before Change runs: an OnChange handler that sets the text is then taken for the
    // program, and its text is loaded into the engine.
    FSyncing = false;
    if (!fromEngine) {
        // The program set the text: load it (a mask reshapes it), caret at the start.
        FTextMirror.Lose();
        FEngine.SetText(Text());
        SyncText();
        FModified = false;
        FScrollX = 0;
    }
    Invalidate();
    Change();
}

// Setting the timer again restarts its interval, so the caret stays solid for a full interval
// after each key or click. An interval of 0 means no blinking: the timer is stopped and
// FCaretShown stays true.
void TCustomEdit::StartCaretBlink() {
    FCaretShown = true;
    if (!HandleAllocated() || !Focused())
        return;
    const unsigned blink = GetCaretBlinkTime();
    if (blink == 0)
        KillTimer(FHandle, caretBlinkTimerId);
    else
        SetTimer(FHandle, caretBlinkTimerId, blink);
}

void TCustomEdit::StopCaretBlink() {
    FCaretShown = true;
    if (HandleAllocated())
        KillTimer(FHandle, caretBlinkTimerId);
}

void TCustomEdit::CaretBlinkTimer() {
    FCaretShown = !FCaretShown;
    Invalidate();
}

// Takes in the result of each engine command. The scrolling and repainting come before the test
// for a change, because a command that only moves the caret or the selection needs them too. The
// beep sounds only when something was refused and nothing changed.
void TCustomEdit::Edited(const TEditResult& Result) {
    if (Result.Refused && !Result.Changed)
        Refused();
    StartCaretBlink();
    ScrollCaretInView();
    Invalidate();
    if (!Result.Changed)
        return;
    // Set before SyncText, which can raise OnChange: the handler sees the edit as modified, and if
    // it sets the text itself, the reset in TextChanged is not overwritten afterwards.
    FModified = true;
    // A masked text may keep its value while its edit text changed (a blank put back where
    // a blank was is no change, but a cleared digit is): tell the parent in both cases.
    if (!SyncText())
        Change();
}

void TCustomEdit::SetEditMask(const String& Value) {
    if (Value == FEngine.EditMask())
        return;
    FEngine.SetEditMask(Value);
    FScrollX = 0;
    // The mask can give the same input another value, so Text is synced here as well. FModified
    // stays as it was, since TextChanged resets it only for a text set by the program.
    SyncText();
    Invalidate();
}

void TCustomEdit::SetSelStart(int Value) {
    FEngine.SetSelStart(Value);
    ScrollCaretInView();
    Invalidate();
}

void TCustomEdit::SetSelLength(int Value) {
    FEngine.SetSelLength(Value);
    ScrollCaretInView();
    Invalidate();
}

void TCustomEdit::SelectAll() {
    FEngine.SelectAll();
    ScrollCaretInView();
    Invalidate();
}

void TCustomEdit::Deselect() {
    SetSelStart(FEngine.Buffer().Length());
}

void TCustomEdit::ClearSelection() {
    // As the Delete key does: a change the user can undo.
    if (SelLength() > 0)
        EditKey(VK_DELETE, {});
}

void TCustomEdit::PopupContextMenu(TPoint Screen) {
    if (!FContextMenu)
        FContextMenu = new TEditContextMenu(this);
    FContextMenu->Popup(Screen);
}

void TCustomEdit::WMKeyDown(TMessage& Message) {
    if (!ContextMenuOpen()) {
        TWinControl::Dispatch(Message);
        return;
    }
    FContextMenu->MenuKey(TWMKey(Message).CharCode(), WindowManager().KeyShiftState());
    Message.Result = 1;
}

void TCustomEdit::WMChar(TMessage& Message) {
    if (!ContextMenuOpen())
        TWinControl::Dispatch(Message);
}

bool TCustomEdit::ContextMenuOpen() const {
    return FContextMenu && FContextMenu->IsOpen();
}

void TCustomEdit::CopyToClipboard() {
    backendClipboard clipboard;
    FEngine.Copy(clipboard);
}

void TCustomEdit::CutToClipboard() {
    backendClipboard clipboard;
    Edited(FEngine.Cut(clipboard));
}

void TCustomEdit::PasteFromClipboard() {
    backendClipboard clipboard;
    Edited(FEngine.Paste(clipboard));
}

void TCustomEdit::PasteSelectionAt(int X) {
    primarySelection selection;
    if (selection.Get().empty())
        return;
    if (!Focused() && CanFocus())
        SetFocus();
    // As X11 programs do: the caret goes to the click, and the text goes in there.
    FEngine.PressAt(CharIndexAt(X), false);
    Edited(FEngine.Paste(selection));
}

void TCustomEdit::FilterPaste(String& Text, TPasteAction& Action) {
    // A handler that freed the edit leaves nothing to paste into.
    if (!Survives([&] { Raise(OnPaste, this, Text, Action); }))
        Action = TPasteAction::Refuse;
}

void TCustomEdit::Undo() {
    Edited(FEngine.Undo());
}

// Returns false for a key the engine has no use for, so that KeyDown leaves it to others. A
// handled key goes to Edited even when it changed no text, as an arrow key does.
bool TCustomEdit::EditKey(int Key, TShiftState Shift) {
    backendClipboard clipboard;
    const TEditResult result = FEngine.KeyDown(Key, Shift, clipboard);
    if (!result.Handled)
        return false;
    Edited(result);
    return true;
}

bool TCustomEdit::EditChar(Char Key) {
    // Control characters are not text: Ctrl+C comes as 3 and Backspace as 8, and inserting them
    // would put invisible characters into the edit.
    if (Key < 0x20 || Key == 0x7F)
        return false;
    Edited(FEngine.KeyChar(CodePointToUtf8(Key)));
    return true;
}

void TCustomEdit::KeyDown(int& Key, TShiftState Shift) {
    // The base runs first, so that a handler can set Key to 0 and keep the key from the engine.
    // The edit does the same with a key it has used.
    TWinControl::KeyDown(Key, Shift);
    if (Key == VK_F10 && Shift == TShiftState{ssShift}) {
        Key = 0;
        const TRect r = FormatRect();
        PopupContextMenu(ClientToScreen({r.Left, r.Bottom}));
        return;
    }
    if (Key != 0 && EditKey(Key, Shift))
        Key = 0;
}

void TCustomEdit::KeyPress(Char& Key) {
    TWinControl::KeyPress(Key);
    if (Key != 0 && EditChar(Key))
        Key = 0;
}

void TCustomEdit::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
    EndComposition(true);
    if ((Button == mbLeft || Button == mbRight) && !Focused() && CanFocus())
        SetFocus();
    if (Button == mbLeft) {
        if (Shift.Contains(ssDouble))
            FEngine.SelectWordAt(CharIndexAt(X));
        else
            FEngine.PressAt(CharIndexAt(X), Shift.Contains(ssShift));
        StartCaretBlink();
        ScrollCaretInView();
        Invalidate();
    }
    // A handler of the paste may free the edit.
    if (Button == mbMiddle && !Shift.Contains(ssDouble) && !Survives([&] { PasteSelectionAt(X); }))
        return;
    TWinControl::MouseDown(Button, Shift, X, Y);
}

void TCustomEdit::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
    TWinControl::MouseUp(Button, Shift, X, Y);
    if (Button == mbRight && Focused() && PtInRect(ClientRect(), {X, Y}))
        PopupContextMenu(ClientToScreen({X, Y}));
}

void TCustomEdit::MouseMove(TShiftState Shift, int X, int Y) {
    // The capture shows that the press began in this edit. A drag beyond the edge scrolls the
    // text, since the caret follows the mouse and ScrollCaretInView follows the caret.
    if (Shift.Contains(ssLeft) && MouseCapture()) {
        FEngine.DragTo(CharIndexAt(X));
        ScrollCaretInView();
        Invalidate();
    }
    TWinControl::MouseMove(Shift, X, Y);
}

// Font and buffer are handed over on each call, so no caller has to report a change of either. The
// reference is to the member itself, which the next call updates in place.
const TEditLayout& TCustomEdit::Layout() const {
    TCanvas canvas;
    canvas.SetFont(Font());
    FLayout.Update(canvas, FEngine.Buffer());
    return FLayout;
}

// Alignment counts only while the text fits; a wider text is placed by FScrollX. With a format
// rectangle from 1 to 120 and a text 40 wide, the text starts at 80 when right-aligned and at 1 +
// 79 / 2 = 40 when centered.
int TCustomEdit::TextX() const {
    const TRect r = FormatRect();
    if (FAlignment == taLeftJustify)
        return r.Left - FScrollX;
    const int width = ShownWidth();
    if (width > r.Width())
        return r.Left - FScrollX;
    return FAlignment == taRightJustify ? r.Right - width : r.Left + (r.Width() - width) / 2;
}

int TCustomEdit::CharIndexAt(int X) const {
    return Layout().IndexAt(X - TextX());
}

// Scrolls just far enough to show the caret, whose own pixel is taken off the width. With a width
// of 100 the room is 99: a caret at 250 scrolls to 151, and moving it back to 60 then scrolls to
// 60. The clamp pulls the text back after a deletion, so that no needless gap stays at its end.
void TCustomEdit::ScrollCaretInView() {
    const TRect r = FormatRect();
    const int caretX = ShownCaretX();
    const int room = std::max(r.Width() - 1, 0);
    if (caretX - FScrollX > room)
        FScrollX = caretX - room;
    if (caretX < FScrollX)
        FScrollX = caretX;
    FScrollX = std::clamp(FScrollX, 0, std::max(ShownWidth() - room, 0));
    // The input method's candidate window follows the caret.
    if (HandleAllocated())
        InputContext().Changed(FHandle);
}

TComposedLayout TCustomEdit::ComposedLayout() const {
    const TEditBuffer& buffer = FEngine.Buffer();
    TCanvas canvas;
    canvas.SetFont(Font());
    return TComposedLayout(canvas, Layout(), buffer.Chars(), buffer.SelStart(), buffer.SelLength(),
                           FComposition);
}

int TCustomEdit::ShownWidth() const {
    if (FComposition.empty())
        return Layout().Width();
    return ComposedLayout().Width();
}

int TCustomEdit::ShownCaretX() const {
    if (FComposition.empty())
        return Layout().X(FEngine.Buffer().Caret());
    return ComposedLayout().X(FEngine.Buffer().SelStart() + FCompositionCursor);
}

bool TCustomEdit::TakesComposition() const {
    return Enabled() && !ReadOnly();
}

void TCustomEdit::AnswerIme(TImeQuery& Query) const {
    // The input method reads the text near the caret (for context, or to convert a selection
    // again); it is asked after every key, so a long text is not handed over whole.
    constexpr int around = 256;
    const TEditBuffer& buffer = FEngine.Buffer();
    const int from = std::max(0, buffer.SelStart() - around);
    const int to = std::min(buffer.Length(), buffer.SelStart() + buffer.SelLength() + around);
    Query.Accepts = TakesComposition();
    Query.Surrounding =
        CodePointsToUtf8(std::u32string_view(buffer.Chars()).substr(from, to - from));
    // Caret and anchor count from the start of the piece handed over, not of the whole text: with
    // the caret at 1000 and no selection, the piece starts at 744 and the cursor is 256.
    Query.Cursor = buffer.Caret() - from;
    Query.Anchor = buffer.Anchor() - from;
    TCanvas canvas;
    canvas.SetFont(Font());
    const int x = TextX() + ShownCaretX();
    const TRect format = FormatRect();
    Query.CaretRect = {x, format.Top, x + 1, format.Top + canvas.TextHeight("Hg")};
}

TRect TCustomEdit::CharacterRect(int Index) const {
    if (Index < 0 || Index >= FEngine.Buffer().Length())
        return {};
    TCanvas canvas;
    canvas.SetFont(Font());
    const TRect format = FormatRect();
    const int left = TextX() + Layout().X(Index);
    const int right = TextX() + Layout().X(Index + 1);
    return {left, format.Top, std::max(right, left + 1), format.Top + canvas.TextHeight("Hg")};
}

// Sent as WM_CHAR rather than put into the engine directly, so that committed text passes KeyPress
// like typed text and a handler can change or refuse each character.
void TCustomEdit::TypeIn(const String& Text) {
    for (const char32_t c : Utf8ToCodePoints(Text))
        Perform(WM_CHAR, static_cast<WPARAM>(c), 0);
}

void TCustomEdit::Compose(const TImeComposition& Composition) {
    if (!TakesComposition())
        return;
    if (!Composition.Commit.empty()) {
        // The old composition goes before the committed text is typed, or it would be laid out
        // together with the new characters. The preedit that follows replaces it as a whole; an
        // empty one ends the composition.
        FComposition.clear();
        TypeIn(Composition.Commit);
    }
    FComposition = Utf8ToCodePoints(Composition.Preedit);
    // The cursor is used as an index into the caret positions, so a value outside the composition
    // must not get through.
    FCompositionCursor = std::clamp(Composition.Cursor, 0, static_cast<int>(FComposition.size()));
    ScrollCaretInView();
    Invalidate();
}

void TCustomEdit::EndComposition(bool Commit) {
    if (FComposition.empty())
        return;
    const String text = CodePointsToUtf8(FComposition);
    // Emptied before Cancel and TypeIn, so that a message to end the composition arriving
    // meanwhile finds nothing and cannot commit the text twice.
    FComposition.clear();
    ScrollCaretInView();
    Invalidate();
    // The input method forgets it first: what it would still send belongs to no composition.
    InputContext().Cancel(FHandle);
    if (Commit)
        TypeIn(text);
}

void TCustomEdit::PaintMarks(TCanvas& Canvas, const TRect& Format, const TRect& Clip,
                             const TTextMarks& Marks) {
    const int lineHeight = Canvas.TextHeight("Hg");
    const int bottom = std::min(Format.Top + lineHeight, Clip.Bottom);
    TRect visible;
    if (Marks.Underline) {
        Canvas.Brush()->SetStyle(bsSolid);
        Canvas.Brush()->SetColor(Canvas.Font()->Color());
        // The underline takes the last pixel row of the line: with a top of 2 and a line height of
        // 16 it fills row 17.
        const TRect underline{Marks.Left, Format.Top + lineHeight - 1, Marks.Right,
                              Format.Top + lineHeight};
        if (IntersectRect(visible, underline, Clip))
            Canvas.FillRect(visible);
    } else if (Marks.Left < Marks.Right &&
               IntersectRect(visible, {Marks.Left, Format.Top, Marks.Right, bottom}, Clip)) {
        // The run drawn again over the highlight, clipped to it: each glyph stays where it was.
        Canvas.Brush()->SetStyle(bsSolid);
        Canvas.Brush()->SetColor(clHighlight);
        Canvas.Font()->SetColor(clHighlightText);
        Canvas.TextRect(visible, Marks.RunX, Format.Top, Marks.Run);
    }
    if (Marks.CaretX >= Clip.Left && Marks.CaretX < Clip.Right) {
        Canvas.Brush()->SetStyle(bsSolid);
        // The control's font is asked, because the canvas's font may have been given the
        // highlight's text color just above.
        Canvas.Brush()->SetColor(Font()->Color());
        Canvas.FillRect({Marks.CaretX, Format.Top, Marks.CaretX + 1, bottom});
    }
}

TCustomEdit::TTextMarks TCustomEdit::CompositionMarks(const TRect& Clip, bool ShowCaret) const {
    // The shown text's run that shows, the composition underlined, and no selection.
    const TComposedLayout layout = ComposedLayout();
    const int x = TextX();
    const int start = FEngine.Buffer().SelStart();
    const TEditLayout::TRun shown = layout.Visible(Clip.Left - x, Clip.Right - x);
    TTextMarks marks;
    marks.RunX = x + layout.X(shown.First);
    marks.Run = CodePointsToUtf8(layout.Shown(shown.First, shown.Last));
    marks.Left = x + layout.X(start);
    marks.Right = x + layout.X(start + static_cast<int>(FComposition.size()));
    marks.Underline = true;
    if (ShowCaret)
        marks.CaretX = x + layout.X(start + FCompositionCursor);
    return marks;
}

// Works out what PaintWindow draws when nothing is being composed. Clip is shifted by the text's
// start to find the visible code points.
TCustomEdit::TTextMarks TCustomEdit::TextMarks(const TRect& Clip, bool Focused,
                                               bool ShowCaret) const {
    const TEditLayout& layout = Layout();
    const int x = TextX();
    const TEditBuffer& buffer = FEngine.Buffer();
    // Only the code points that show are drawn, as one run from where the layout puts it.
    const TEditLayout::TRun shown = layout.Visible(Clip.Left - x, Clip.Right - x);
    TTextMarks marks;
    marks.RunX = x + layout.X(shown.First);
    marks.Run = CodePointsToUtf8(
        std::u32string_view(buffer.Chars()).substr(shown.First, shown.Last - shown.First));
    // Without the focus the selection is kept but not shown. Its edges may lie outside Clip, as
    // when all of a long text is selected; PaintMarks cuts them.
    if (Focused && buffer.SelLength() > 0) {
        marks.Left = x + layout.X(buffer.SelStart());
        marks.Right = x + layout.X(buffer.SelStart() + buffer.SelLength());
    }
    if (ShowCaret)
        marks.CaretX = x + layout.X(buffer.Caret());
    return marks;
}

void TCustomEdit::PaintWindow(HDC DC) {
    TCanvas canvas;
    const TCanvasDCScope scope(canvas, DC);
    const TRect client = ClientRect();
    canvas.Brush()->SetColor(FBrush->Color());
    canvas.FillRect(client);
    TRect inside = client;
    PaintBevel(canvas, inside);
    const TRect format = FormatRect();
    TRect clip;
    if (!IntersectRect(clip, format, client))
        return;
    canvas.SetFont(Font());
    if (!Enabled())
        canvas.Font()->SetColor(clGrayText);
    canvas.Brush()->SetColor(FBrush->Color());
    const bool focused = Focused();
    const bool showCaret = focused && FCaretShown;
    const TTextMarks marks = FComposition.empty() ? TextMarks(clip, focused, showCaret)
                                                  : CompositionMarks(clip, showCaret);
    canvas.Brush()->SetStyle(bsClear);
    canvas.TextRect(clip, marks.RunX, format.Top, marks.Run);
    PaintMarks(canvas, format, clip, marks);
}

void TCustomEdit::Dispatch(TMessage& Message) {
    static constexpr TMessageHandler<TCustomEdit> handlers[] = {
        {WM_KEYDOWN, &TCustomEdit::WMKeyDown},
        {WM_SYSKEYDOWN, &TCustomEdit::WMKeyDown},
        {WM_CHAR, &TCustomEdit::WMChar},
        {WM_SYSCHAR, &TCustomEdit::WMChar},
        {WM_SETFOCUS, &TCustomEdit::WMSetFocus},
        {WM_KILLFOCUS, &TCustomEdit::WMKillFocus},
        {EM_GETRECT, &TCustomEdit::EMGetRect},
        {EM_SETRECT, &TCustomEdit::EMSetRect},
        {EM_SETRECTNP, &TCustomEdit::EMSetRect},
        {EM_CANUNDO, &TCustomEdit::EMCanUndo},
        {EM_UNDO, &TCustomEdit::EMUndo},
        {WM_UNDO, &TCustomEdit::EMUndo},
        {EM_EMPTYUNDOBUFFER, &TCustomEdit::EMEmptyUndoBuffer},
        {EM_GETSEL, &TCustomEdit::EMGetSel},
        {EM_SETSEL, &TCustomEdit::EMSetSel},
        {WM_IME_REQUEST, &TCustomEdit::WMImeRequest},
        {WM_IME_COMPOSITION, &TCustomEdit::WMImeComposition},
        {WM_IME_ENDCOMPOSITION, &TCustomEdit::WMImeEndComposition},
        {WM_GETDLGCODE, &TCustomEdit::WMGetDlgCode},
        {WM_TIMER, &TCustomEdit::WMTimer},
    };
    if (!DispatchByTable(*this, handlers, Message))
        TWinControl::Dispatch(Message);
}

// The base goes first, so the focus is settled before the caret starts, which requires Focused.
// The text is not selected while the left button is down, because the click is about to place the
// caret.
void TCustomEdit::WMSetFocus(TMessage& Message) {
    TWinControl::Dispatch(Message);
    if (FImeMode != imDontCare)
        ::SetImeMode(FHandle, FImeMode);
    // Multi-line edits (a grid's editor) keep the selection they were given.
    if (FAutoSelect && !ControlState().Contains(csLButtonDown) &&
        !(WindowParams().Style & ES_MULTILINE))
        SelectAll();
    StartCaretBlink();
    Invalidate();
    Notify(EN_SETFOCUS);
}

void TCustomEdit::WMKillFocus(TMessage& Message) {
    // Committed before anyone hears of the loss, so that they read the whole text.
    EndComposition(true);
    TWinControl::Dispatch(Message);
    if (FContextMenu)
        FContextMenu->CloseUp();
    StopCaretBlink();
    Invalidate();
    Notify(EN_KILLFOCUS);
}

void TCustomEdit::EMGetRect(TMessage& Message) {
    if (TRect* rect = TEMRect(Message).Pointer())
        *rect = FormatRect();
}

// EM_SETRECT repaints, EM_SETRECTNP does not; no rectangle goes back to the default one.
void TCustomEdit::EMSetRect(TMessage& Message) {
    if (const TRect* rect = TEMRect(Message).Pointer()) {
        FFormatRect = *rect;
        FFormatRectSet = true;
        ScrollCaretInView();
    } else {
        FFormatRectSet = false;
    }
    if (Message.Msg == EM_SETRECT)
        Invalidate();
}

void TCustomEdit::EMCanUndo(TMessage& Message) {
    Message.Result = CanUndo() ? 1 : 0;
}

void TCustomEdit::EMUndo(TMessage& Message) {
    // Worked out before Undo runs, since that may use up the last step and turn the answer into 0.
    Message.Result = CanUndo() && !ReadOnly() ? 1 : 0;
    Undo();
}

void TCustomEdit::EMEmptyUndoBuffer(TMessage&) {
    ClearUndo();
}

// The start goes into the low word and the end into the high word: a selection of 3 from position
// 2 gives 2 and 5.
void TCustomEdit::EMGetSel(TMessage& Message) {
    Message.Result = MAKELPARAM(SelStart(), SelStart() + SelLength());
}

void TCustomEdit::EMSetSel(TMessage& Message) {
    const TEMSetSel selection(Message);
    FEngine.Select(selection.StartPos(), selection.EndPos());
    ScrollCaretInView();
    Invalidate();
}

void TCustomEdit::WMImeRequest(TMessage& Message) {
    AnswerIme(*TWMImeRequest(Message).Pointer());
    Message.Result = 1;
}

void TCustomEdit::WMImeComposition(TMessage& Message) {
    Compose(*TWMImeComposition(Message).Pointer());
}

void TCustomEdit::WMImeEndComposition(TMessage& Message) {
    EndComposition(TWMImeEndComposition(Message).Commits());
}

void TCustomEdit::WMGetDlgCode(TMessage& Message) {
    Message.Result = DLGC_WANTARROWS | DLGC_WANTCHARS;
}

void TCustomEdit::WMTimer(TMessage& Message) {
    if (TWMTimer(Message).TimerID() == caretBlinkTimerId)
        CaretBlinkTimer();
    else
        TWinControl::Dispatch(Message);
}

// It takes the focus unless told otherwise, so a TabStop of False is what a stream must keep.
WZ_REGISTER(TCustomEdit) {
    Published.Property("TabStop", &TCustomEdit::TabStop, &TCustomEdit::SetTabStop).Default(true);
}
