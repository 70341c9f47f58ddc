#pragma once
// The small window that reports an error: the message and an OK button. It frees itself when
// closed.

#include "platform/ui/TForm.h"

class TPanel;
class TSpeedButton;

class TMessageForm : public TForm {
    WZ_CLASS(TMessageForm, TForm)

public:
    TMessageForm(TComponent* AOwner, const String& ATitle, const String& AText);
    explicit TMessageForm(TComponent* AOwner) : TMessageForm(AOwner, String(), String()) {}

    TPanel* MessageText() const { return FText; }
    TSpeedButton* OkButton() const { return FOk; }

protected:
    bool DialogKey(int Key, TShiftState Shift) override;

private:
    void OkClick(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);

    TPanel* FText = nullptr;
    TSpeedButton* FOk = nullptr;
};
