// A control writes its TabStop when it differs from what the control starts with, whichever
// that is, and reads it back.
#include "platform/core/ComponentStreaming.h"
#include "platform/ui/edit/TEdit.h"
#include "platform/ui/edit/TMaskEdit.h"
#include "platform/ui/grid/TInplaceEditList.h"
#include "platform/ui/grid/TStringGrid.h"
#include "platform/ui/lists/TCustomListBox.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using TComponentPtr = std::unique_ptr<TComponent, TFreeDeleter>;

// Flipping the start value, whatever it is, makes the property differ, so one loop covers every
// class in the table.
TEST(ControlStreaming, TabStopIsWrittenWhenItDiffersFromTheControlsOwnStart) {
    const TClass classes[] = {TEdit::StaticClass(),        TMaskEdit::StaticClass(),
                              TListBox::StaticClass(),     TStringGrid::StaticClass(),
                              TInplaceEdit::StaticClass(), TInplaceEditList::StaticClass(),
                              TPopupListbox::StaticClass()};
    for (TClass AClass : classes) {
        SCOPED_TRACE(AClass->Name);
        TComponentPtr control(AClass->Create(nullptr));
        auto* winControl = static_cast<TWinControl*>(control.get());
        // Read from the fresh control instead of being listed here, so a class may start either
        // way.
        const bool start = winControl->TabStop();
        // Runs before the flip: the find covers the whole text, so an untouched control must not
        // mention TabStop at all.
        EXPECT_EQ(WriteComponentText(control.get()).find("TabStop"), String::npos);

        winControl->SetTabStop(!start);
        const String text = WriteComponentText(control.get());
        // A control that starts with True is expected to write False, and the other way round.
        EXPECT_NE(text.find(start ? "TabStop = False" : "TabStop = True"), String::npos) << text;
        // The reader builds a second control from the text alone, so its TabStop can only come
        // from what was written.
        TComponentPtr again(ReadComponentText(text, nullptr));
        EXPECT_EQ(static_cast<TWinControl*>(again.get())->TabStop(), !start);
    }
}

} // namespace
