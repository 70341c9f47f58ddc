/*
 * Builds a dialog sized to its text; the button, Enter and Escape all end in Close, whose OnClose
 * handler picks caFree.
 */
#include "platform/ui/TMessageForm.h"

#include "platform/ui/TPanel.h"
#include "platform/ui/TSpeedButton.h"

#include <algorithm>

WZ_REGISTER(TMessageForm) {}

TMessageForm::TMessageForm(TComponent* AOwner, const String& ATitle, const String& AText)
    : TForm(AOwner) {
    SetBorderStyle(bsDialog);
    SetBorderIcons({biSystemMenu});
    SetPosition(poScreenCenter);
    SetCaption(ATitle);
    FText = new TPanel(this);
    FText->SetBevelOuter(bvNone);
    FText->SetCaption(AText);
    FText->SetParent(this);
    FOk = new TSpeedButton(this);
    FOk->SetCaption("OK");
    FOk->OnClick = TNotifyEvent(this, &TMessageForm::OkClick);
    FOk->SetParent(this);
    TCanvas measure;
    measure.Font()->Assign(Font());
    TSize text = measure.TextExtent(AText);
    // The width stays within 200 to 640. A text 300 wide and 16 high gives a client area of 348 by
    // 89, with the button at (136, 52).
    int width = std::clamp(text.cx + 48, 200, 640);
    FText->SetBounds(12, 16, width - 24, text.cy + 8);
    FOk->SetBounds((width - 75) / 2, 16 + text.cy + 20, 75, 25);
    SetClientSize(width, 16 + text.cy + 20 + 25 + 12);
    OnClose = TCloseEvent(this, &TMessageForm::FormClose);
}

bool TMessageForm::DialogKey(int Key, TShiftState Shift) {
    // Both keys are taken here, before the base class sees them.
    if (Key == VK_RETURN || Key == VK_ESCAPE) {
        Close();
        return true;
    }
    return TForm::DialogKey(Key, Shift);
}

void TMessageForm::OkClick(TObject*) {
    Close();
}

void TMessageForm::FormClose(TObject*, TCloseAction& Action) {
    Action = caFree;
}
