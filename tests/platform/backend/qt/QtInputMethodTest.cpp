// The layer's edit control taking part in Qt's input method: the window answers its queries
// about the focused control and hands what it composes to that control.

#include "QtLayerFixture.h"
#include "platform/backend/qt/TQtWindow.h"
#include "platform/ui/edit/TEdit.h"
#include "platform/ui/forms/TForm.h"

#include <QInputMethodEvent>
#include <QInputMethodQueryEvent>

namespace {

// The constructor leaves a shown form with two edits one below the other; Ask and Send then play
// the part of Qt's input method. Both use sendEvent, which returns only when the window has
// handled the event, so a test can check the result at once without pumping messages.
class QtInputMethodTest : public QtLayerTest {
protected:
    QtInputMethodTest() {
        // The backend takes this for a real input method, one that can be closed.
        qputenv("QT_IM_MODULE", "ibus");
        InputContext().SetOpen(true);
        Form = new TForm(Application);
        Form->SetBounds(100, 80, 300, 150);
        Edit = new TEdit(Form);
        Edit->SetParent(Form);
        Edit->SetBounds(20, 30, 200, 21);
        Other = new TEdit(Form);
        Other->SetParent(Form);
        Other->SetBounds(20, 70, 200, 21);
        Form->Show();
        // Taken after Show. Each test asserts that it is not null before Ask or Send posts
        // anything to it.
        Window = Backend.NativeWindow(Form->Handle());
    }
    // The window writes its answer into the event itself. A query it leaves unanswered gives an
    // invalid QVariant, which reads as false, 0 or an empty string.
    QVariant Ask(Qt::InputMethodQuery Query) {
        QInputMethodQueryEvent event(Query);
        QCoreApplication::sendEvent(Window, &event);
        return event.value(Query);
    }

    void Send(const QString& Commit, const QString& Preedit, int Cursor) {
        QList<QInputMethodEvent::Attribute> attributes;
        // For a Cursor attribute the start is the position inside the preedit text and a length
        // other than 0 makes the cursor visible.
        attributes.append({QInputMethodEvent::Cursor, Cursor, 1});
        QInputMethodEvent event(Preedit, attributes);
        event.setCommitString(Commit);
        QCoreApplication::sendEvent(Window, &event);
    }

    TForm* Form = nullptr;
    TEdit* Edit = nullptr;
    TEdit* Other = nullptr;
    TQtWindow* Window = nullptr;
};

TEST_F(QtInputMethodTest, TheFocusedEditAnswersAndTakesTheComposition) {
    ASSERT_NE(Window, nullptr);
    Edit->SetFocus();
    ASSERT_TRUE(PumpUntil([&] { return QGuiApplication::focusWindow() == Window; }));
    Edit->SetText("a𝟘b"); // a code point outside the 16-bit plane: two units for Qt
    // The edit counts code points, Qt counts UTF-16 units: the caret after "a" and "𝟘" is 2 here
    // and 1 + 2 = 3 in the answer to ImCursorPosition.
    Edit->SetSelStart(2);

    EXPECT_TRUE(Ask(Qt::ImEnabled).toBool());
    EXPECT_EQ(Ask(Qt::ImSurroundingText).toString(), QString::fromUtf8("a𝟘b"));
    EXPECT_EQ(Ask(Qt::ImCursorPosition).toInt(), 3);
    const QRect caret = Ask(Qt::ImCursorRectangle).toRect();
    const TPoint surface = Form->ClientToScreen({0, 0});
    const TPoint edit = Edit->ClientToScreen({0, 0});
    EXPECT_GT(caret.left(), edit.X - surface.X) << "inside the edit, in window coordinates";
    EXPECT_LT(caret.left(), edit.X - surface.X + 200);
    EXPECT_GE(caret.top(), edit.Y - surface.Y);
    EXPECT_GT(caret.height(), 0);

    // The cursor stands after the second of three characters. Preedit text lives apart from Text,
    // which must stay as it was until the commit.
    Send(QString(), QString::fromUtf8("にほん"), 2);
    EXPECT_EQ(Edit->Composition(), "にほん");
    EXPECT_EQ(Edit->Text(), "a𝟘b");
    EXPECT_GT(Ask(Qt::ImCursorRectangle).toRect().left(), caret.left())
        << "the candidate window follows the composition's cursor";
    // The commit goes in at the caret, between "𝟘" and "b", and the empty preedit ends the
    // composition.
    Send(QString::fromUtf8("日本"), QString(), 0);
    EXPECT_EQ(Edit->Text(), "a𝟘日本b");
    EXPECT_EQ(Edit->Composition(), "");
}

TEST_F(QtInputMethodTest, ModesTurnTheInputMethodOffAndQtHearsOfIt) {
    ASSERT_NE(Window, nullptr);
    Edit->SetFocus();
    ASSERT_TRUE(PumpUntil([&] { return QGuiApplication::focusWindow() == Window; }));
    ASSERT_TRUE(Ask(Qt::ImEnabled).toBool());
    // Counting starts once the window has the focus, so the changes that led there are left out.
    int focusObjectChanges = 0;
    QObject::connect(qGuiApp, &QGuiApplication::focusObjectChanged,
                     [&](QObject*) { ++focusObjectChanges; });

    SetImeMode(Edit->Handle(), imClose);
    EXPECT_FALSE(Ask(Qt::ImEnabled).toBool()) << "a closed input method gets no keys";
    EXPECT_EQ(focusObjectChanges, 1) << "so that Qt's input method looks again";
    SetImeMode(Edit->Handle(), imOpen);
    EXPECT_TRUE(Ask(Qt::ImEnabled).toBool());
    Other->SetImeMode(imDisable);
    Other->SetFocus();
    EXPECT_FALSE(Ask(Qt::ImEnabled).toBool());
    Send(QString::fromUtf8("日本"), QString(), 0);
    EXPECT_EQ(Other->Text(), "") << "a disabled window takes no stray commit";
    Edit->SetFocus();
    EXPECT_TRUE(Ask(Qt::ImEnabled).toBool());
    // Closing gave the first change; opening again, the move to Other and the move back bring
    // three more.
    EXPECT_EQ(focusObjectChanges, 4);
}

} // namespace
