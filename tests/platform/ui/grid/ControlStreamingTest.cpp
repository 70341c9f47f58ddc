// The controls that take the focus unless told otherwise (edits, list boxes, grids) write a
// TabStop of False and read it back, and leave a TabStop of True out of their text.
#include "platform/core/ComponentStreaming.h"
#include "platform/ui/edit/TCustomEdit.h"
#include "platform/ui/edit/TCustomListBox.h"
#include "platform/ui/grid/TStringGrid.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using TComponentPtr = std::unique_ptr<TComponent, TFreeDeleter>;

TEST(ControlStreaming, ControlsThatTakeTheFocusByDefaultKeepATabStopOfFalse) {
    const TClass classes[] = {TEdit::StaticClass(), TMaskEdit::StaticClass(),
                              TListBox::StaticClass(), TStringGrid::StaticClass()};
    for (TClass AClass : classes) {
        SCOPED_TRACE(AClass->Name);
        TComponentPtr control(AClass->Create(nullptr));
        auto* winControl = static_cast<TWinControl*>(control.get());
        ASSERT_TRUE(winControl->TabStop());
        EXPECT_EQ(WriteComponentText(control.get()).find("TabStop"), String::npos);

        winControl->SetTabStop(false);
        const String text = WriteComponentText(control.get());
        EXPECT_NE(text.find("TabStop = False"), String::npos) << text;
        TComponentPtr again(ReadComponentText(text, nullptr));
        EXPECT_FALSE(static_cast<TWinControl*>(again.get())->TabStop());
    }
}

} // namespace
