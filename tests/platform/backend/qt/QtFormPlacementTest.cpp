// A form on the Qt backend where the window system's frame differs from the one the backend
// guessed before it had framed a window: the layer must end up knowing where its client area
// really is, or everything it places by a control (a drop-down list, a hint) lands beside it.

#include "platform/backend/qt/TQtBackend.h"

#include "QtLayerFixture.h"
#include "platform/backend/qt/TQtPainter.h"
#include "platform/backend/qt/TQtWindow.h"
#include "platform/ui/forms/TApplication.h"
#include "platform/ui/forms/TForm.h"

#include <QScreen>

namespace {

using QtFormPlacementTest = QtLayerTest;

TEST_F(QtFormPlacementTest, TheClientAreaIsWhereTheWindowSystemHasItOnceTheFrameIsKnown) {
    auto* form = new TForm(Application);
    form->SetCaption("Placed");
    form->SetLeft(100);
    form->SetTop(80);
    form->SetClientWidth(300);
    form->SetClientHeight(150);
    const TSize guessedFrame{form->Width() - 300, form->Height() - 150};
    form->Show();
    TQtWindow* window = Backend.NativeWindow(form->Handle());
    ASSERT_NE(window, nullptr);
    const QPoint surface = window->geometry().topLeft();
    ASSERT_TRUE(PumpUntil([&] { return window->isExposed() && !window->frameMargins().isNull(); }));
    Application->ProcessMessages();
    const QMargins margins = window->frameMargins();
    ASSERT_NE((TSize{margins.left() + margins.right(), margins.top() + margins.bottom()}),
              guessedFrame)
        << "the test needs a frame other than the guess";

    // The surface stayed where the form first put it, with the size the program asked for;
    // the form now holds the real frame around it.
    EXPECT_EQ(window->geometry(), QRect(surface, QSize(300, 150)));
    const TPoint client = form->ClientToScreen({0, 0});
    EXPECT_EQ(client.X, surface.x());
    EXPECT_EQ(client.Y, surface.y());
    EXPECT_EQ(form->ClientWidth(), 300);
    EXPECT_EQ(form->ClientHeight(), 150);
    EXPECT_EQ(form->Left(), surface.x() - margins.left());
    EXPECT_EQ(form->Top(), surface.y() - margins.top());
    EXPECT_EQ(form->Width(), 300 + margins.left() + margins.right());

    // What the layer sets afterwards goes by the real frame.
    form->SetLeft(200);
    EXPECT_EQ(window->geometry().left(), 200 + margins.left());
    EXPECT_EQ(window->geometry().top(), surface.y());
    EXPECT_EQ(form->ClientToScreen({0, 0}).X, 200 + margins.left());
}

TEST_F(QtFormPlacementTest, ACentredFormIsCentredAgainAroundTheRealFrame) {
    auto* form = new TForm(Application);
    form->SetCaption("Centred");
    form->SetPosition(poScreenCenter);
    form->SetClientWidth(284);
    form->SetClientHeight(182);
    form->Show();
    TQtWindow* window = Backend.NativeWindow(form->Handle());
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(PumpUntil([&] { return window->isExposed() && !window->frameMargins().isNull(); }));
    Application->ProcessMessages();

    const QMargins margins = window->frameMargins();
    const QRect screen = window->screen()->geometry();
    const QRect outer(window->geometry().topLeft() - QPoint(margins.left(), margins.top()),
                      window->geometry().size().grownBy(margins));
    EXPECT_EQ(outer.left() - screen.left(), (screen.width() - outer.width()) / 2);
    EXPECT_EQ(outer.top() - screen.top(), (screen.height() - outer.height()) / 2);
    EXPECT_EQ(form->BoundsRect(), LayerRect(outer));
    EXPECT_EQ(window->geometry().size(), QSize(284, 182));

    // Once it has been moved, a later change of frame leaves it where it was put.
    form->SetBounds(10, 20, form->Width(), form->Height());
    form->Perform(CM_FRAMECHANGED);
    EXPECT_EQ(form->Left(), 10);
    EXPECT_EQ(form->Top(), 20);
}

} // namespace
