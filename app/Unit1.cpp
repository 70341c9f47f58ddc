#include "app/Unit1.h"

#include "platform/core/ComponentStreaming.h"

#include <string_view>

// Unit1.dfm, built into the program (see EmbedLayout.cmake).
extern const std::string_view Unit1Layout;

TForm1* Form1 = nullptr;

WZ_REGISTER(TForm1) {
    Published.Field("Panel1", &TForm1::Panel1);
    Published.Method("FormCreate", &TForm1::FormCreate);
}

// The layout goes with the class, as a resource linked into the program does.
[[maybe_unused]] static const bool layoutRegistered =
    (RegisterComponentResource(TForm1::StaticClass(), Unit1Layout), true);

TForm1::TForm1(TComponent* AOwner) : TForm(AOwner) {}

void TForm1::FormCreate(TObject*) {
    // NOTE: the grid and the popup calendar join the form here, with their own parts of the
    // program; until then the form is the strip over an empty client area.
}
