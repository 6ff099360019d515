#include "AfxResourceHandle.h"

#include <mutex>

#include "Module.h"
#include "ModuleInternal.h"

namespace {

struct HandleState {
    std::mutex lock;
    bool set = false;  // until AfxSetResourceHandle: the main resource module
    HINSTANCE handle = nullptr;
};

HandleState& H() {
    static HandleState* s = new HandleState;
    return *s;
}

}  // namespace

HINSTANCE AfxGetResourceHandle() {
    {
        std::lock_guard<std::mutex> g(H().lock);
        if (H().set) return H().handle;
    }
    return host::module::MainResourceModule();
}

void AfxSetResourceHandle(HINSTANCE resourceHandle) {
    std::lock_guard<std::mutex> g(H().lock);
    H().set = true;
    H().handle = resourceHandle;
}

namespace host {
namespace module {
namespace detail {

void ResetResourceHandle() {
    std::lock_guard<std::mutex> g(H().lock);
    H().set = false;
    H().handle = nullptr;
}

}  // namespace detail
}  // namespace module
}  // namespace host
