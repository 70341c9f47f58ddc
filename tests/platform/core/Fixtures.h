#pragma once
// Small classes that publish one property of every kind, for the tests of the component layer.

#include "platform/core/TComponent.h"

#include <vector>

WZ_ENUM(TFixStyle, fxBold, fxItalic, fxUnderline)
using TFixStyles = TSet<TFixStyle>;
WZ_ENUM(TFixAlign, faNone, faTop, faClient)

const TTypeInfo* FixColorTypeInfo();
constexpr int fixRed = 0x0000FF;
constexpr int fixWindow = static_cast<int>(0xFF000005);

// A persistent sub-object, as a font is.
class TFixFont : public TPersistent {
    WZ_CLASS(TFixFont, TPersistent)
public:
    const String& Name() const { return FName; }
    void SetName(const String& Value) { FName = Value; }
    int Height() const { return FHeight; }
    void SetHeight(int Value) { FHeight = Value; }
    TFixStyles Style() const { return FStyle; }
    void SetStyle(TFixStyles Value) { FStyle = Value; }
    void Assign(const TPersistent* Source) override;

private:
    String FName = "Tahoma";
    int FHeight = -11;
    TFixStyles FStyle;
};

using TFixValueEvent = TMethodPointer<void(TObject* Sender, int& Value)>;

class TFixThing : public TComponent {
    WZ_CLASS(TFixThing, TComponent)
public:
    explicit TFixThing(TComponent* AOwner);
    ~TFixThing() override;

    int Left() const { return FLeft; }
    void SetLeft(int Value) { FLeft = Value; }
    bool Visible() const { return FVisible; }
    void SetVisible(bool Value) { FVisible = Value; }
    TFixAlign Align() const { return FAlign; }
    void SetAlign(TFixAlign Value) { FAlign = Value; }
    int Color() const { return FColor; }
    void SetColor(int Value) { FColor = Value; }
    double Ratio() const { return FRatio; }
    void SetRatio(double Value) { FRatio = Value; }
    const String& Caption() const { return FCaption; }
    void SetCaption(const String& Value) { FCaption = Value; }
    TFixFont* Font() const { return FFont; }
    void SetFont(TFixFont* Value) { FFont->Assign(Value); }
    std::vector<int> Widths() const { return FWidths; }
    void SetWidths(const std::vector<int>& Value) { FWidths = Value; }
    long long Big() const { return FBig; }
    void SetBig(long long Value) { FBig = Value; }
    // A reference to another component, dropped when that one goes.
    TComponent* Buddy() const { return FBuddy; }
    void SetBuddy(TComponent* Value);

    TNotifyEvent OnClick;
    TFixValueEvent OnValue;

    // Its own handler, published, so that a stream of this thing may name it.
    void SelfClick(TObject* Sender);
    int SelfClicks = 0;

    std::vector<String> Log;
    // csLoading and csReading as seen by the last property setter that looked.
    bool SawLoading = false;

    // A parent, as controls have; its children are the things whose parent it is.
    bool HasParent() const override { return FParentComponent != nullptr; }
    TComponent* GetParentComponent() const override { return FParentComponent; }
    void SetParentComponent(TComponent* Value) override { FParentComponent = Value; }
    void GetChildren(const TGetChildProc& Proc, TComponent* Root) override;

protected:
    void Loaded() override;
    void Notification(TComponent* AComponent, TOperation Operation) override;

private:
    int FLeft = 0;
    bool FVisible = true;
    TFixAlign FAlign = faNone;
    int FColor = fixWindow;
    double FRatio = 0;
    String FCaption;
    TFixFont* FFont;
    std::vector<int> FWidths;
    long long FBig = 0;
    TComponent* FParentComponent = nullptr;
    TComponent* FBuddy = nullptr;
};

// Writes its row heights itself, as a grid does.
class TFixGrid : public TFixThing {
    WZ_CLASS(TFixGrid, TFixThing)
public:
    explicit TFixGrid(TComponent* AOwner) : TFixThing(AOwner) {}
    std::vector<int> RowHeights;

protected:
    void DefineProperties(TFiler* Filer) override;
};

// A root with published fields and handlers, as a form is.
class TFixForm : public TComponent {
    WZ_CLASS(TFixForm, TComponent)
public:
    explicit TFixForm(TComponent* AOwner) : TComponent(AOwner) {}

    TFixThing* Thing1 = nullptr;
    TFixThing* Thing2 = nullptr;
    TComponent* Plain = nullptr;

    void ThingClick(TObject* Sender);
    void ThingValue(TObject* Sender, int& Value);
    int Clicks = 0;

    std::vector<String> Notices;

    void GetChildren(const TGetChildProc& Proc, TComponent* Root) override;

protected:
    void Notification(TComponent* AComponent, TOperation Operation) override;
};
