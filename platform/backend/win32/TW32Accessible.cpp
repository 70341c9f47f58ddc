/*
 * Answers MSAA queries about one node of a window, named by the window's id and a path of child
 * indices from the root. No node data is stored: each query about name, role, state or place asks
 * the layer again through the shared events token, so answers follow the control as it changes.
 * Answer makes the root object for WM_GETOBJECT, and parents, children, focus and hit tests hand
 * out further objects that share its token. Places are kept in the layer's pixels and converted
 * where they cross to or from the reader.
 */
#include "platform/backend/win32/TW32Accessible.h"
#include "platform/backend/win32/W32Scale.h"
#include "platform/os/WideText.h"

namespace {

// Children are objects of their own, so the one simple child id accepted is CHILDID_SELF.
bool isSelf(const VARIANT& child) {
    return child.vt == VT_I4 && child.lVal == CHILDID_SELF;
}

// Hands out a new BSTR that the caller must free. An empty value gives a null string and S_FALSE,
// MSAA's way of saying the property has no value.
HRESULT text(const String& value, BSTR* out) {
    if (out == nullptr)
        return E_INVALIDARG;
    *out = nullptr;
    if (value.empty())
        return S_FALSE;
    *out = SysAllocString(WideText(value).c_str());
    return *out ? S_OK : E_OUTOFMEMORY;
}

// Right and bottom are outside: a rectangle from 10 to 20 holds 10 to 19, so a point on the line
// between two neighbours belongs to one of them.
bool contains(const TW32Rect& r, long x, long y) {
    return x >= r.Left && x < r.Right && y >= r.Top && y < r.Bottom;
}

} // namespace

TW32Accessible::TW32Accessible(TW32EventsToken Events, HWND Window, TW32Node Node)
    : FEvents(std::move(Events)), FWindow(Window), FNode(std::move(Node)) {}

LRESULT TW32Accessible::Answer(TW32EventsToken Events, HWND Window, TW32Id Wnd, WPARAM WParam) {
    auto* root = new TW32Accessible(std::move(Events), Window, {Wnd, {}});
    const LRESULT result = LresultFromObject(__uuidof(IAccessible), WParam, root);
    // The object starts with one reference, held here. LresultFromObject takes what it needs for
    // the reader, so this one is given back, and if the call failed the object goes with it.
    root->Release();
    return result;
}

// The token is checked at each call, as the desktop may have cleared it since the last one.
bool TW32Accessible::Info(VARIANT Child, TW32NodeInfo& Info) const {
    return isSelf(Child) && *FEvents != nullptr && (*FEvents)->Describe(FNode, Info);
}

// The new object's first reference passes to the caller, so the callers here add none of their
// own.
IDispatch* TW32Accessible::Object(TW32Node Node) const {
    return new TW32Accessible(FEvents, FWindow, std::move(Node));
}

HRESULT TW32Accessible::QueryInterface(REFIID Iid, void** Object) {
    if (Object == nullptr)
        return E_POINTER;
    // The three interfaces form one line of inheritance, so the same pointer serves for each of
    // them.
    if (Iid == __uuidof(IUnknown) || Iid == __uuidof(IDispatch) || Iid == __uuidof(IAccessible)) {
        *Object = static_cast<IAccessible*>(this);
        AddRef();
        return S_OK;
    }
    *Object = nullptr;
    return E_NOINTERFACE;
}

ULONG TW32Accessible::AddRef() {
    return ++FReferences;
}

ULONG TW32Accessible::Release() {
    // The count is copied first, since the member is gone after the delete.
    const ULONG left = --FReferences;
    if (left == 0)
        delete this;
    return left;
}

HRESULT TW32Accessible::GetTypeInfoCount(UINT* Count) {
    if (Count)
        *Count = 0;
    return S_OK;
}
HRESULT TW32Accessible::GetTypeInfo(UINT, LCID, ITypeInfo**) {
    return E_NOTIMPL;
}
HRESULT TW32Accessible::GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) {
    return E_NOTIMPL;
}
HRESULT TW32Accessible::Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*,
                               UINT*) {
    return E_NOTIMPL;
}

HRESULT TW32Accessible::get_accParent(IDispatch** Parent) {
    if (Parent == nullptr)
        return E_INVALIDARG;
    *Parent = nullptr;
    if (FNode.Path.empty())
        // The window around the client area is the system's own object.
        return AccessibleObjectFromWindow(FWindow, static_cast<DWORD>(OBJID_WINDOW),
                                          __uuidof(IDispatch), reinterpret_cast<void**>(Parent));
    // Dropping the last index names the parent: path {1, 2} becomes {1}, and {1} becomes the
    // root's empty path.
    TW32Node parent = FNode;
    parent.Path.pop_back();
    *Parent = Object(std::move(parent));
    return S_OK;
}

HRESULT TW32Accessible::get_accChildCount(long* Count) {
    TW32NodeInfo info;
    VARIANT self{};
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    if (Count == nullptr || !Info(self, info))
        return E_FAIL;
    *Count = info.ChildCount;
    return S_OK;
}

HRESULT TW32Accessible::get_accChild(VARIANT Child, IDispatch** Object) {
    if (Object == nullptr)
        return E_INVALIDARG;
    *Object = nullptr;
    long count = 0;
    // Child ids run from 1 to the current count; a node that is gone fails the count and ends here
    // too.
    if (Child.vt != VT_I4 || get_accChildCount(&count) != S_OK || Child.lVal < 1 ||
        Child.lVal > count)
        return E_INVALIDARG;
    TW32Node child = FNode;
    // MSAA counts children from 1, the path from 0: child 3 of the node {1} is {1, 2}.
    child.Path.push_back(Child.lVal - 1);
    *Object = this->Object(std::move(child));
    return S_OK;
}

HRESULT TW32Accessible::get_accName(VARIANT Child, BSTR* Name) {
    TW32NodeInfo info;
    return Info(Child, info) ? text(info.Name, Name) : E_INVALIDARG;
}

HRESULT TW32Accessible::get_accValue(VARIANT Child, BSTR* Value) {
    TW32NodeInfo info;
    return Info(Child, info) ? text(info.Value, Value) : E_INVALIDARG;
}

HRESULT TW32Accessible::get_accDescription(VARIANT Child, BSTR* Description) {
    TW32NodeInfo info;
    return Info(Child, info) ? text(info.Description, Description) : E_INVALIDARG;
}

HRESULT TW32Accessible::get_accRole(VARIANT Child, VARIANT* Role) {
    TW32NodeInfo info;
    if (Role == nullptr || !Info(Child, info))
        return E_INVALIDARG;
    Role->vt = VT_I4;
    Role->lVal = info.Role;
    return S_OK;
}

HRESULT TW32Accessible::get_accState(VARIANT Child, VARIANT* State) {
    TW32NodeInfo info;
    if (State == nullptr || !Info(Child, info))
        return E_INVALIDARG;
    State->vt = VT_I4;
    State->lVal = static_cast<LONG>(info.States);
    return S_OK;
}

HRESULT TW32Accessible::get_accHelp(VARIANT, BSTR* Help) {
    return text(String(), Help);
}
HRESULT TW32Accessible::get_accHelpTopic(BSTR*, VARIANT, long*) {
    return S_FALSE;
}
HRESULT TW32Accessible::get_accKeyboardShortcut(VARIANT, BSTR* Shortcut) {
    return text(String(), Shortcut);
}

HRESULT TW32Accessible::get_accFocus(VARIANT* Focus) {
    if (Focus == nullptr)
        return E_INVALIDARG;
    // Set before any early return, so that the reader gets a valid empty variant with S_FALSE.
    Focus->vt = VT_EMPTY;
    TW32Node node;
    if (*FEvents == nullptr || !(*FEvents)->FocusedNode(FNode.Wnd, node))
        return S_FALSE;
    // Only what lies in this node's subtree has the focus for it.
    if (node.Path.size() < FNode.Path.size() ||
        !std::equal(FNode.Path.begin(), FNode.Path.end(), node.Path.begin()))
        return S_FALSE;
    // For the node {0}, a focus at {0} is the node itself, one at {0, 2} is returned as an object,
    // and one at {1} was turned away above. The length test there comes first because std::equal
    // would otherwise read past a shorter path.
    if (node.Path == FNode.Path) {
        Focus->vt = VT_I4;
        Focus->lVal = CHILDID_SELF;
        return S_OK;
    }
    Focus->vt = VT_DISPATCH;
    Focus->pdispVal = Object(std::move(node));
    return S_OK;
}

HRESULT TW32Accessible::get_accSelection(VARIANT* Selection) {
    if (Selection)
        Selection->vt = VT_EMPTY;
    return S_FALSE;
}

HRESULT TW32Accessible::get_accDefaultAction(VARIANT Child, BSTR* Action) {
    TW32NodeInfo info;
    if (!Info(Child, info))
        return E_INVALIDARG;
    // A pressable node names its action with the Japanese word for press; accDoDefaultAction
    // carries it out.
    return text(info.Pressable ? "押す" : "", Action);
}

HRESULT TW32Accessible::accSelect(long, VARIANT) {
    return E_NOTIMPL;
}

HRESULT TW32Accessible::accLocation(long* Left, long* Top, long* Width, long* Height,
                                    VARIANT Child) {
    TW32NodeInfo info;
    if (!Left || !Top || !Width || !Height || !Info(Child, info))
        return E_INVALIDARG;
    // MSAA wants a size, not a right and bottom edge, so width and height are the differences of
    // the converted edges.
    const RECT bounds = ToDevice(info.Bounds);
    *Left = bounds.left;
    *Top = bounds.top;
    *Width = bounds.right - bounds.left;
    *Height = bounds.bottom - bounds.top;
    return S_OK;
}

HRESULT TW32Accessible::accNavigate(long, VARIANT, VARIANT* End) {
    if (End)
        End->vt = VT_EMPTY;
    return E_NOTIMPL;
}

// The deepest node under the point, from this one down.
HRESULT TW32Accessible::accHitTest(long X, long Y, VARIANT* Child) {
    if (Child == nullptr)
        return E_INVALIDARG;
    Child->vt = VT_EMPTY;
    // The point comes in device pixels on the screen, while the nodes' bounds are in the layer's.
    X = ToLayer(X);
    Y = ToLayer(Y);
    TW32NodeInfo info;
    TW32Node node = FNode;
    if (*FEvents == nullptr || !(*FEvents)->Describe(node, info) || !contains(info.Bounds, X, Y))
        return S_FALSE;
    // Each round goes down one level, into the first child by index that holds the point, and the
    // walk ends when none does. A child that cannot be described any more is passed over.
    for (bool deeper = true; deeper;) {
        deeper = false;
        for (int i = 0; i < info.ChildCount && !deeper; ++i) {
            TW32Node child = node;
            child.Path.push_back(i);
            TW32NodeInfo childInfo;
            if ((*FEvents)->Describe(child, childInfo) && contains(childInfo.Bounds, X, Y)) {
                node = std::move(child);
                info = childInfo;
                deeper = true;
            }
        }
    }
    if (node.Path == FNode.Path) {
        Child->vt = VT_I4;
        Child->lVal = CHILDID_SELF;
    } else {
        Child->vt = VT_DISPATCH;
        Child->pdispVal = Object(std::move(node));
    }
    return S_OK;
}

HRESULT TW32Accessible::accDoDefaultAction(VARIANT Child) {
    if (!isSelf(Child) || *FEvents == nullptr)
        return E_INVALIDARG;
    // Pressable is not checked here: Press itself tells whether the node had an action to carry
    // out.
    return (*FEvents)->Press(FNode) ? S_OK : DISP_E_MEMBERNOTFOUND;
}

HRESULT TW32Accessible::put_accName(VARIANT, BSTR) {
    return E_NOTIMPL;
}
HRESULT TW32Accessible::put_accValue(VARIANT, BSTR) {
    return E_NOTIMPL;
}
