#pragma once
// A named, owned object. The owner destroys what it owns (last created first); names are unique
// among the components of one owner; an owner's published field of a component's name follows
// that component (see Rtti.h, `Published.Field`).
//
// Destroy a component with `Free()` (or leave it to its owner): it tells the others while the
// whole object still exists. A plain `delete` works too, but then the overrides of derived
// classes are already gone when the owned components and the owner are told. Freed while a
// dispatch runs, a component is torn down at once and destroyed later (TDispatchScope.h).
//
// Streaming asks a component for its children with GetChildren. The base lists, for the root
// being written only, the owned components that have no parent component; a control class
// lists its child controls owned by Root instead (HasParent/GetParentComponent/
// SetParentComponent tie a component to its parent for the reader).

#include "platform/core/TDispatchScope.h"
#include "platform/core/TPersistent.h"
#include "platform/core/TSet.h"

#include <cstdint>
#include <functional>
#include <new>
#include <utility>
#include <vector>

enum TComponentStateItem {
    csLoading,
    csReading,
    csWriting,
    csDestroying,
    csDesigning,
    csUpdating,
};
using TComponentState = TSet<TComponentStateItem>;

enum TOperation { opInsert, opRemove };

class TComponent;
using TGetChildProc = std::function<void(TComponent* Child)>;

// Whether Ident is a Pascal identifier: an ASCII letter or '_', then letters, digits and '_'.
bool IsValidIdent(std::string_view Ident);

class TComponent : public TPersistent {
    WZ_CLASS(TComponent, TPersistent)

public:
    explicit TComponent(TComponent* AOwner);
    ~TComponent() override;
    void BeforeDestruction() override;
    // As TObject::Free, and from its first step on neither this component nor those it owns
    // raise events (csDestroying).
    void Free();
    // Every `delete` of a component comes here: while a dispatch runs, the component is torn
    // down now and destroyed when the dispatch is over.
    static void operator delete(TComponent* Component, std::destroying_delete_t);

    // Freed while a dispatch ran: torn down, out of the program, kept only for the code that
    // still returns through it.
    bool Freed() const { return FFreed; }
    // Runs Call (an event, or a hook that raises events) and tells whether this component came
    // through it whole: a handler may free it, and then nothing of it may be touched.
    template <class TCall> [[nodiscard]] bool Survives(TCall&& Call) const {
        Call();
        return !Freed();
    }
    // Raises one of this component's events: calls Event with Args when it is assigned and the
    // component is not being destroyed. The handler runs as a dispatch, so it may free this
    // component, its owner, or anything else.
    template <class TEvent, class... TArgs> void Raise(const TEvent& Event, TArgs&&... Args) const {
        if (!FComponentState.Contains(csDestroying))
            RaiseEvent(Event, std::forward<TArgs>(Args)...);
    }

    TComponent* Owner() const { return FOwner; }
    int ComponentCount() const { return static_cast<int>(FComponents.size()); }
    // Raises EListError outside [0, ComponentCount).
    TComponent* Components(int Index) const;
    // The index in the owner's list; -1 without an owner.
    int ComponentIndex() const;
    // The owned component of that name (compared without ASCII case); nullptr when none.
    TComponent* FindComponent(std::string_view AName) const;

    const String& Name() const { return FName; }
    // Raises EComponentError, keeping the old name, when NewName is not an identifier (empty is
    // allowed) or another component of the owner has it.
    virtual void SetName(const String& NewName);
    std::intptr_t Tag() const { return FTag; }
    void SetTag(std::intptr_t Value) { FTag = Value; }

    TComponentState ComponentState() const { return FComponentState; }
    // For the layers that load and write components (the reader, a form reading its layout).
    void SetComponentStateItem(TComponentStateItem Item, bool On);

    // Takes AComponent over from its previous owner; raises EComponentError when its name
    // clashes with one of ours.
    void InsertComponent(TComponent* AComponent);
    void RemoveComponent(TComponent* AComponent);
    // Destroys every owned component, the last created first.
    void DestroyComponents();

    // AComponent gets Notification(this, opRemove) when this component is destroyed (and the
    // other way round), also when the two have different owners.
    void FreeNotification(TComponent* AComponent);
    void RemoveFreeNotification(TComponent* AComponent);

    virtual bool HasParent() const { return false; }
    virtual TComponent* GetParentComponent() const { return nullptr; }
    virtual void SetParentComponent(TComponent* Value);
    virtual void GetChildren(const TGetChildProc& Proc, TComponent* Root);

protected:
    // Told of every component inserted into or removed from the owner, and of the destruction
    // of components this one asked FreeNotification of. The base forwards it to the owned
    // components; call it from overrides.
    virtual void Notification(TComponent* AComponent, TOperation Operation);
    // Runs once after the reader applied everything; the base ends csLoading.
    virtual void Loaded();
    // Checks that AComponent may be named NewName among our components (raises otherwise).
    virtual void ValidateRename(TComponent* AComponent, const String& CurName,
                                const String& NewName) const;

private:
    void Insert(TComponent* AComponent);
    void Remove(TComponent* AComponent);
    void SetReference(bool Enable);
    void Destroying();
    void TearDown();
    // Runs the destructor and releases the memory.
    static void Destroy(TComponent* Component);

    TComponent* FOwner = nullptr;
    String FName;
    std::vector<TComponent*> FComponents;   // in order of insertion
    std::vector<TComponent*> FFreeNotifies; // told of our destruction, and tell us of theirs
    TComponentState FComponentState;
    std::intptr_t FTag = 0;
    bool FTornDown = false;
    bool FFreed = false;

    friend class TReader;
    friend class TDispatchScope;
};
