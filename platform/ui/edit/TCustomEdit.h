#pragma once
// The edit control: one line of text with a caret and a selection, counted in code points, drawn
// inside its formatting rectangle (EM_GETRECT, EM_SETRECT, EM_SETRECTNP) on its Brush. It tells
// its parent of focus and changes by WM_COMMAND (EN_SETFOCUS, EN_KILLFOCUS, EN_CHANGE, its
// handle in LParam) and edits through an optional edit mask (TMaskEngine.h).
//
// Keys: arrows, Home, End (Shift extends, Ctrl moves by word), Backspace, Delete; Ctrl+A selects
// all; Ctrl+X / Shift+Del cut, Ctrl+C / Ctrl+Insert copy, Ctrl+V / Shift+Insert paste, through
// the backend's clipboard; Ctrl+Z / Alt+Backspace undo. A refused input beeps. A right click, or
// Shift+F10, opens the context menu (TEditContextMenu.h).
//
// Input method: a composition shows at the caret, underlined, in place of the selection, and is
// no part of the text until the input method commits it; the commit goes in as typed characters
// (WM_CHAR, through the mask). The loss of focus or a click commits a composition in progress;
// the control's destruction drops it.

#include "platform/ui/controls/TBorderStyle.h"
#include "platform/ui/controls/TControlBevel.h"
#include "platform/ui/controls/TPanel.h"
#include "platform/ui/controls/TWinControl.h"
#include "platform/ui/edit/EditMessages.h"
#include "platform/ui/edit/TComposedLayout.h"
#include "platform/ui/edit/TEditContextMenu.h"
#include "platform/ui/edit/TEditEngine.h"
#include "platform/ui/edit/TEditLayout.h"
#include "platform/ui/edit/TEditTextMirror.h"
#include "platform/ui/graphics/TBrush.h"
#include "platform/ui/window/TInputContext.h"

#include <memory>

using TEditPasteEvent = TMethodPointer<void(TObject* Sender, String& Text, TPasteAction& Action)>;

class TCustomEdit : public TWinControl, public TControlBevel {
    WZ_CLASS(TCustomEdit, TWinControl)

public:
    explicit TCustomEdit(TComponent* AOwner);
    ~TCustomEdit() override;

    // The text is TControl's Text; with a mask it is the mask's value (EditText shows it).
    String EditText() const { return FEngine.EditText(); }
    // Where the caret is: the end of the selection that moves, [0, length of EditText].
    int CaretPosition() const { return FEngine.Buffer().Caret(); }
    int SelStart() const { return FEngine.SelStart(); }
    void SetSelStart(int Value);
    int SelLength() const { return FEngine.SelLength(); }
    void SetSelLength(int Value);
    String SelText() const { return FEngine.SelText(); }
    void SelectAll();
    // Caret after the text, nothing selected.
    void Deselect();
    void ClearSelection();
    void Clear() { SetText(String()); }
    void CopyToClipboard();
    void CutToClipboard();
    void PasteFromClipboard();
    // A middle click at X: the primary selection goes in at the character there, through the
    // paste's filter (OnPaste), as Ctrl+V's text does.
    void PasteSelectionAt(int X);
    // One level of undo (TEditEngine.h); also EM_UNDO, WM_UNDO, EM_CANUNDO, EM_EMPTYUNDOBUFFER.
    bool CanUndo() const { return FEngine.CanUndo(); }
    void Undo();
    void ClearUndo() { FEngine.ClearUndo(); }
    // Opens the context menu at a screen point; ContextMenu is nullptr until it first opens.
    void PopupContextMenu(TPoint Screen);
    TEditContextMenu* ContextMenu() const { return FContextMenu; }

    bool AutoSelect() const { return FAutoSelect; }
    void SetAutoSelect(bool Value) { FAutoSelect = Value; }
    bool ReadOnly() const { return FEngine.ReadOnly(); }
    void SetReadOnly(bool Value) { FEngine.SetReadOnly(Value); }
    int MaxLength() const { return FEngine.MaxLength(); }
    void SetMaxLength(int Value) { FEngine.SetMaxLength(Value); }
    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment Value);
    bool Modified() const { return FModified; }
    void SetModified(bool Value) { FModified = Value; }
    TBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TBorderStyle Value);
    // The background painted behind the text; Color sets it too, it may be set on its own.
    TBrush* Brush() const { return FBrush.get(); }
    TImeMode ImeMode() const { return FImeMode; }
    void SetImeMode(TImeMode Value) { FImeMode = Value; }

    // The formatting rectangle in client coordinates; the client area (less a pixel on each
    // side) until one is set, and again after a change of size.
    TRect FormatRect() const;
    // The code point index nearest to X (client coordinates).
    int CharIndexAt(int X) const;
    // Where the code point at Index is drawn, client coordinates: from its left to the next
    // one's, as high as a line; empty outside the text.
    TRect CharacterRect(int Index) const;
    // What the input method composes at the caret; empty when nothing.
    String Composition() const { return CodePointsToUtf8(FComposition); }

    TNotifyEvent OnChange;
    // At each paste by the user (Ctrl+V, Shift+Insert, the context menu's 貼り付け), with the
    // clipboard's text and Insert: the handler may change the text, or replace the whole text
    // with it, or refuse the paste (TPasteAction).
    TEditPasteEvent OnPaste;

    void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override;

protected:
    void Dispatch(TMessage& Message) override;
    void CreateParams(TCreateParams& Params) override;
    void KeyDown(int& Key, TShiftState Shift) override;
    void KeyPress(Char& Key) override;
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void MouseMove(TShiftState Shift, int X, int Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void PaintWindow(HDC DC) override;
    void TextChanged() override;
    void ColorChanged() override;
    void FontChanged() override;
    void BevelChanged() override { Invalidate(); }

    // After every change of the text, by the user or the program: EN_CHANGE, then OnChange.
    virtual void Change();
    // Reports a refused input (a beep).
    virtual void Refused();
    // The edit's own work on a key the user pressed; true when the edit took it.
    bool EditKey(int Key, TShiftState Shift);
    bool EditChar(Char Key);

    // The masked-edit part: the mask that shapes the text, empty for none.
    const String& GetEditMask() const { return FEngine.EditMask(); }
    void SetEditMask(const String& Value);
    bool IsMasked() const { return FEngine.IsMasked(); }
    const TEditEngine& Engine() const { return FEngine; }
    // Puts the engine's text into Text and notifies, after an edit by the user.
    void Edited(const TEditResult& Result);

    // Sends a notification code to the parent as WM_COMMAND.
    void Notify(std::uint16_t Code);

private:
    void BrushChanged(TObject* Sender);
    void FilterPaste(String& Text, TPasteAction& Action);
    // Brings the control's text up to the engine's; false when it stayed as it was.
    bool SyncText();
    void ScrollCaretInView();
    int TextX() const;
    // The layout of the edit text in the current font, brought up to date.
    const TEditLayout& Layout() const;
    // The caret blinks while the edit has the focus (the window is active), at the system's
    // rate; each change shows it and starts the blink over.
    void StartCaretBlink();
    void StopCaretBlink();
    void CaretBlinkTimer();

    // The messages the edit handles itself, one handler each (Dispatch's table). While the
    // context menu is open every key is the menu's.
    void WMKeyDown(TMessage& Message);
    void WMChar(TMessage& Message);
    bool ContextMenuOpen() const;
    void WMSetFocus(TMessage& Message);
    void WMKillFocus(TMessage& Message);
    void EMGetRect(TMessage& Message);
    void EMSetRect(TMessage& Message);
    void EMCanUndo(TMessage& Message);
    void EMUndo(TMessage& Message);
    void EMEmptyUndoBuffer(TMessage& Message);
    void EMGetSel(TMessage& Message);
    void EMSetSel(TMessage& Message);
    void WMImeRequest(TMessage& Message);
    void WMImeComposition(TMessage& Message);
    void WMImeEndComposition(TMessage& Message);
    void WMGetDlgCode(TMessage& Message);
    void WMTimer(TMessage& Message);

    // The text as shown: with a composition, the composition in place of the selection; its
    // width and the x of its caret from the text's start.
    int ShownWidth() const;
    int ShownCaretX() const;
    // The caret positions of the shown text while a composition shows.
    TComposedLayout ComposedLayout() const;

    // What painting draws: one run of text, and over it the selection (the run drawn again in
    // the highlight's colours) or a composition's underline, and the caret. Client x.
    struct TTextMarks {
        int RunX = 0;
        String Run;
        int Left = 0, Right = 0; // the selection or the underline; none when equal
        bool Underline = false;
        int CaretX = -1; // -1: no caret
    };
    TTextMarks TextMarks(const TRect& Clip, bool Focused, bool ShowCaret) const;
    TTextMarks CompositionMarks(const TRect& Clip, bool ShowCaret) const;
    // The one painter of the selection, the underline and the caret.
    void PaintMarks(TCanvas& Canvas, const TRect& Format, const TRect& Clip,
                    const TTextMarks& Marks);
    bool TakesComposition() const;
    void AnswerIme(TImeQuery& Query) const;
    void Compose(const TImeComposition& Composition);
    // Ends a composition in progress: Commit types it in, otherwise it is dropped.
    void EndComposition(bool Commit);
    // Types Text in, character by character, as the keyboard would.
    void TypeIn(const String& Text);

    TEditEngine FEngine;
    mutable TEditLayout FLayout;
    TEditTextMirror FTextMirror; // the control's text follows the buffer through it
    TEditContextMenu* FContextMenu = nullptr;
    std::u32string FComposition;
    int FCompositionCursor = 0; // [0, FComposition.size()]
    std::unique_ptr<TBrush> FBrush;
    bool FAutoSelect = true;
    bool FModified = false;
    bool FSyncing = false;
    bool FCaretShown = true;
    bool FFormatRectSet = false;
    TRect FFormatRect;
    int FScrollX = 0;
    TAlignment FAlignment = taLeftJustify;
    TBorderStyle FBorderStyle = bsSingle;
    TImeMode FImeMode = imDontCare;
};
