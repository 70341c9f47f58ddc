#pragma once
// The main form: an empty strip at the top of the window (Panel1), laid out by Unit1.dfm.

#include "platform/ui/TForm.h"
#include "platform/ui/TPanel.h"

class TForm1 : public TForm {
    WZ_CLASS(TForm1, TForm)

public:
    explicit TForm1(TComponent* AOwner);

    // Bound by name to the layout's components.
    TPanel* Panel1 = nullptr;

    // The layout's OnCreate: runs once, after the whole layout has been read.
    void FormCreate(TObject* Sender);
};

extern TForm1* Form1;
