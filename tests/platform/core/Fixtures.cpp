/*
 * Registers the published members of the fixture classes and gives them the behaviour that
 * streaming and notification tests rely on. Registration ties each name to a getter and setter, a
 * field or a method, so the generic functions reach them by name. The overrides call the base
 * class first and then add their own part, except where a value must be seen beforehand. Counters
 * and logs on the objects let a test see what was called.
 */
#include "tests/platform/core/Fixtures.h"

const TTypeInfo* FixColorTypeInfo() {
    // Built on the first call and shared by all later ones, so the pointer stays valid.
    static const TTypeInfo* info =
        MakeIntegerTypeInfo("TFixColor", {{fixRed, "fixRed"}, {fixWindow, "fixWindow"}});
    return info;
}

WZ_REGISTER(TFixFont) {
    Published.Property("Name", &TFixFont::Name, &TFixFont::SetName).Default("Tahoma");
    Published.Property("Height", &TFixFont::Height, &TFixFont::SetHeight);
    Published.Property("Style", &TFixFont::Style, &TFixFont::SetStyle).Default(TFixStyles{});
}

void TFixFont::Assign(const TPersistent* Source) {
    // A null Source or one of another class fails the cast and is left to the base class.
    if (const auto* font = dynamic_cast<const TFixFont*>(Source)) {
        FName = font->FName;
        FHeight = font->FHeight;
        FStyle = font->FStyle;
        return;
    }
    TPersistent::Assign(Source);
}

WZ_REGISTER(TFixThing) {
    Published.Property("Left", &TFixThing::Left, &TFixThing::SetLeft);
    Published.Property("Visible", &TFixThing::Visible, &TFixThing::SetVisible).Default(true);
    Published.Property("Align", &TFixThing::Align, &TFixThing::SetAlign).Default(faNone);
    // The property is a plain int; this type information adds the names, so that fixRed can be
    // shown as "fixRed".
    Published.Property("Color", &TFixThing::Color, &TFixThing::SetColor)
        .Type(FixColorTypeInfo())
        .Default(fixWindow);
    Published.Property("Ratio", &TFixThing::Ratio, &TFixThing::SetRatio);
    Published.Property("Caption", &TFixThing::Caption, &TFixThing::SetCaption);
    Published.Property("Font", &TFixThing::Font, &TFixThing::SetFont);
    Published.Property("Widths", &TFixThing::Widths, &TFixThing::SetWidths);
    Published.Property("Big", &TFixThing::Big, &TFixThing::SetBig).Default(0);
    Published.Property("Buddy", &TFixThing::Buddy, &TFixThing::SetBuddy);
    // An event is a public data member, so the same member pointer serves for reading and for
    // writing.
    Published.Property("OnClick", &TFixThing::OnClick, &TFixThing::OnClick);
    Published.Property("OnValue", &TFixThing::OnValue, &TFixThing::OnValue);
    Published.Method("SelfClick", &TFixThing::SelfClick);
}

// The thing owns its font for life. SetFont copies into this object and never replaces it, so the
// pointer from Font stays the same until the destructor deletes it.
TFixThing::TFixThing(TComponent* AOwner) : TComponent(AOwner), FFont(new TFixFont) {}

TFixThing::~TFixThing() {
    delete FFont;
}

void TFixThing::SelfClick(TObject*) {
    ++SelfClicks;
}

void TFixThing::Loaded() {
    // Read before the base class runs, so the flag is recorded as it was on entry.
    SawLoading = ComponentState().Contains(csLoading);
    TComponent::Loaded();
    Log.push_back("Loaded " + Name());
    // Lets a test provoke a failure at the end of loading through a mere caption. The log entry is
    // already made by then.
    if (FCaption == "fail in Loaded")
        throw EComponentError(Name() + " cannot start");
}

void TFixThing::SetBuddy(TComponent* Value) {
    if (FBuddy == Value)
        return;
    // The old buddy must be released before the pointer is overwritten, or it would go on holding
    // this thing as a listener. Null is allowed and just clears the reference.
    if (FBuddy)
        FBuddy->RemoveFreeNotification(this);
    FBuddy = Value;
    if (FBuddy)
        FBuddy->FreeNotification(this);
}

void TFixThing::Notification(TComponent* AComponent, TOperation Operation) {
    TComponent::Notification(AComponent, Operation);
    if (Operation == opRemove && AComponent == FBuddy)
        FBuddy = nullptr;
}

// The reader makes the root own every component it reads, so the children of a thing or a form
// are found among the root's components; a root also writes what it owns without a parent.
static void listChildrenOf(TComponent* parent, const TGetChildProc& Proc, TComponent* Root) {
    // Ownership and parenthood differ here. If the root owns A and B, A's parent is the root and
    // B's parent is A, then the root's call yields A and A's call yields B.
    for (int i = 0; i < Root->ComponentCount(); ++i)
        if (Root->Components(i)->GetParentComponent() == parent)
            Proc(Root->Components(i));
}

void TFixThing::GetChildren(const TGetChildProc& Proc, TComponent* Root) {
    TComponent::GetChildren(Proc, Root);
    listChildrenOf(this, Proc, Root);
}

WZ_REGISTER(TFixGrid) {}

void TFixGrid::DefineProperties(TFiler* Filer) {
    TFixThing::DefineProperties(Filer);
    // The last argument says whether there is anything to write: with no row heights the property
    // is left out. Reading replaces the whole list.
    Filer->DefineProperty(
        "RowHeights", [this](TReader& Reader) { RowHeights = Reader.ReadIntegerList(); },
        [this](TWriter& Writer) { Writer.WriteIntegerList(RowHeights); }, !RowHeights.empty());
}

WZ_REGISTER(TFixForm) {
    // A component that takes one of these names is stored in the member, and the member's type
    // limits which components may take it.
    Published.Field("Thing1", &TFixForm::Thing1);
    Published.Field("Thing2", &TFixForm::Thing2);
    Published.Field("Plain", &TFixForm::Plain);
    Published.Method("ThingClick", &TFixForm::ThingClick);
    Published.Method("ThingValue", &TFixForm::ThingValue);
}

void TFixForm::GetChildren(const TGetChildProc& Proc, TComponent* Root) {
    TComponent::GetChildren(Proc, Root);
    listChildrenOf(this, Proc, Root);
}

void TFixForm::ThingClick(TObject*) {
    ++Clicks;
}

// Value is passed by reference, so the caller sees the result: 21 becomes 42.
void TFixForm::ThingValue(TObject*, int& Value) {
    Value *= 2;
}

void TFixForm::Notification(TComponent* AComponent, TOperation Operation) {
    TComponent::Notification(AComponent, Operation);
    // The name is taken at the moment of the notice, so a component inserted by its constructor is
    // listed without one.
    Notices.push_back((Operation == opInsert ? "insert " : "remove ") + AComponent->Name());
}
