// The layer's controls on Qt's accessibility bridge, as Qt's AT-SPI adaptor asks them: an edit's
// editable text in Qt's offsets.

#include "QtLayerFixture.h"
#include "platform/backend/qt/TQtAccessibility.h"
#include "platform/ui/edit/TEdit.h"
#include "platform/ui/forms/TForm.h"

#include <QAccessible>

namespace {

class QtAccessibleBridgeTest : public QtLayerTest {
protected:
    QtAccessibleBridgeTest() {
        Form = new TForm(Application);
        Form->SetBounds(100, 80, 400, 300);
        Form->Show();
    }
    template <class T> T* Place(TRect Bounds) {
        auto* control = new T(Form);
        control->SetParent(Form);
        control->SetBoundsRect(Bounds);
        return control;
    }
    static QAccessibleInterface* NodeOf(TControl* Control, int Part = -1) {
        return TQtAccessibility::Current()->Node(Control, Part);
    }

    TForm* Form = nullptr;
};

TEST_F(QtAccessibleBridgeTest, AnEditsEditableTextTakesQtsOffsetsAndTypesThemIn) {
    auto* edit = Place<TEdit>(Rect(10, 10, 200, 31));
    edit->SetText("a😀b"); // two UTF-16 units for the one code point
    QAccessibleInterface* node = NodeOf(edit);
    ASSERT_NE(node, nullptr);
    QAccessibleEditableTextInterface* editable = node->editableTextInterface();
    ASSERT_NE(editable, nullptr);

    editable->insertText(3, QStringLiteral("xy")); // after the pair
    EXPECT_EQ(edit->EditText(), "a😀xyb");
    editable->deleteText(1, 3);
    EXPECT_EQ(edit->EditText(), "axyb");
    editable->replaceText(0, -1, QString::fromUtf8("né"));
    EXPECT_EQ(edit->EditText(), "né") << "-1: to the end, as the adaptor's SetTextContents asks";
    EXPECT_EQ(node->textInterface()->cursorPosition(), 2) << "the caret after what was typed";

    edit->SetReadOnly(true);
    EXPECT_EQ(node->editableTextInterface(), nullptr) << "a read-only edit is not editable";
    EXPECT_NE(node->textInterface(), nullptr) << "and still readable";
}

} // namespace
