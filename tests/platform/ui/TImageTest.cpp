// A picture control: its picture drawn at the top left, centred or stretched over it, and
// pixels that do not make the picture's size refused.

#include "tests/platform/ui/UiTestFixture.h"

#include "platform/rtl/Exception.h"
#include "platform/ui/controls/TImage.h"

namespace {

class TImageTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // The application owns the form and the form owns the image, so the fixture keeps plain
        // pointers and leaves their end to the base class's TearDown.
        Form = new TForm(Application);
        Form->SetClientSize(200, 100);
        Image = new TImage(Form);
        Image->SetBounds(10, 10, 100, 60);
        Image->SetParent(Form);
        Form->Show();
    }
    // The rectangles the pictures are drawn into, in the image's coordinates.
    std::vector<TRect> Drawn() {
        const TPoint i = Image->ClientToScreen({0, 0});
        const TPoint f = Form->ClientToScreen({0, 0});
        std::vector<TRect> drawn;
        for (const TPaintOp& op : Backend->Paint(Form->Handle())) {
            if (op.Kind != poImage)
                continue;
            TRect r = op.Rect;
            // Paint operations come in the form's coordinates. The image lies 10 right of and 10
            // below the form's client origin, so the shift is -10, -10 and a picture drawn at (10,
            // 10) reads as (0, 0).
            OffsetRect(r, f.X - i.X, f.Y - i.Y);
            drawn.push_back(r);
        }
        return drawn;
    }
    TForm* Form = nullptr;
    TImage* Image = nullptr;
};

TEST_F(TImageTest, DrawsItsPictureAtTheTopLeftCentredOrStretched) {
    EXPECT_TRUE(Drawn().empty()) << "no picture, nothing drawn";
    Image->Picture()->SetPixels(20, 10, std::vector<std::uint32_t>(200, 0xFF336699));
    EXPECT_EQ(Drawn(), std::vector<TRect>{Rect(0, 0, 20, 10)});
    Image->SetCenter(true);
    // (100 - 20) / 2 = 40 from the left, (60 - 10) / 2 = 25 from the top.
    EXPECT_EQ(Drawn(), std::vector<TRect>{Rect(40, 25, 60, 35)});
    Image->SetStretch(true);
    // Center is still on here: Stretch wins over it.
    EXPECT_EQ(Drawn(), std::vector<TRect>{Rect(0, 0, 100, 60)});
    Image->Picture()->Clear();
    EXPECT_TRUE(Drawn().empty());
}

TEST_F(TImageTest, PixelsThatDoNotMakeThePictureAreRefused) {
    TPicture* picture = Image->Picture();
    picture->SetPixels(2, 2, {1, 2, 3, 4});
    EXPECT_THROW(picture->SetPixels(2, 3, {1, 2, 3, 4}), EConvertError);
    // -1 times -4 is 4, just the number of pixels given, so a check of the product alone would let
    // this through.
    EXPECT_THROW(picture->SetPixels(-1, -4, {1, 2, 3, 4}), EConvertError);
    EXPECT_EQ(picture->Width(), 2);
    EXPECT_EQ(picture->Image().Pixels, (std::vector<std::uint32_t>{1, 2, 3, 4})) << "kept";
}

} // namespace
