#pragma once
// A picture on a form or a control, with OnClick.

#include "platform/ui/controls/TGraphicControl.h"
#include "platform/ui/window/TBackendPainter.h"

// Pixels of a picture; empty when it holds none.
class TPicture : public TPersistent {
    WZ_CLASS(TPicture, TPersistent)

public:
    TPicture() = default;
    void Assign(const TPersistent* Source) override;
    int Width() const { return FImage.Width; }
    int Height() const { return FImage.Height; }
    bool Empty() const { return FImage.Width <= 0 || FImage.Height <= 0; }
    const TBackendImage& Image() const { return FImage; }
    // Width * Height pixels 0xAARRGGBB, row by row; raises EConvertError when they do not fit.
    void SetPixels(int AWidth, int AHeight, std::vector<std::uint32_t> Pixels);
    void Clear();
    TNotifyEvent OnChange;

private:
    TBackendImage FImage;
};

class TImage : public TGraphicControl {
    WZ_CLASS(TImage, TGraphicControl)

public:
    explicit TImage(TComponent* AOwner);
    ~TImage() override;

    TPicture* Picture() const { return FPicture.get(); }
    void SetPicture(TPicture* Value) { FPicture->Assign(Value); }
    bool Stretch() const { return FStretch; }
    void SetStretch(bool Value);
    bool Center() const { return FCenter; }
    void SetCenter(bool Value);

protected:
    void Paint() override;

private:
    void PictureChanged(TObject* Sender);

    std::unique_ptr<TPicture> FPicture;
    bool FStretch = false;
    bool FCenter = false;
};
