#pragma once
// One node of what a screen reader sees of a window, as MSAA's IAccessible, answered from the
// layer's side (TW32Events::Describe). It may outlive the backend in the reader's hands: the
// events are reached through a token the desktop clears when it goes, and a node asked after
// that, or one whose control went, answers as gone. System's side (includes <windows.h>).

#include "platform/backend/win32/Win32System.h"

#include <windows.h>

#include <oleacc.h>

#include <memory>

using TW32EventsToken = std::shared_ptr<TW32Events*>;

class TW32Accessible final : public IAccessible {
public:
    TW32Accessible(TW32EventsToken Events, HWND Window, TW32Node Node);

    // The object WM_GETOBJECT answers with for the client area of Window.
    static LRESULT Answer(TW32EventsToken Events, HWND Window, TW32Id Wnd, WPARAM WParam);

    // IUnknown
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID Iid, void** Object) override;
    ULONG STDMETHODCALLTYPE AddRef() override;
    ULONG STDMETHODCALLTYPE Release() override;
    // IDispatch: no type information; readers call IAccessible directly.
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* Count) override;
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override;
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override;
    HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*,
                                     UINT*) override;
    // IAccessible
    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** Parent) override;
    HRESULT STDMETHODCALLTYPE get_accChildCount(long* Count) override;
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT Child, IDispatch** Object) override;
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT Child, BSTR* Name) override;
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT Child, BSTR* Value) override;
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT Child, BSTR* Description) override;
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT Child, VARIANT* Role) override;
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT Child, VARIANT* State) override;
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT, BSTR*) override;
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR*, VARIANT, long*) override;
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT, BSTR*) override;
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* Focus) override;
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* Selection) override;
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT Child, BSTR* Action) override;
    HRESULT STDMETHODCALLTYPE accSelect(long, VARIANT) override;
    HRESULT STDMETHODCALLTYPE accLocation(long* Left, long* Top, long* Width, long* Height,
                                          VARIANT Child) override;
    HRESULT STDMETHODCALLTYPE accNavigate(long, VARIANT, VARIANT*) override;
    HRESULT STDMETHODCALLTYPE accHitTest(long X, long Y, VARIANT* Child) override;
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT Child) override;
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT, BSTR) override;
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT, BSTR) override;

private:
    ~TW32Accessible() = default;
    // What the node is now; E_FAIL-worthy false when it or the backend is gone, or Child names
    // anything but the node itself (its children are objects of their own).
    bool Info(VARIANT Child, TW32NodeInfo& Info) const;
    IDispatch* Object(TW32Node Node) const;

    ULONG FReferences = 1;
    TW32EventsToken FEvents;
    HWND FWindow;
    TW32Node FNode;
};
