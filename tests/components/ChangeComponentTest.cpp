#include "components/wzChgCompo.h"
#include "platform/core/ComponentStreaming.h"
#include "platform/core/TFiler.h"
#include "platform/ui/controls/TWinControl.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using TNameEvent = TMethodPointer<void(TObject* Sender, String& Name)>;

// The class laid out at design time: a windowed control with events of its own and a list it
// writes itself, as a grid writes its row heights.
class TChgGrid : public TWinControl {
    WZ_CLASS(TChgGrid, TWinControl)
public:
    explicit TChgGrid(TComponent* AOwner) : TWinControl(AOwner) {}
    ~TChgGrid() override {
        if (DestroyedFlag)
            *DestroyedFlag = true;
    }

    TNotifyEvent OnSelect;
    TNameEvent OnName;
    std::vector<int> RowHeights;
    bool* DestroyedFlag = nullptr;

    // Handlers of its own: one published (so the stream names it), one not.
    void SelfSelect(TObject*) { ++SelfCalls; }
    void HiddenSelect(TObject*) { ++SelfCalls; }
    int SelfCalls = 0;

protected:
    void DefineProperties(TFiler* Filer) override {
        TWinControl::DefineProperties(Filer);
        Filer->DefineProperty(
            "RowHeights", [this](TReader& Reader) { RowHeights = Reader.ReadIntegerList(); },
            [this](TWriter& Writer) { Writer.WriteIntegerList(RowHeights); }, !RowHeights.empty());
    }
};

// The replacement: its constructor and Loaded put handlers on events, one of them its own,
// and it records what it saw when it received its parent.
class TChgDropGrid : public TChgGrid {
    WZ_CLASS(TChgDropGrid, TChgGrid)
public:
    explicit TChgDropGrid(TComponent* AOwner) : TChgGrid(AOwner) {
        OnSelect = TNotifyEvent(this, &TChgDropGrid::OwnSelect);
        OnExtra = TNotifyEvent(this, &TChgDropGrid::OwnSelect);
    }
    void SetParent(TWinControl* AParent) override {
        TChgGrid::SetParent(AParent);
        LeftAtParent = Left();
        NameAtParent = Name();
        ++ParentChanges;
    }
    void OwnSelect(TObject*) {}

    TNotifyEvent OnExtra; // declared by the new class only
    int LeftAtParent = -1;
    String NameAtParent = "?";
    int ParentChanges = 0;
    int LoadedCount = 0;
    int LeftAtLoaded = -1;

protected:
    void Loaded() override {
        TChgGrid::Loaded();
        ++LoadedCount;
        LeftAtLoaded = Left();
        OnName = TNameEvent(this, &TChgDropGrid::OwnName);
    }
    void OwnName(TObject*, String&) {}
};

// A component that is not a control and publishes no events.
class TChgPlain : public TComponent {
    WZ_CLASS(TChgPlain, TComponent)
public:
    explicit TChgPlain(TComponent* AOwner) : TComponent(AOwner) {}
};

class TChgPlainSub : public TChgPlain {
    WZ_CLASS(TChgPlainSub, TChgPlain)
public:
    explicit TChgPlainSub(TComponent* AOwner) : TChgPlain(AOwner) {}
};

class TChgBroken : public TChgGrid {
    WZ_CLASS(TChgBroken, TChgGrid)
public:
    explicit TChgBroken(TComponent* AOwner) : TChgGrid(AOwner) {
        throw EComponentError("no resources for a TChgBroken");
    }
};

// A replacement that refuses the stored row heights while it reads them.
class TChgPicky : public TChgGrid {
    WZ_CLASS(TChgPicky, TChgGrid)
public:
    explicit TChgPicky(TComponent* AOwner) : TChgGrid(AOwner) {}

protected:
    void DefineProperties(TFiler* Filer) override {
        Filer->DefineProperty(
            "RowHeights",
            [](TReader& Reader) {
                Reader.ReadIntegerList();
                throw EConvertError("row heights refused");
            },
            nullptr, false);
    }
};

// The form: owner and parent of the grid, with the published field and its handlers.
class TChgForm : public TWinControl {
    WZ_CLASS(TChgForm, TWinControl)
public:
    explicit TChgForm(TComponent* AOwner) : TWinControl(AOwner) {}
    TChgGrid* StringGrid1 = nullptr;
    TChgPlain* Plain1 = nullptr;
    void GridClick(TObject*) { ++Clicks; }
    void GridName(TObject*, String& Name) { Name = "form"; }
    int Clicks = 0;
};

} // namespace

WZ_REGISTER(TChgGrid) {
    Published.Property("OnSelect", &TChgGrid::OnSelect, &TChgGrid::OnSelect);
    Published.Property("OnName", &TChgGrid::OnName, &TChgGrid::OnName);
    Published.Method("SelfSelect", &TChgGrid::SelfSelect);
}
WZ_REGISTER(TChgDropGrid) {
    Published.Property("OnExtra", &TChgDropGrid::OnExtra, &TChgDropGrid::OnExtra);
}
WZ_REGISTER(TChgPlain) {}
WZ_REGISTER(TChgPlainSub) {}
WZ_REGISTER(TChgBroken) {}
WZ_REGISTER(TChgPicky) {}
WZ_REGISTER(TChgForm) {
    Published.Field("StringGrid1", &TChgForm::StringGrid1);
    Published.Field("Plain1", &TChgForm::Plain1);
    Published.Method("GridClick", &TChgForm::GridClick);
    Published.Method("GridName", &TChgForm::GridName);
}

class ChangeComponentTest : public ::testing::Test {
protected:
    void SetUp() override {
        Form.reset(new TChgForm(nullptr));
        Form->SetBounds(0, 0, 284, 182);
        (new TChgPlain(Form.get()))->SetName("Before");
        Grid = new TChgGrid(Form.get());
        Grid->SetParent(Form.get());
        Grid->SetName("StringGrid1");
        Grid->SetBounds(0, 25, 284, 157);
        Grid->SetAlign(alBottom);
        Grid->Font()->SetName("ＭＳ ゴシック");
        Grid->Font()->SetHeight(-13);
        Grid->SetParentFont(false);
        Grid->SetTag(7);
        Grid->RowHeights = {24, 25, 24, 24, 24};
        Grid->OnClick = TNotifyEvent(Form.get(), &TChgForm::GridClick);
        Grid->OnName = TNameEvent(Form.get(), &TChgForm::GridName);
        Grid->DestroyedFlag = &OldDestroyed;
    }

    std::unique_ptr<TChgForm, TFreeDeleter> Form;
    TChgGrid* Grid = nullptr;
    bool OldDestroyed = false;
};

TEST_F(ChangeComponentTest, NewInstanceTakesOwnerParentNameFieldPropertiesAndHandlers) {
    auto* grid = ChangeComponent<TChgDropGrid>(Grid);
    ASSERT_NE(grid, nullptr);
    EXPECT_TRUE(OldDestroyed);

    EXPECT_EQ(grid->ClassName(), "TChgDropGrid");
    EXPECT_EQ(grid->Name(), "StringGrid1");
    EXPECT_EQ(Form->StringGrid1, grid);
    EXPECT_EQ(grid->Owner(), Form.get());
    EXPECT_EQ(Form->ComponentCount(), 2);
    EXPECT_EQ(Form->FindComponent("StringGrid1"), grid);
    EXPECT_EQ(grid->Parent(), Form.get());
    ASSERT_EQ(Form->ControlCount(), 1);
    EXPECT_EQ(Form->Controls(0), grid);

    // Stored properties, including what the class writes itself, arrive after the parent.
    EXPECT_EQ(grid->BoundsRect(), Bounds(0, 25, 284, 157));
    EXPECT_EQ(grid->Align(), alBottom);
    EXPECT_EQ(grid->Font()->Name(), "ＭＳ ゴシック");
    EXPECT_EQ(grid->Font()->Height(), -13);
    EXPECT_FALSE(grid->ParentFont());
    EXPECT_EQ(grid->Tag(), 7);
    EXPECT_EQ(grid->RowHeights, (std::vector<int>{24, 25, 24, 24, 24}));
    EXPECT_EQ(grid->ParentChanges, 1);
    EXPECT_EQ(grid->LeftAtParent, 0);
    EXPECT_EQ(grid->NameAtParent, "");
    EXPECT_EQ(grid->LoadedCount, 1);
    EXPECT_EQ(grid->LeftAtLoaded, 0);
    EXPECT_FALSE(grid->ComponentState().Contains(csLoading));

    // The form's handlers, which the stream does not carry, are back; an event the old one
    // left unassigned is unassigned although the constructor set it; OnName, which Loaded
    // overwrote, has the old handler again; an event of the new class only keeps its own.
    EXPECT_EQ(grid->OnClick, TNotifyEvent(Form.get(), &TChgForm::GridClick));
    grid->OnClick(grid);
    EXPECT_EQ(Form->Clicks, 1);
    EXPECT_EQ(grid->OnName, TNameEvent(Form.get(), &TChgForm::GridName));
    EXPECT_FALSE(grid->OnSelect);
    EXPECT_EQ(grid->OnExtra, TNotifyEvent(grid, &TChgDropGrid::OwnSelect));
}

// A handler that is a method of the old component itself would point at a destroyed object if
// it were put back as it stands: it goes to the same method of the new instance.
TEST_F(ChangeComponentTest, HandlersOfTheOldComponentItselfMoveToTheNewOne) {
    for (const bool published : {true, false}) {
        if (!published)
            SetUp(); // a fresh form and grid
        OldDestroyed = false;
        Grid->OnSelect =
            TNotifyEvent(Grid, published ? &TChgGrid::SelfSelect : &TChgGrid::HiddenSelect);
        auto* grid = ChangeComponent<TChgDropGrid>(Grid);
        ASSERT_TRUE(OldDestroyed);
        EXPECT_EQ(grid->OnSelect.Data(), grid) << published;
        if (grid->OnSelect.Data() != grid)
            continue; // calling it would reach into freed memory
        grid->OnSelect(grid);
        EXPECT_EQ(grid->SelfCalls, 1) << published;
        // The form's handlers stay the form's.
        EXPECT_EQ(grid->OnClick, TNotifyEvent(Form.get(), &TChgForm::GridClick));
    }
}

// Whatever a layout stores of a control reaches the new instance through the stream: bounds,
// visibility, colour, caption, tab order and every part of the font.
TEST_F(ChangeComponentTest, EveryStoredPropertyOfTheControlTravels) {
    auto* other = new TWinControl(Form.get());
    other->SetName("Other");
    other->SetParent(Form.get());
    Grid->SetTabOrder(1);
    Grid->SetVisible(false);
    Grid->SetColor(static_cast<TColor>(15000804));
    Grid->SetCaption("開始年月日");
    Grid->Font()->SetCharset(SHIFTJIS_CHARSET);
    Grid->Font()->SetColor(clRed);
    Grid->Font()->SetStyle({fsBold, fsUnderline});
    Grid->Font()->SetSize(12);
    const String before = WriteComponentText(Grid);

    auto* grid = ChangeComponent<TChgDropGrid>(Grid);
    EXPECT_EQ(grid->TabOrder(), 1);
    EXPECT_EQ(other->TabOrder(), 0);
    EXPECT_FALSE(grid->Visible());
    EXPECT_EQ(grid->Color(), static_cast<TColor>(15000804));
    EXPECT_EQ(grid->Caption(), "開始年月日");
    EXPECT_EQ(grid->Font()->Name(), "ＭＳ ゴシック");
    EXPECT_EQ(grid->Font()->Charset(), SHIFTJIS_CHARSET);
    EXPECT_EQ(grid->Font()->Color(), clRed);
    EXPECT_EQ(grid->Font()->Style(), (TFontStyles{fsBold, fsUnderline}));
    EXPECT_EQ(grid->Font()->Size(), 12);
    EXPECT_EQ(grid->Font()->Height(), -16);
    EXPECT_EQ(grid->BoundsRect(), Bounds(0, 25, 284, 157));
    // The new instance writes as the old one did, but for its class.
    const String after = WriteComponentText(grid);
    EXPECT_EQ(after.substr(after.find('\n')), before.substr(before.find('\n')));
}

TEST_F(ChangeComponentTest, SameClassIsAllowed) {
    TComponent* same = ChangeComponent(Grid, TChgGrid::StaticClass());
    EXPECT_EQ(Form->StringGrid1, same);
    EXPECT_EQ(same->Name(), "StringGrid1");
    EXPECT_TRUE(OldDestroyed);
}

// The mend: a class that does not descend from the old one is refused before anything changes.
TEST_F(ChangeComponentTest, ForeignClassIsRefusedAndTheOldComponentStaysWhole) {
    for (TClass foreign : {TChgPlain::StaticClass(), TWinControl::StaticClass(),
                           TChgForm::StaticClass(), static_cast<TClass>(nullptr)}) {
        EXPECT_THROW(ChangeComponent(Grid, foreign), EComponentError);
        EXPECT_FALSE(OldDestroyed);
        EXPECT_EQ(Form->StringGrid1, Grid);
        EXPECT_EQ(Form->ComponentCount(), 2);
        EXPECT_EQ(Form->ControlCount(), 1);
        EXPECT_EQ(Grid->OnClick, TNotifyEvent(Form.get(), &TChgForm::GridClick));
    }
    EXPECT_THROW(ChangeComponent(nullptr, TChgGrid::StaticClass()), EComponentError);
}

TEST_F(ChangeComponentTest, FailingConstructorLeavesTheOldComponentUntouched) {
    EXPECT_THROW(ChangeComponent<TChgBroken>(Grid), EComponentError);
    EXPECT_FALSE(OldDestroyed);
    EXPECT_EQ(Form->StringGrid1, Grid);
    EXPECT_EQ(Form->ComponentCount(), 2);
    EXPECT_EQ(Form->ControlCount(), 1);
    EXPECT_EQ(Grid->Tag(), 7);
}

// A failure while the stream is read: the old component is gone, the new one is owned, placed
// and named but only partly configured, and the handlers are not put back.
TEST_F(ChangeComponentTest, FailureWhileReadingLeavesThePartlyConfiguredNewInstance) {
    EXPECT_THROW(ChangeComponent<TChgPicky>(Grid), EReadError);
    EXPECT_TRUE(OldDestroyed);
    ASSERT_EQ(Form->ComponentCount(), 2);
    auto* grid = dynamic_cast<TChgPicky*>(Form->Components(1));
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->Parent(), Form.get());
    EXPECT_EQ(grid->Name(), "StringGrid1");
    EXPECT_EQ(Form->StringGrid1, grid);
    EXPECT_EQ(grid->Align(), alBottom); // written before the row heights
    EXPECT_TRUE(grid->RowHeights.empty());
    EXPECT_FALSE(grid->OnClick);
    EXPECT_FALSE(grid->ComponentState().Contains(csLoading));
}

TEST(ChangeComponent, OwnerlessNonControlWithoutEvents) {
    ASSERT_TRUE(GetPropList(TChgPlain::StaticClass(), tkMethods).empty());
    auto* plain = new TChgPlain(nullptr);
    plain->SetName("Plain1");
    plain->SetTag(42);
    std::unique_ptr<TChgPlainSub, TFreeDeleter> sub(ChangeComponent<TChgPlainSub>(plain));
    EXPECT_EQ(sub->Owner(), nullptr);
    EXPECT_EQ(sub->Name(), "Plain1");
    EXPECT_EQ(sub->Tag(), 42);
}

TEST(ChangeComponent, OwnedNonControlFollowsTheField) {
    std::unique_ptr<TChgForm, TFreeDeleter> form(new TChgForm(nullptr));
    auto* plain = new TChgPlain(form.get());
    plain->SetName("Plain1");
    EXPECT_EQ(form->Plain1, plain);
    auto* sub = ChangeComponent<TChgPlainSub>(plain);
    EXPECT_EQ(form->Plain1, sub);
    EXPECT_EQ(form->ControlCount(), 0);
}

TEST(ChangeComponent, ControlWithoutParentStaysWithoutOne) {
    std::unique_ptr<TChgForm, TFreeDeleter> form(new TChgForm(nullptr));
    auto* grid = new TChgGrid(form.get());
    grid->SetName("StringGrid1");
    auto* drop = ChangeComponent<TChgDropGrid>(grid);
    EXPECT_EQ(drop->Parent(), nullptr);
    EXPECT_EQ(form->StringGrid1, drop);
}
