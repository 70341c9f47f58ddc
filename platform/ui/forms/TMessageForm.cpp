#include "platform/ui/forms/TMessageForm.h"

#include "platform/ui/controls/TPanel.h"
#include "platform/ui/controls/TSpeedButton.h"
#include "platform/ui/forms/TApplication.h"

#include <algorithm>

WZ_REGISTER(TMessageForm) {}

namespace {

constexpr int buttonWidth = 75;
constexpr int buttonHeight = 25;
constexpr int buttonGap = 8;

} // namespace

TMessageForm::TMessageForm(TComponent* AOwner, const String& ATitle, const String& AText,
                           std::vector<TMessageButton> AButtons, int ADefault)
    : TForm(AOwner), FButtons(std::move(AButtons)),
      FDefault(std::clamp(ADefault, 0, std::max(0, static_cast<int>(FButtons.size()) - 1))) {
    if (FButtons.empty())
        FButtons.push_back({"OK", mrOk});
    SetBorderStyle(bsDialog);
    SetBorderIcons({biSystemMenu});
    SetPosition(poScreenCenter);
    SetCaption(ATitle);
    FText = new TPanel(this);
    FText->SetBevelOuter(bvNone);
    FText->SetCaption(AText);
    FText->SetParent(this);
    for (const TMessageButton& button : FButtons) {
        auto* control = new TSpeedButton(this);
        control->SetCaption(button.Caption);
        control->OnClick = TNotifyEvent(this, &TMessageForm::ButtonClick);
        control->SetParent(this);
        FButtonControls.push_back(control);
    }
    TCanvas measure;
    measure.Font()->Assign(Font());
    const TSize text = measure.TextExtent(AText);
    const int count = static_cast<int>(FButtonControls.size());
    const int buttonsWidth = count * buttonWidth + (count - 1) * buttonGap;
    const int width = std::clamp(std::max(text.cx, buttonsWidth) + 48, 200, 640);
    FText->SetBounds(12, 16, width - 24, text.cy + 8);
    for (int i = 0; i < count; ++i)
        FButtonControls[i]->SetBounds((width - buttonsWidth) / 2 + i * (buttonWidth + buttonGap),
                                      16 + text.cy + 20, buttonWidth, buttonHeight);
    SetClientSize(width, 16 + text.cy + 20 + buttonHeight + 12);
    OnClose = TCloseEvent(this, &TMessageForm::FormClose);
}

bool TMessageForm::DialogKey(int Key, TShiftState Shift) {
    if (Key == VK_RETURN || Key == VK_ESCAPE) {
        Answer(FButtons[Key == VK_RETURN ? FDefault : FButtons.size() - 1].Result);
        return true;
    }
    return TForm::DialogKey(Key, Shift);
}

void TMessageForm::ButtonClick(TObject* Sender) {
    const auto it = std::find(FButtonControls.begin(), FButtonControls.end(), Sender);
    if (it != FButtonControls.end())
        Answer(FButtons[it - FButtonControls.begin()].Result);
}

void TMessageForm::Answer(TModalResult Result) {
    if (Modal())
        SetModalResult(Result);
    else
        Close();
}

void TMessageForm::FormClose(TObject*, TCloseAction& Action) {
    if (!Modal())
        Action = caFree;
}

TModalResult MessageDlg(const String& Title, const String& Text,
                        std::vector<TMessageButton> Buttons, int Default) {
    auto* box = new TMessageForm(Application, Title, Text, std::move(Buttons), Default);
    const TModalResult result = box->ShowModal();
    box->Free();
    return result;
}
