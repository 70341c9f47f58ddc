#include "platform/ui/forms/TMessageForm.h"

#include "platform/ui/controls/TPanel.h"
#include "platform/ui/controls/TSpeedButton.h"
#include "platform/ui/forms/TApplication.h"
#include "platform/ui/forms/TScreen.h"
#include "platform/ui/graphics/WrapText.h"

#include <algorithm>
#include <cctype>

WZ_REGISTER(TMessageForm) {}

namespace {

constexpr int margin = 12; // left and right of the text and the buttons, below them
constexpr int textTop = 16;
constexpr int textGap = 20; // between the text and the buttons
constexpr int buttonWidth = 75;
constexpr int buttonHeight = 25;
constexpr int buttonGap = 8; // between two buttons
constexpr int minClientWidth = 200;
constexpr int maxClientWidth = 640; // a line wider than this reads badly; the text wraps

char acceleratorOf(const TMessageButton& Button) {
    if (Button.Accelerator != 0)
        return static_cast<char>(std::toupper(static_cast<unsigned char>(Button.Accelerator)));
    switch (Button.Result) {
    case mrYes:
        return 'Y';
    case mrNo:
        return 'N';
    default:
        return 0;
    }
}

} // namespace

TMessageForm::TMessageForm(TComponent* AOwner, const String& ATitle, const String& AText,
                           std::vector<TMessageButton> AButtons, int ADefault)
    : TForm(AOwner), FMessage(AText), FButtons(std::move(AButtons)),
      FDefault(std::clamp(ADefault, 0, std::max(0, static_cast<int>(FButtons.size()) - 1))) {
    if (FButtons.empty())
        FButtons.push_back({"OK", mrOk});
    SetBorderStyle(bsDialog);
    SetBorderIcons({biSystemMenu});
    SetPosition(poScreenCenter);
    SetCaption(ATitle);
    for (const TMessageButton& button : FButtons) {
        auto* control = new TSpeedButton(this);
        const char accelerator = acceleratorOf(button);
        control->SetCaption(accelerator ? button.Caption + "(" + accelerator + ")"
                                        : button.Caption);
        control->OnClick = TNotifyEvent(this, &TMessageForm::ButtonClick);
        control->SetParent(this);
        FButtonControls.push_back(control);
        FRow.Add(control, accelerator);
    }
    FRow.SetFocused(FDefault);
    LayOut();
    OnClose = TCloseEvent(this, &TMessageForm::FormClose);
}

void TMessageForm::LayOut() {
    TCanvas measure;
    measure.Font()->Assign(Font());
    // The room inside the work area once the system's frame is around the client area.
    const TRect area = Screen->WorkareaRect();
    const TRect frame = NonClientExtents();
    const int roomWidth = area.Width() - frame.Left - frame.Right;
    const int roomHeight = area.Height() - frame.Top - frame.Bottom;
    // With enough room this is 640 - 2 * 12 = 616; the lower bound of 1 keeps the wrap width
    // positive on a tiny work area.
    const int widest = std::max(1, std::min(maxClientWidth, roomWidth) - 2 * margin);
    std::vector<String> lines =
        WrapText(FMessage, widest, [&](const String& Text) { return measure.TextWidth(Text); });
    // At least 1, because it is a divisor below.
    const int lineHeight = std::max(1, measure.TextHeight("Ag"));
    // NOTE: a message taller than the work area ends with its last line that fits, marked;
    // the whole message went to standard error too.
    const int roomForLines = (roomHeight - textTop - textGap - buttonHeight - margin) / lineHeight;
    // The room can come out negative, so it is raised to 1 before the cast to an unsigned type. A
    // room of 738 with lines of 15 gives (738 - 73) / 15 = 44 lines.
    const std::size_t fitting = static_cast<std::size_t>(std::max(1, roomForLines));
    if (lines.size() > fitting) {
        lines.resize(fitting);
        // Shortened by code points, so that no UTF-8 sequence is cut in half; at least one code
        // point stays before the mark.
        std::u32string last = Utf8ToCodePoints(lines.back());
        while (last.size() > 1 && measure.TextWidth(CodePointsToUtf8(last) + "…") > widest)
            last.pop_back();
        lines.back() = CodePointsToUtf8(last) + "…";
    }
    int textWidth = 0;
    for (const String& line : lines)
        textWidth = std::max(textWidth, measure.TextWidth(line));
    const int count = static_cast<int>(FButtonControls.size());
    const int buttonsWidth = count * buttonWidth + (count - 1) * buttonGap;
    // Two buttons need 2 * 75 + 8 = 158, or 182 with margins, so a short text gets the minimum of
    // 200. The buttons then start at 21 and 104.
    const int clientWidth =
        std::max({minClientWidth, textWidth + 2 * margin, buttonsWidth + 2 * margin});
    const int textLeft = (clientWidth - textWidth) / 2;
    int top = textTop;
    for (const String& line : lines) {
        auto* panel = new TPanel(this);
        panel->SetBevelOuter(bvNone);
        panel->SetAlignment(taLeftJustify);
        panel->SetCaption(line);
        panel->SetParent(this);
        panel->SetBounds(textLeft, top, textWidth, lineHeight);
        FLines.push_back(panel);
        top += lineHeight;
    }
    const int buttonsTop = top + textGap;
    for (int i = 0; i < count; ++i)
        FButtonControls[i]->SetBounds((clientWidth - buttonsWidth) / 2 +
                                          i * (buttonWidth + buttonGap),
                                      buttonsTop, buttonWidth, buttonHeight);
    SetClientSize(clientWidth, buttonsTop + buttonHeight + margin);
}

void TMessageForm::CreateParams(TCreateParams& Params) {
    TForm::CreateParams(Params);
    if (Params.WndParent != 0)
        return;
    // Owned by the window that was active when it came up, as a message box is: it stays above
    // that window, and the window system knows whose it is. Raised before any window was
    // active, it is the main form's.
    HWND owner = Application->ActiveFormHandle();
    TCustomForm* mainForm = Application->MainForm();
    if (owner == 0 && mainForm != nullptr && mainForm != this && mainForm->HandleAllocated())
        owner = mainForm->Handle();
    Params.WndParent = owner;
}

void TMessageForm::ShowWithMainForm() {
    // Its window was made before the main form had one to belong to.
    RecreateWnd();
    Show();
}

bool TMessageForm::DialogKey(int Key, TShiftState Shift) {
    if (Key == VK_ESCAPE) {
        Answer(FButtons.back().Result);
        return true;
    }
    return TForm::DialogKey(Key, Shift);
}

void TMessageForm::KeyDown(int& Key, TShiftState Shift) {
    // The form itself holds the focus: every key of the buttons comes here first.
    if (FRow.Key(Key, Shift).Action != TButtonRowAction::None) {
        Key = 0;
        return;
    }
    TForm::KeyDown(Key, Shift);
}

// Finds the button by the sender's address; its position selects the result. An unknown sender is
// ignored.
void TMessageForm::ButtonClick(TObject* Sender) {
    const auto it = std::find(FButtonControls.begin(), FButtonControls.end(), Sender);
    if (it != FButtonControls.end())
        Answer(FButtons[it - FButtonControls.begin()].Result);
}

// Without a modal loop the result is dropped, and Close leads to FormClose through OnClose.
void TMessageForm::Answer(TModalResult Result) {
    if (Modal())
        SetModalResult(Result);
    else
        Close();
}

// A modal window leaves Action alone because MessageDlg frees it after ShowModal; freeing it here
// as well would destroy it twice.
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
