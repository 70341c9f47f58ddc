/*
 * Tests how components are named, owned, destroyed and told of each other's going. The fixture
 * form supplies published fields that follow names and a list of the notices it received, while
 * the two classes here record destruction and drop a watched pointer. Several tests free
 * components by hand and then look at the survivors, so what owns a component at each step decides
 * who has to free it.
 */
#include "tests/platform/core/Fixtures.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Records the order in which components are destroyed.
std::vector<String>* destroyLog = nullptr;

class TLogged : public TComponent {
    WZ_CLASS(TLogged, TComponent)
public:
    explicit TLogged(TComponent* AOwner) : TComponent(AOwner) {}
    ~TLogged() override {
        // The log is set in one test only; elsewhere the pointer is null and nothing is recorded.
        // Name can still be read, since the TComponent part outlives this body.
        if (destroyLog)
            destroyLog->push_back(Name());
    }
};

// Hears of the destruction of components it asked to be told of.
class TWatcher : public TComponent {
    WZ_CLASS(TWatcher, TComponent)
public:
    explicit TWatcher(TComponent* AOwner) : TComponent(AOwner) {}
    TComponent* Watched = nullptr;

protected:
    void Notification(TComponent* AComponent, TOperation Operation) override {
        TComponent::Notification(AComponent, Operation);
        // The component is about to go, so a pointer kept past this call would dangle.
        if (Operation == opRemove && AComponent == Watched)
            Watched = nullptr;
    }
};

} // namespace

WZ_REGISTER(TLogged) {}
WZ_REGISTER(TWatcher) {}

TEST(ComponentNames, ValidUniqueCaseInsensitiveAndOldNameKept) {
    TFixForm form(nullptr);
    auto* a = new TFixThing(&form);
    auto* b = new TFixThing(&form);
    a->SetName("StringGrid1");

    // Caught by hand rather than with EXPECT_THROW, because the wording is checked too: it quotes
    // the name as it was asked for, not as the first component spells it.
    try {
        b->SetName("STRINGGRID1");
        FAIL() << "duplicate accepted";
    } catch (const EComponentError& e) {
        EXPECT_STREQ(e.what(), "A component named STRINGGRID1 already exists");
    }
    EXPECT_EQ(b->Name(), "");
    b->SetName("Other");
    // A leading digit, an inner space, a hyphen, characters outside ASCII and a leading space.
    // Each refusal must leave the earlier name in place.
    for (const char* bad : {"1abc", "a b", "a-b", "名前", " x"}) {
        EXPECT_THROW(b->SetName(bad), EComponentError) << bad;
        EXPECT_EQ(b->Name(), "Other") << bad;
    }
    // A component may change the case of its own name; and without an owner nothing clashes.
    a->SetName("stringGrid1");
    EXPECT_EQ(a->Name(), "stringGrid1");
    TFixThing loose1(nullptr), loose2(nullptr);
    loose1.SetName("Same");
    loose2.SetName("Same");
    EXPECT_EQ(form.FindComponent("STRINGGRID1"), a);
    EXPECT_EQ(form.FindComponent("nobody"), nullptr);
    // An empty name is valid and takes the name away.
    b->SetName("");
    EXPECT_EQ(b->Name(), "");
}

TEST(ComponentFields, FollowTheNameInsertRenameRemoveAndDestroy) {
    TFixForm form(nullptr);
    auto* thing = new TFixThing(&form);
    EXPECT_EQ(form.Thing1, nullptr);
    thing->SetName("thing1"); // fields are found without regard to case
    EXPECT_EQ(form.Thing1, thing);
    // Renaming must clear the field of the old name as well as fill that of the new one.
    thing->SetName("Thing2");
    EXPECT_EQ(form.Thing1, nullptr);
    EXPECT_EQ(form.Thing2, thing);

    // Removal ends the ownership but not the component: it keeps its name, which is how inserting
    // it again finds the field Thing2.
    form.RemoveComponent(thing);
    EXPECT_EQ(form.Thing2, nullptr);
    EXPECT_EQ(thing->Owner(), nullptr);
    form.InsertComponent(thing);
    EXPECT_EQ(form.Thing2, thing);

    thing->Free();
    EXPECT_EQ(form.Thing2, nullptr);
    EXPECT_EQ(form.ComponentCount(), 0);

    // A field of a more general class takes any component; one of another class refuses it.
    auto* plain = new TComponent(&form);
    plain->SetName("Plain");
    EXPECT_EQ(form.Plain, plain);
    // Thing1 is declared as a TFixThing pointer and this is a plain TComponent. The refusal must
    // come before the name or the field changes.
    EXPECT_THROW(plain->SetName("Thing1"), EComponentError);
    EXPECT_EQ(plain->Name(), "Plain");
    EXPECT_EQ(form.Thing1, nullptr);
}

TEST(ComponentOwnership, DestroysOwnedInReverseCreationOrder) {
    std::vector<String> log;
    destroyLog = &log;
    {
        auto* owner = new TLogged(nullptr);
        owner->SetName("Owner");
        for (const char* name : {"A", "B", "C"})
            (new TLogged(owner))->SetName(name);
        (new TLogged(owner->Components(1)))->SetName("B1");
        owner->Free();
    }
    // The log is a local of this test, so the pointer must not outlast it.
    destroyLog = nullptr;
    // The last created goes first, and B1 goes before its owner B. As the name is logged in the
    // destructor, owned components must be gone before the destructor body of their owner runs.
    EXPECT_EQ(log, (std::vector<String>{"C", "B1", "B", "A", "Owner"}));
}

TEST(ComponentOwnership, NotificationsOfInsertAndRemove) {
    TFixForm form(nullptr);
    auto* thing = new TFixThing(&form);
    thing->SetName("Thing1");
    auto* other = new TFixThing(nullptr);
    other->SetName("Moved");
    form.InsertComponent(other);
    thing->Free();
    // The first name is empty because the constructor inserts the thing into the form before
    // SetName is called. The other one was named while it had no owner, so its notice carries the
    // name.
    EXPECT_EQ(form.Notices, (std::vector<String>{"insert ", "insert Moved", "remove Thing1"}));
    // It was at index 1 until the first component went; the list closes up, which leaves index 1
    // out of range.
    EXPECT_EQ(other->ComponentIndex(), 0);
    EXPECT_THROW(form.Components(1), EListError);

    // Inserting a component whose name clashes is refused and changes nothing.
    auto* clash = new TFixThing(nullptr);
    clash->SetName("moved");
    EXPECT_THROW(form.InsertComponent(clash), EComponentError);
    EXPECT_EQ(clash->Owner(), nullptr);
    // The refused component has no owner, so nothing else would free it.
    clash->Free();

    // Nor may a component come to own itself or one of its owners.
    auto* child = new TComponent(other);
    // The form owns other, and other owns child. Putting the form under child would close a ring.
    EXPECT_THROW(child->InsertComponent(&form), EComponentError);
    EXPECT_THROW(other->InsertComponent(other), EComponentError);
    EXPECT_EQ(child->Owner(), other);
}

TEST(ComponentOwnership, FreeNotificationAcrossOwnersBothWays) {
    auto* watcher = new TWatcher(nullptr);
    auto* watched = new TComponent(nullptr);
    watcher->Watched = watched;
    // The two have no common owner, so the watcher hears of the end only because it asks here.
    watched->FreeNotification(watcher);
    watched->Free();
    EXPECT_EQ(watcher->Watched, nullptr);

    // When the watcher goes first, the watched one forgets it (no call into freed memory).
    auto* second = new TComponent(nullptr);
    watcher->Watched = second;
    second->FreeNotification(watcher);
    watcher->Free();
    second->Free();
}

TEST(ComponentState, DestroyingIsSetWhileOwnedComponentsGo) {
    struct TProbe : TComponent {
        TProbe(TComponent* AOwner, bool& Seen) : TComponent(AOwner), FSeen(Seen) {}
        void BeforeDestruction() override {
            FSeen = Owner() && Owner()->ComponentState().Contains(csDestroying);
            TComponent::BeforeDestruction();
        }
        // A reference to a variable of the test, as the probe itself is gone by the time the
        // result is checked.
        bool& FSeen;
    };
    bool seen = false;
    auto* owner = new TComponent(nullptr);
    new TProbe(owner, seen);
    owner->Free();
    EXPECT_TRUE(seen);
}

// A plain delete skips Free, so the destructor alone has to take the component out of its owner's
// list and clear the field.
TEST(ComponentOwnership, DeleteWithoutFreeStillUnlinks) {
    TFixForm form(nullptr);
    std::unique_ptr<TFixThing> thing(new TFixThing(&form));
    thing->SetName("Thing1");
    thing.reset();
    EXPECT_EQ(form.Thing1, nullptr);
    EXPECT_EQ(form.ComponentCount(), 0);
}
