#pragma once
// The small window that reports an error or asks a question: the message and a row of buttons
// (OK alone by default). It sizes itself to the message, wrapped into lines that fit the
// screen's work area. A click on a button answers with its result: ShowModal returns it, or,
// shown without a modal loop, the window closes. The keyboard starts on the default button;
// Tab, Shift+Tab and the arrows move between the buttons, Space and Enter answer with the one
// it is on, a button's letter (はい(Y), いいえ(N), with Alt or without) with that button. Escape
// answers with the last one (put the cautious answer last, such as いいえ), the close box with
// mrCancel. Shown without a modal loop, it frees itself when closed.

#include "platform/ui/controls/TButtonRow.h"
#include "platform/ui/forms/TForm.h"

#include <vector>

class TPanel;
class TSpeedButton;

struct TMessageButton {
    String Caption;
    TModalResult Result;
    // The letter that answers with it, shown after the caption; 0: Y for mrYes, N for mrNo,
    // none for the others.
    char Accelerator = 0;
};

class TMessageForm : public TForm {
    WZ_CLASS(TMessageForm, TForm)

public:
    TMessageForm(TComponent* AOwner, const String& ATitle, const String& AText,
                 std::vector<TMessageButton> AButtons = {{"OK", mrOk}}, int ADefault = 0);
    explicit TMessageForm(TComponent* AOwner) : TMessageForm(AOwner, String(), String()) {}

    // The message as it was given, and its lines as they show, top to bottom.
    const String& Message() const { return FMessage; }
    const std::vector<TPanel*>& MessageLines() const { return FLines; }
    TSpeedButton* Button(int Index) const { return FButtonControls.at(Index); }
    int ButtonCount() const { return static_cast<int>(FButtonControls.size()); }
    TSpeedButton* OkButton() const { return Button(0); }
    // The button the keyboard is on.
    int FocusedButton() const { return FRow.Focused(); }
    // Shows a message raised while the main form was being made, now that the main form is
    // shown: its window belongs to the main form's from now on.
    void ShowWithMainForm();

protected:
    bool DialogKey(int Key, TShiftState Shift) override;
    void KeyDown(int& Key, TShiftState Shift) override;
    void CreateParams(TCreateParams& Params) override;

private:
    void LayOut();
    void ButtonClick(TObject* Sender);
    void Answer(TModalResult Result);
    void FormClose(TObject* Sender, TCloseAction& Action);

    String FMessage;
    std::vector<TPanel*> FLines;
    std::vector<TMessageButton> FButtons;
    std::vector<TSpeedButton*> FButtonControls;
    int FDefault = 0;
    TButtonRow FRow{true};
};

// Asks the user in a modal message window; the result of the button chosen.
TModalResult MessageDlg(const String& Title, const String& Text,
                        std::vector<TMessageButton> Buttons, int Default = 0);
