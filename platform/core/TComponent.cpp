/*
 * Keeps the tree of owners and owned components consistent while components are inserted, renamed,
 * notified and destroyed. The owner pointer and the owner's list change together in Insert and
 * Remove; InsertComponent and RemoveComponent wrap these with the checks, the owner's published
 * field and Notification. Destruction by any route passes through TearDown, which does its work
 * once: it tells the linked components, frees the owned ones and leaves the owner. Then operator
 * delete settles whether the memory goes at once or waits until no dispatch runs.
 */
#include "platform/core/TComponent.h"

#include <algorithm>

WZ_REGISTER(TComponent) {
    Published.Property("Name", &TComponent::Name, &TComponent::SetName).Stored(false);
    Published.Property("Tag", &TComponent::Tag, &TComponent::SetTag).Default(0);
}

namespace {

bool isIdentStart(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}
bool isIdentChar(char c) {
    return isIdentStart(c) || (c >= '0' && c <= '9');
}

} // namespace

bool IsValidIdent(std::string_view Ident) {
    if (Ident.empty() || !isIdentStart(Ident.front()))
        return false;
    return std::all_of(Ident.begin(), Ident.end(), isIdentChar);
}

// The name is still empty here, so the base name check lets the component pass and no published
// field is set; that waits for SetName. The owner's Notification runs before any derived
// constructor body.
TComponent::TComponent(TComponent* AOwner) {
    if (AOwner)
        AOwner->InsertComponent(this);
}

TComponent::~TComponent() {
    TearDown();
    // What code still returning through a freed component gave it after its teardown goes
    // with it.
    DestroyComponents();
}

void TComponent::BeforeDestruction() {
    TearDown();
}

void TComponent::Free() {
    // Set before the virtual BeforeDestruction that TObject::Free calls, so overrides already run
    // with events silenced.
    Destroying();
    TObject::Free();
}

void TComponent::operator delete(TComponent* Component, std::destroying_delete_t) {
    if (!TDispatchScope::Active()) {
        Destroy(Component);
        return;
    }
    // Already queued: a second delete during the dispatch must not queue it again, or it would be
    // destroyed twice.
    if (Component->FFreed)
        return;
    Component->Destroying();
    // A plain delete gets here without BeforeDestruction. No destructor has run yet, so the
    // overrides can still be called.
    if (!Component->FTornDown)
        Component->BeforeDestruction();
    Component->FFreed = true;
    TDispatchScope::Defer(Component);
}

void TComponent::Destroy(TComponent* Component) {
    // Taken before the destructor, while the dynamic type is known: it gives the start of the most
    // derived object, which is the address to release.
    void* memory = dynamic_cast<void*>(Component);
    Component->~TComponent();
    ::operator delete(memory);
}

// Done once, from Free while the object is whole, or else from the destructor.
void TComponent::TearDown() {
    if (FTornDown)
        return;
    // Set first, because notifying others and freeing owned components can lead back here.
    FTornDown = true;
    Destroying();
    while (!FFreeNotifies.empty()) {
        TComponent* other = FFreeNotifies.back();
        // Unlinked on both sides before the call, so the other component holds no link back when
        // its handler runs.
        FFreeNotifies.pop_back();
        std::erase(other->FFreeNotifies, this);
        other->Notification(this, opRemove);
    }
    DestroyComponents();
    if (FOwner)
        FOwner->RemoveComponent(this);
}

void TComponent::Destroying() {
    if (FComponentState.Contains(csDestroying))
        return;
    FComponentState.Include(csDestroying);
    for (TComponent* component : FComponents)
        component->Destroying();
}

TComponent* TComponent::Components(int Index) const {
    if (Index < 0 || Index >= ComponentCount())
        throw EListError("List index out of bounds (" + IntToStr(Index) + ")");
    return FComponents[static_cast<std::size_t>(Index)];
}

int TComponent::ComponentIndex() const {
    if (!FOwner)
        return -1;
    const auto& list = FOwner->FComponents;
    return static_cast<int>(std::find(list.begin(), list.end(), this) - list.begin());
}

TComponent* TComponent::FindComponent(std::string_view AName) const {
    if (AName.empty())
        return nullptr;
    for (TComponent* component : FComponents)
        if (SameText(component->FName, AName))
            return component;
    return nullptr;
}

void TComponent::ValidateRename(TComponent* AComponent, const String& CurName,
                                const String& NewName) const {
    // Empty names may repeat, and a change of case alone, such as button1 to Button1, cannot clash
    // with another component.
    if (NewName.empty() || SameText(CurName, NewName))
        return;
    TComponent* existing = FindComponent(NewName);
    if (existing && existing != AComponent)
        throw EComponentError("A component named " + NewName + " already exists");
    // A name no component uses can still be refused: if the owner publishes a field of that name,
    // SetReference must be able to point it at this component.
    const TFieldInfo* field = FindPublishedField(ClassType(), NewName);
    if (field && AComponent && !AComponent->InheritsFrom(field->FieldClass()))
        throw EComponentError("A " + AComponent->ClassName() + " cannot be named " + NewName +
                              ": " + ClassName() + " declares " + field->Name + " as a " +
                              field->FieldClass()->ClassName());
}

void TComponent::SetName(const String& NewName) {
    if (FName == NewName)
        return;
    if (!NewName.empty() && !IsValidIdent(NewName))
        throw EComponentError("\"" + NewName + "\" is not a valid component name");
    if (FOwner)
        FOwner->ValidateRename(this, FName, NewName);
    // The field is looked up by FName, so the old one is cleared before the name changes and the
    // new one set after. Going from Edit1 to Edit2 empties the field Edit1, then fills Edit2. The
    // checks come earlier, so a refused name changes nothing.
    SetReference(false);
    FName = NewName;
    SetReference(true);
}

// Points the owner's published field of our name at us, or away from us.
void TComponent::SetReference(bool Enable) {
    if (!FOwner || FName.empty())
        return;
    const TFieldInfo* field = FindPublishedField(FOwner->ClassType(), FName);
    if (!field)
        return;
    if (Enable) {
        if (InheritsFrom(field->FieldClass()))
            field->Set(FOwner, this);
    } else if (field->Get(FOwner) == this) {
        // Cleared only while it still points here, so a field that was given another object keeps
        // it.
        field->Set(FOwner, nullptr);
    }
}

void TComponent::InsertComponent(TComponent* AComponent) {
    if (!AComponent || AComponent->FOwner == this)
        return;
    // Walks from here up to the root. If A owns B, B.InsertComponent(A) visits B, then A, and is
    // refused; otherwise the ownership would form a ring.
    for (const TComponent* owner = this; owner; owner = owner->FOwner)
        if (owner == AComponent)
            throw EComponentError("A component cannot own itself or one of its owners");
    // Checked before leaving the old owner, so a refusal leaves the component where it was. The
    // empty current name keeps ValidateRename from taking the name as unchanged.
    ValidateRename(AComponent, String(), AComponent->FName);
    if (AComponent->FOwner)
        AComponent->FOwner->RemoveComponent(AComponent);
    Insert(AComponent);
    AComponent->SetReference(true);
    Notification(AComponent, opInsert);
}

void TComponent::RemoveComponent(TComponent* AComponent) {
    if (!AComponent || AComponent->FOwner != this)
        return;
    // The component is still in the list here, so it is notified too. SetReference needs FOwner,
    // which Remove clears, so Remove comes last.
    Notification(AComponent, opRemove);
    AComponent->SetReference(false);
    Remove(AComponent);
}

void TComponent::Insert(TComponent* AComponent) {
    FComponents.push_back(AComponent);
    AComponent->FOwner = this;
}

void TComponent::Remove(TComponent* AComponent) {
    AComponent->FOwner = nullptr;
    std::erase(FComponents, AComponent);
}

void TComponent::DestroyComponents() {
    // Each one leaves the list as it goes (RemoveComponent), so the owner's fields and the
    // other components hear of it.
    while (!FComponents.empty())
        FComponents.back()->Free();
}

void TComponent::FreeNotification(TComponent* AComponent) {
    if (!AComponent || AComponent == this)
        return;
    if (std::find(FFreeNotifies.begin(), FFreeNotifies.end(), AComponent) != FFreeNotifies.end())
        return;
    FFreeNotifies.push_back(AComponent);
    // Registers the other side too. That call comes back here once, finds AComponent already
    // listed and stops.
    AComponent->FreeNotification(this);
}

void TComponent::RemoveFreeNotification(TComponent* AComponent) {
    if (!AComponent)
        return;
    std::erase(FFreeNotifies, AComponent);
    std::erase(AComponent->FFreeNotifies, this);
}

void TComponent::Notification(TComponent* AComponent, TOperation Operation) {
    if (Operation == opRemove && AComponent)
        RemoveFreeNotification(AComponent);
    // A handler may insert or remove components: walk by index and recheck the bounds.
    for (std::size_t i = FComponents.size(); i > 0; --i) {
        // With 5 components, if the call at i = 5 leaves 2, then 4 and 3 are skipped and the walk
        // goes on at 2.
        if (i > FComponents.size())
            continue;
        FComponents[i - 1]->Notification(AComponent, Operation);
    }
}

void TComponent::Loaded() {
    FComponentState.Exclude(csLoading);
}

void TComponent::SetComponentStateItem(TComponentStateItem Item, bool On) {
    if (On)
        FComponentState.Include(Item);
    else
        FComponentState.Exclude(Item);
}

void TComponent::SetParentComponent(TComponent*) {}

void TComponent::GetChildren(const TGetChildProc& Proc, TComponent* Root) {
    if (Root != this)
        return;
    // A component with a parent is left to that parent to list, or it would come up twice.
    for (TComponent* component : FComponents)
        if (!component->HasParent())
            Proc(component);
}
