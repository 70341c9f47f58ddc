#include "platform/core/TDispatchScope.h"

#include "platform/core/TComponent.h"

#include <deque>

namespace {

int dispatchDepth = 0;

// In the order they were freed: the components a freed one owned come before it.
std::deque<TComponent*>& freedComponents() {
    static std::deque<TComponent*> list;
    return list;
}

} // namespace

TDispatchScope::TDispatchScope() {
    ++dispatchDepth;
}

TDispatchScope::~TDispatchScope() {
    --dispatchDepth;
}

bool TDispatchScope::Active() {
    return dispatchDepth > 0;
}

void TDispatchScope::Defer(TComponent* Component) {
    freedComponents().push_back(Component);
}

void TDispatchScope::DestroyFreed() {
    auto& list = freedComponents();
    while (!Active() && !list.empty()) {
        TComponent* component = list.front();
        list.pop_front();
        TComponent::Destroy(component);
    }
}
