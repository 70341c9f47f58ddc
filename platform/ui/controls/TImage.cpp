/*
 * Holds a picture's pixels and draws them on a control. Each change of the picture raises
 * OnChange, which TImage connects to PictureChanged, so the image repaints whoever changed the
 * picture.
 */
#include "platform/ui/controls/TImage.h"

#include "platform/rtl/Exception.h"

WZ_REGISTER(TPicture) {}

WZ_REGISTER(TImage) {
    Published.Property("Stretch", &TImage::Stretch, &TImage::SetStretch).Default(false);
    Published.Property("Center", &TImage::Center, &TImage::SetCenter).Default(false);
}

void TPicture::Assign(const TPersistent* Source) {
    if (!Source) {
        Clear();
        return;
    }
    if (auto* picture = dynamic_cast<const TPicture*>(Source)) {
        FImage = picture->FImage;
        RaiseEvent(OnChange, this);
        return;
    }
    TPersistent::Assign(Source);
}

void TPicture::SetPixels(int AWidth, int AHeight, std::vector<std::uint32_t> Pixels) {
    // The signs are tested first because a negative size would turn into a huge unsigned one. A 2
    // x 3 picture needs exactly 6 pixels; on a mismatch the old picture stays and OnChange is not
    // raised.
    if (AWidth < 0 || AHeight < 0 ||
        Pixels.size() != static_cast<std::size_t>(AWidth) * static_cast<std::size_t>(AHeight))
        throw EConvertError("The pixels do not match a picture of " + IntToStr(AWidth) + " x " +
                            IntToStr(AHeight));
    FImage = {AWidth, AHeight, std::move(Pixels)};
    RaiseEvent(OnChange, this);
}

void TPicture::Clear() {
    FImage = {};
    RaiseEvent(OnChange, this);
}

TImage::TImage(TComponent* AOwner)
    : TGraphicControl(AOwner), FPicture(std::make_unique<TPicture>()) {
    FControlStyle = {csCaptureMouse, csClickEvents, csDoubleClicks};
    FWidth = 105;
    FHeight = 105;
    FPicture->OnChange = TNotifyEvent(this, &TImage::PictureChanged);
}

TImage::~TImage() = default;

void TImage::PictureChanged(TObject*) {
    Invalidate();
}

void TImage::SetStretch(bool Value) {
    if (Value == FStretch)
        return;
    FStretch = Value;
    Invalidate();
}

void TImage::SetCenter(bool Value) {
    if (Value == FCenter)
        return;
    FCenter = Value;
    Invalidate();
}

void TImage::Paint() {
    if (FPicture->Empty())
        return;
    TRect r = ClientRect();
    if (!FStretch) {
        // With a control 105 wide, a picture of 45 starts at 30; one of 205 starts at -50, so both
        // sides lose the same amount.
        int x = FCenter ? (r.Width() - FPicture->Width()) / 2 : 0;
        int y = FCenter ? (r.Height() - FPicture->Height()) / 2 : 0;
        r = Bounds(x, y, FPicture->Width(), FPicture->Height());
    }
    Canvas()->StretchDraw(r, FPicture->Image());
}
