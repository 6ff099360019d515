// Shared by the module, resource and message sources: the resources a module
// holds, and the reset of MFC's resource handle, which must follow the reset
// of the module table.
#pragma once

#include <memory>

#include "ResourceSet.h"
#include "WinTypes.h"

namespace host {
namespace module {
namespace detail {

// The resources of a module; null with `error` set when the handle is unknown
// (ERROR_INVALID_HANDLE) or the module holds none
// (ERROR_RESOURCE_DATA_NOT_FOUND). A null handle is the process image.
std::shared_ptr<const resources::ResourceSet> ResourcesOf(HMODULE module, DWORD& error);
bool AttachResources(HMODULE module, std::shared_ptr<const resources::ResourceSet> set);

void ResetResourceHandle();

}  // namespace detail
}  // namespace module
}  // namespace host
